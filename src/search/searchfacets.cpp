#include "search/searchfacets.h"

#include "catalog/collectiontable.h"
#include "search/searchfold.h"
#include "slideshow/slidesteps.h"

#include <QRegularExpression>

namespace quelvarium {

namespace {

constexpr int kFirstYear = 1953;
constexpr int kLastYear = 2014;

struct FacetRow
{
    SearchFacet facet;
    const char *name;
};

constexpr FacetRow kFacetNames[] = {
    {SearchFacet::Kind, "kind"},      {SearchFacet::Year, "year"},     {SearchFacet::Decade, "decade"},
    {SearchFacet::Generation, "gen"}, {SearchFacet::Collection, "in"},
};

struct KindRow
{
    const char *value;
    const char *label;
};

constexpr KindRow kKinds[] = {
    {"year", "Year texts"},      {"photo", "Photo details"}, {"nostalgia", "Nostalgia"},
    {"press", "Press releases"}, {"help", "Help"},           {"title", "Titles"},
    {"biography", "Biography"},
};

// The model year of a title ("1957", "1957 " as the buttons set it), or 0 for a collection.
int yearOfTitle(const QString &title)
{
    const QString trimmed = title.trimmed();
    bool number = false;
    const int year = trimmed.toInt(&number);
    return number && trimmed.size() == 4 && year >= kFirstYear && year <= kLastYear ? year : 0;
}

// The first model year a caption names as a number of its own, or 0.
int yearMentioned(const QString &caption)
{
    static const QRegularExpression number(QStringLiteral("(?<!\\d)(\\d{4})(?!\\d)"));
    for (auto it = number.globalMatch(caption); it.hasNext();) {
        const int year = it.next().captured(1).toInt();
        if (year >= kFirstYear && year <= kLastYear)
            return year;
    }
    return 0;
}

// A menu's word: "Quelvane Articles" -> "articles", "Press Releases" -> "press".
QString menuWord(const QString &menu)
{
    const QStringList words = menu.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &word : words) {
        if (word != QLatin1String("Quelvane"))
            return word.toLower();
    }
    return QStringLiteral("library");
}

QString kindOf(const WalkOpening &opening)
{
    const OpenCommand &command = opening.command;
    switch (command.kind) {
    case OpenCommand::Kind::None:
        return {};
    case OpenCommand::Kind::Select:
        return QStringLiteral("title");
    case OpenCommand::Kind::Details:
        return QStringLiteral("photo");
    case OpenCommand::Kind::ViewButton:
        return command.button == ViewButton::Nostalgia ? QStringLiteral("nostalgia") : QStringLiteral("year");
    case OpenCommand::Kind::SeriesCredits:
        return QStringLiteral("biography");
    case OpenCommand::Kind::MenuEntry:
        break;
    }
    // "Literature / Press Releases / Caption": the menu that holds the entry names its kind; an entry of a
    // top menu ("Help / Caption") is of that menu's kind.
    const QStringList parts = opening.place.split(QStringLiteral(" / "));
    if (parts.first() == QLatin1String("Help"))
        return QStringLiteral("help");
    return menuWord(parts.size() >= 3 ? parts.at(1) : parts.first());
}

} // namespace

QString facetName(SearchFacet facet)
{
    for (const FacetRow &row : kFacetNames) {
        if (row.facet == facet)
            return QLatin1String(row.name);
    }
    return {};
}

std::optional<SearchFacet> facetNamed(const QString &name)
{
    for (const FacetRow &row : kFacetNames) {
        if (name.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0)
            return row.facet;
    }
    return std::nullopt;
}

QString SearchEntryFacets::value(SearchFacet facet) const
{
    switch (facet) {
    case SearchFacet::Kind:
        return kind;
    case SearchFacet::Year:
        return year;
    case SearchFacet::Decade:
        return decade;
    case SearchFacet::Generation:
        return generation;
    case SearchFacet::Collection:
        return collection;
    }
    return {};
}

QString generationOfYear(int year)
{
    if (year < kFirstYear || year > kLastYear)
        return {};
    // A generation runs from its button's first code to the next one's; the codes sort as the years do
    // ("99" < "A0").
    const QString code = yearCode(QString::number(year).right(2));
    QString generation;
    for (int g = 0; g < GenerationCount - 1; ++g) {
        if (generationCode(g) <= code)
            generation = generationCaption(g);
    }
    return generation;
}

QStringList generationNames()
{
    QStringList names;
    for (int g = 0; g < GenerationCount; ++g)
        names << generationCaption(g);
    return names;
}

SearchEntryFacets facetsOf(const WalkOpening &opening)
{
    SearchEntryFacets facets;
    facets.kind = kindOf(opening);
    const OpenCommand &command = opening.command;
    if (command.kind == OpenCommand::Kind::Select || command.kind == OpenCommand::Kind::ViewButton ||
        command.kind == OpenCommand::Kind::Details) {
        const int year = yearOfTitle(command.title);
        if (year > 0) {
            facets.year = QString::number(year);
            facets.decade = QString::number(year / 10 * 10) + QLatin1Char('s');
            facets.generation = generationOfYear(year);
        } else if (!command.title.trimmed().isEmpty()) {
            facets.collection = command.title.trimmed();
            facets.generation = generationCaption(GenerationCount - 1);
        }
    } else if (command.kind == OpenCommand::Kind::MenuEntry) {
        // A library document of a year ("01/06/2003  Quelvane Celebrates Fifty Years", "Motor Quarterly
        // 1963") belongs to that year's era, so a generation and a kind narrow together.
        const int year = yearMentioned(opening.windowTitle + QLatin1Char(' ') + opening.place);
        if (year > 0) {
            facets.year = QString::number(year);
            facets.decade = QString::number(year / 10 * 10) + QLatin1Char('s');
            facets.generation = generationOfYear(year);
        }
    }
    return facets;
}

QString facetValueLabel(SearchFacet facet, const QString &value)
{
    if (facet != SearchFacet::Kind)
        return value;
    for (const KindRow &row : kKinds) {
        if (value == QLatin1String(row.value))
            return QLatin1String(row.label);
    }
    return value.isEmpty() ? value : value.at(0).toUpper() + value.mid(1);
}

std::string facetTerm(SearchFacet facet, const QString &value)
{
    static const char *const prefixes[] = {"XK", "XY", "XD", "XG", "XC"};
    return prefixes[int(facet)] + foldAccents(value.simplified()).toLower().toStdString();
}

int facetSlot(SearchFacet facet)
{
    // Slots 0 and 1 hold the entry's key and signature.
    switch (facet) {
    case SearchFacet::Kind:
        return 2;
    case SearchFacet::Generation:
        return 3;
    case SearchFacet::Decade:
        return 4;
    default:
        return -1;
    }
}

} // namespace quelvarium
