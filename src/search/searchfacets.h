#pragma once

#include "walk/contentwalk.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace quelvarium {

// What a search can be narrowed by: each indexed entry carries one value of each that applies to it.
enum class SearchFacet
{
    Kind,       // "year", "photo", "press", "nostalgia", "help", "title", a library menu's word
    Year,       // "1957": the model year, where the entry belongs to one
    Decade,     // "1950s"
    Generation, // "Q1" to "Q7", "Other" for the collections
    Collection, // the title of the year or collection the entry belongs to
};

// The typed name of a facet ("kind", "year", "decade", "gen", "in") and back; nothing for another name.
QString facetName(SearchFacet facet);
std::optional<SearchFacet> facetNamed(const QString &name);

// One value chosen to narrow a search.
struct SearchFilter
{
    SearchFacet facet = SearchFacet::Kind;
    QString value; // as the facet keeps it: "press", "1957", "1950s", "Q3", a title

    bool operator==(const SearchFilter &) const = default;
};

// How many of a query's matches have a value.
struct SearchFacetCount
{
    SearchFacet facet = SearchFacet::Kind;
    QString value;
    int count = 0;
};

// The values of an entry, empty where it has none.
struct SearchEntryFacets
{
    QString kind;
    QString year;
    QString decade;
    QString generation;
    QString collection;

    QString value(SearchFacet facet) const;
};

SearchEntryFacets facetsOf(const WalkOpening &opening);

// What a person reads for a value: "Press releases", "1950s", "Q3".
QString facetValueLabel(SearchFacet facet, const QString &value);
// The generation of a model year, as the slide show's generation buttons divide them; empty outside
// 1953 to 2014.
QString generationOfYear(int year);
// The generations in their order: "Q1" .. "Q7", "Other".
QStringList generationNames();

// How the index keeps the values: a term to filter by (the value folded and lower-cased, behind the
// facet's prefix) and, for the facets whose counts are shown, a value slot the counts are taken from.
std::string facetTerm(SearchFacet facet, const QString &value);
// The slot of a counted facet; -1 for the others.
int facetSlot(SearchFacet facet);
inline constexpr SearchFacet kCountedFacets[] = {SearchFacet::Kind, SearchFacet::Generation,
                                                 SearchFacet::Decade};

} // namespace quelvarium
