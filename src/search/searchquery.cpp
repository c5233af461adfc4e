/*
 * Splits a typed query into free words and facet filters. parseSearchQuery finds each name:value
 * match and blanks it out of the words. It maps the name to a facet with facetNamed and hands the
 * value to checked, which either returns the value to keep or writes a message. Each match adds
 * exactly one filter or one problem.
 */
#include "search/searchquery.h"

#include <QRegularExpression>

namespace quelvarium {

namespace {

// The inclusive range of decades that decadeOf accepts.
constexpr int kFirstDecade = 1950;
constexpr int kLastDecade = 2010;

const QString kFilterList = QStringLiteral("year:, decade:, gen:, kind: and in:");

// "1960s", "1960", "60s" -> "1960s"; empty when it is no decade of the reference.
QString decadeOf(QString value)
{
    // Trace: "60s" loses its s and reads as 60, which has two digits, so 60 >= 50 gives 1960 and
    // then "1960s". "05" gives 2005, which is not a multiple of ten, so the result is empty.
    if (value.endsWith(QLatin1Char('s'), Qt::CaseInsensitive))
        value.chop(1);
    bool number = false;
    int decade = value.toInt(&number);
    // A single digit such as "6" is refused, as is anything that is not a number.
    if (!number || value.size() < 2)
        return {};
    if (value.size() == 2)
        decade += decade >= 50 ? 1900 : 2000;
    if (decade % 10 != 0 || decade < kFirstDecade || decade > kLastDecade)
        return {};
    return QString::number(decade) + QLatin1Char('s');
}

QString generationOf(const QString &value)
{
    // Matches case-insensitively but returns the name as generationNames lists it, so the kept
    // value has the listed spelling.
    for (const QString &name : generationNames()) {
        if (value.compare(name, Qt::CaseInsensitive) == 0)
            return name;
    }
    return {};
}

// The value a filter keeps, or why the typed one will not do.
QString checked(SearchFacet facet, const QString &name, const QString &value, QString *problem)
{
    if (value.isEmpty()) {
        static const char *const examples[] = {"kind:press", "year:1957", "decade:1960s", "gen:Q3",
                                               "in:\"Prototypes\""};
        *problem =
            QStringLiteral("%1: needs a value, as in %2").arg(name, QLatin1String(examples[int(facet)]));
        return {};
    }
    switch (facet) {
    case SearchFacet::Kind:
        return value.toLower();
    case SearchFacet::Year:
        // The value must be exactly four characters long, and generationOfYear must name a
        // generation for its number.
        if (!generationOfYear(value.toInt()).isEmpty() && value.size() == 4)
            return value;
        *problem = QStringLiteral("%1:%2 is no model year: they run from 1953 to 2014").arg(name, value);
        return {};
    case SearchFacet::Decade:
        if (const QString decade = decadeOf(value); !decade.isEmpty())
            return decade;
        *problem = QStringLiteral("%1:%2 is no decade of the reference: 1950s to 2010s").arg(name, value);
        return {};
    case SearchFacet::Generation:
        if (const QString generation = generationOf(value); !generation.isEmpty())
            return generation;
        *problem = QStringLiteral("%1:%2 is no generation: %3")
                       .arg(name, value, generationNames().join(QStringLiteral(", ")));
        return {};
    case SearchFacet::Collection:
        return value;
    }
    return {};
}

} // namespace

ParsedSearchQuery parseSearchQuery(const QString &query)
{
    // A name of letters right before a colon, at the start of a word; its value runs to the next blank,
    // or is in quotes (the closing quote may still be being typed).
    static const QRegularExpression filter(
        QStringLiteral("(?<![\\w\"'])([A-Za-z]+):(\"([^\"]*)\"?|[^\\s\"]*)"));
    ParsedSearchQuery parsed;
    parsed.words = query;
    QRegularExpressionMatchIterator it = filter.globalMatch(query);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // Blanking instead of removing keeps words the same length as the query, so each position
        // in words is the same position in the query.
        for (qsizetype i = match.capturedStart(); i < match.capturedEnd(); ++i)
            parsed.words[i] = QLatin1Char(' ');
        const QString name = match.captured(1);
        // Group 3 holds the text inside quotes. When it is empty, group 2 is used, which for in:""
        // or a lone opening quote still starts with a quote.
        const QString value = (match.capturedLength(3) > 0 ? match.captured(3) : match.captured(2)).trimmed();
        const std::optional<SearchFacet> facet = facetNamed(name);
        if (!facet) {
            parsed.problems
                << QStringLiteral("There is no filter %1:; the filters are %2").arg(name, kFilterList);
            continue;
        }
        QString problem;
        const QString kept =
            checked(*facet, name, value.startsWith(QLatin1Char('"')) ? QString() : value, &problem);
        if (!problem.isEmpty())
            parsed.problems << problem;
        else
            parsed.filters << SearchFilter{*facet, kept};
    }
    return parsed;
}

} // namespace quelvarium
