#pragma once

#include "search/searchfacets.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quelvarium {

// A query as typed, taken apart: the words to search for and the filters typed among them
// (year:1957, decade:1960s, gen:Q3, kind:press, in:"a collection's title").
struct ParsedSearchQuery
{
    QString words; // the query without its filters, the same length, a filter's characters blanked
    QList<SearchFilter> filters;
    // What is wrong with a filter, for a person ("There is no filter yaer:; ..."): a query with one finds
    // nothing until it is put right.
    QStringList problems;
};

ParsedSearchQuery parseSearchQuery(const QString &query);

} // namespace quelvarium
