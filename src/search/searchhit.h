#pragma once

#include "search/searchfacets.h"
#include "walk/contentwalk.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quelvarium {

// One document a search found.
struct SearchHit
{
    QString key;
    WalkOpening opening; // the caption and place a person sees are opening.windowTitle and opening.place
    QString snippet;     // HTML: a passage of the text with the matched words in <b>
    QString text;        // the document's text as indexed, read with its snippet (Searcher::text)
    // The words of the text that matched, to mark when it is opened: filled in when a hit is chosen
    // (Searcher::matchedWords), which is cheaper than for every hit of every keystroke.
    QStringList words;
};

struct SearchResults
{
    QList<SearchHit> hits; // best first
    // When the hits are of a better spelling the index knows ("carburettor" for "carburetor"): the query
    // as corrected. The query as typed is then one request with correct off.
    QString corrected;
    // How many of the matches have each value of the counted facets (kind, generation, decade), for
    // every match and not only the hits kept.
    QList<SearchFacetCount> facets;
    int matches = 0; // every match, not only the hits kept
    // What is wrong with a typed filter, for a person; a query with one finds nothing.
    QStringList problems;
    bool indexAvailable = false;
};

// A query with what narrows it.
struct SearchRequest
{
    QString query;
    QList<SearchFilter> filters; // chosen beside the query; every one must hold, as the typed ones
    bool correct = true;         // the results of a better spelling in place of few or none
    int limit = 100;
    int snippets = 8; // made for the first few hits only, about what the list shows at once
};

} // namespace quelvarium
