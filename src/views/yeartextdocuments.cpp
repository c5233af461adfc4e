/*
 * Works out which text document and caption each of the four view buttons opens for a title, plus
 * the width of the viewer's Close button. yearTextDocument tries the collection tables first:
 * descriptionRow for Description, nineCollectionRow for the other three. If neither matches, it
 * falls back to modelYearDocument, which builds file names from fixed character positions of the
 * title. The tables below decide which collection codes get rows and which document names are
 * fixed; every other name is read from the collection's manifest entry.
 */
#include "views/yeartextdocuments.h"

#include "catalog/photocatalog.h"
#include "content/manifest.h"

#include <algorithm>
#include <array>

namespace quelvarium {

namespace {

// Description rows in the order they are compared.
constexpr std::array<QStringView, 47> kDescriptionRows = {
    u"B0", u"B1", u"AR", u"AI", u"ZY", u"ZW", u"ZZ", u"MS", u"TT", u"VR", u"MA", u"PV",
    u"MN", u"TC", u"TX", u"US", u"ZV", u"ZX", u"TE", u"TP", u"TF", u"TI", u"TW", u"TD",
    u"TR", u"VM", u"XP", u"ES", u"FS", u"DP", u"DR", u"DM", u"GT", u"BC", u"BB", u"CC",
    u"GG", u"GS", u"GU", u"FL", u"FM", u"AY", u"AZ", u"BA", u"GB", u"GH", u"GL"};

struct FixedName
{
    QStringView code;
    QStringView document;
};

// descriptionDocumentOf searches this table first, so a code listed here never reads its manifest
// description.
constexpr std::array<FixedName, 12> kFixedDescriptions = {{
    {u"MS", u"msdesc.rtf"},
    {u"TT", u"ttdesc.rtf"},
    {u"ZZ", u"stamps.rtf"},
    {u"ZY", u"zy002.rtf"},
    {u"MA", u"Quelvane Americana.rtf"},
    {u"AI", u"PaceCars.rtf"},
    {u"DP", u"ptdesc.rtf"},
    {u"DR", u"ptdesc.rtf"},
    {u"TE", u"knives.rtf"},
    {u"TP", u"plates.rtf"},
    {u"XP", u"xpbdesc.rtf"},
    {u"ES", u"skdesc.rtf"},
}};

// Pairs that read one shared document from the first collection's row.
constexpr std::array<FixedName, 3> kSharedDescriptions = {{
    {u"TI", u"TF"},
    {u"TR", u"TD"},
    {u"BA", u"AZ"},
}};

// A collection with its own Options, Statistics and Colors documents; chart matters only to the
// Colors view.
struct NineRow
{
    QStringView code;
    ChartMode chart;
};

constexpr std::array<NineRow, 9> kNineRows = {{
    {u"ES", ChartMode::Disabled},
    {u"FS", ChartMode::Disabled},
    {u"BC", ChartMode::Enabled},
    {u"CC", ChartMode::Disabled},
    {u"GS", ChartMode::Enabled},
    {u"FL", ChartMode::Enabled},
    {u"FM", ChartMode::Enabled},
    {u"AZ", ChartMode::Disabled},
    {u"BA", ChartMode::Disabled},
}};

// Codes whose Statistics press shows the details box of the photo on show instead of opening a
// document.
constexpr std::array<QStringView, 18> kDetailsCollections = {u"MS", u"EM", u"DP", u"DR", u"CV", u"DM",
                                                             u"GT", u"VR", u"PV", u"MN", u"MA", u"GB",
                                                             u"GH", u"GL", u"XP", u"ZW", u"ZZ", u"TX"};

template <typename Container> bool contains(const Container &codes, QStringView code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The collection that the title names exactly, if any; an empty title never names one.
const CollectionEntry *collectionOfTitle(const QString &title, const Manifest &manifest)
{
    return title.isEmpty() ? nullptr : manifest.collectionByTitle(title);
}

// Reads one field of a collection's documents through a member pointer, so one lookup serves
// description, options, statistics and colors. An unknown code gives an empty name, which open
// reports like a missing file.
QString manifestDocument(const Manifest &manifest, QStringView code, QString CollectionDocuments::*field)
{
    const CollectionEntry *entry = manifest.collection(code);
    return entry ? entry->documents.*field : QString();
}

QString descriptionDocumentOf(QStringView code, const Manifest &manifest)
{
    for (const FixedName &fixed : kFixedDescriptions) {
        if (fixed.code == code)
            return fixed.document.toString();
    }
    // Reached only by codes not in the fixed table. TI, TR and BA take the description of TF, TD
    // and AZ. When that collection names none, the code's own description is read below instead.
    for (const FixedName &shared : kSharedDescriptions) {
        if (shared.code == code) {
            const QString lead =
                manifestDocument(manifest, shared.document, &CollectionDocuments::description);
            if (!lead.isEmpty())
                return lead;
        }
    }
    return manifestDocument(manifest, code, &CollectionDocuments::description);
}

// ES has fixed names for all three views; every other row reads the view's field from the
// manifest.
QString nineRowDocument(YearTextView view, QStringView code, const Manifest &manifest)
{
    if (code == u"ES") {
        switch (view) {
        case YearTextView::Options:
            return QStringLiteral("skopts.rtf");
        case YearTextView::Statistics:
            return QStringLiteral("skstats.rtf");
        default:
            return QStringLiteral("skcolors.rtf");
        }
    }
    // BA, the right-hand-drive version, shares the options and colours of AZ but has statistics of its own.
    if (code == u"BA" && view != YearTextView::Statistics)
        code = u"AZ";
    switch (view) {
    case YearTextView::Options:
        return manifestDocument(manifest, code, &CollectionDocuments::options);
    case YearTextView::Statistics:
        return manifestDocument(manifest, code, &CollectionDocuments::statistics);
    default:
        return manifestDocument(manifest, code, &CollectionDocuments::colors);
    }
}

QString viewWord(YearTextView view)
{
    switch (view) {
    case YearTextView::Description:
        return QStringLiteral(" Description");
    case YearTextView::Options:
        return QStringLiteral(" Options");
    case YearTextView::Statistics:
        return QStringLiteral(" Statistics");
    case YearTextView::Colors:
        return QStringLiteral(" Colors");
    }
    return {};
}

// With these endings, Options for 1957 opens "57OPTS.rtf" and Colors "57colors.rtf".
QString fileWord(YearTextView view)
{
    switch (view) {
    case YearTextView::Description:
        return QStringLiteral("desc.rtf");
    case YearTextView::Options:
        return QStringLiteral("OPTS.rtf");
    case YearTextView::Statistics:
        return QStringLiteral("stats.rtf");
    case YearTextView::Colors:
        return QStringLiteral("colors.rtf");
    }
    return {};
}

// "aa" for 2010 to "ae" for 2014: the last digit picks the second letter.
QString letterKey(QStringView lastDigit)
{
    // Worked example: "2013" gives lastDigit "3", so 'a' + 3 is 'd' and the key is "ad". A
    // non-digit character is appended as it is, and an empty view leaves just "a".
    QString key = QStringLiteral("a");
    if (!lastDigit.isEmpty() && lastDigit.front().isDigit())
        key += QChar(u'a' + lastDigit.front().digitValue());
    else
        key += lastDigit;
    return key;
}

enum class Column
{
    Nineteen,
    TwoThousands,
    TwentyTens,
};

// Each view has its own test of which column a title belongs to; the test looks only at the text.
Column columnOf(YearTextView view, const QString &title)
{
    // Description splits on any leading '2'. Statistics sends "201" to the 2010s and any other
    // "20" to the 2000s. Options and Colors need "200" for the 2000s, so "2023" falls in the 2000s
    // for Statistics but in the 1900s for Options.
    switch (view) {
    case YearTextView::Description:
        return title.startsWith(u'2') ? Column::TwoThousands : Column::Nineteen;
    case YearTextView::Statistics:
        if (title.startsWith(u"201"))
            return Column::TwentyTens;
        return title.startsWith(u"20") ? Column::TwoThousands : Column::Nineteen;
    case YearTextView::Options:
    case YearTextView::Colors:
        if (title.startsWith(u"201"))
            return Column::TwentyTens;
        return title.startsWith(u"200") ? Column::TwoThousands : Column::Nineteen;
    }
    return Column::Nineteen;
}

} // namespace

// yy is characters 2 and 3 and d is character 3, so "1957" gives "57" and "7". Nothing checks that
// they are digits; a title shorter than four characters gives shorter or empty pieces.
YearTextDocument modelYearDocument(YearTextView view, const QString &title)
{
    const QString yy = title.mid(2, 2);
    const QString d = title.mid(3, 1);
    const Column column = columnOf(view, title);
    YearTextDocument result;
    // Only Colors enables the chart toggle here; the collection rows choose their own chart mode.
    result.chart = view == YearTextView::Colors ? ChartMode::Enabled : ChartMode::Absent;

    if (view == YearTextView::Description) {
        // "1957" gives "57desc.rtf" and the caption "  1957 Description", with one blank more at
        // the front than the other views.
        if (column == Column::Nineteen) {
            result.document = yy + fileWord(view);
            result.title = QStringLiteral("  19") + yy + viewWord(view);
        } else {
            // "2005" or "2013" keep all four characters: "2005 Description.rtf" with the caption "
            // 2005 Description".
            result.document = title.left(4) + QStringLiteral(" Description.rtf");
            result.title = QStringLiteral(" 20") + yy + viewWord(view);
        }
        return result;
    }

    switch (column) {
    case Column::Nineteen:
        result.document = yy + fileWord(view);
        result.title = QStringLiteral(" 19") + yy + viewWord(view);
        break;
    case Column::TwoThousands:
        // Only the last digit keys the 2000s: Options for "2005" opens "a5OPTS.rtf" as " 2005
        // Options". Statistics wraps "20" in the library caption: " The Quelvarium     2005
        // Statistics".
        result.document = QStringLiteral("a") + d + fileWord(view);
        result.title =
            (view == YearTextView::Statistics ? QStringLiteral(" ") + libraryWindowTitle(QStringLiteral("20"))
                                              : QStringLiteral(" 20")) +
            yy + viewWord(view);
        break;
    case Column::TwentyTens:
        // Colors for "2013" opens "adcolors.rtf" with the caption " 2013 Colors".
        result.document = letterKey(d) + fileWord(view);
        result.title = QStringLiteral(" 20") + yy + viewWord(view);
        break;
    }
    return result;
}

std::optional<YearTextDocument> descriptionRow(const QString &title, const Manifest &manifest)
{
    const CollectionEntry *entry = collectionOfTitle(title, manifest);
    // A title naming no collection, or one outside kDescriptionRows, gets no row and falls back to
    // the model-year rule.
    if (!entry || !contains(kDescriptionRows, entry->code))
        return std::nullopt;
    return YearTextDocument{descriptionDocumentOf(entry->code, manifest),
                            QStringLiteral(" ") + libraryWindowTitle(entry->descriptionCaption),
                            ChartMode::Absent};
}

std::optional<YearTextDocument> nineCollectionRow(YearTextView view, const QString &title,
                                                  const Manifest &manifest)
{
    if (view == YearTextView::Description)
        return std::nullopt;
    const CollectionEntry *entry = collectionOfTitle(title, manifest);
    if (!entry)
        return std::nullopt;
    for (const NineRow &row : kNineRows) {
        if (row.code != entry->code)
            continue;
        QString word = viewWord(view);
        // FM's statistics document is captioned as features, but the name still comes from the
        // statistics field.
        if (view == YearTextView::Statistics && row.code == u"FM")
            word = QStringLiteral(" Features");
        // The caption is the library window caption of the title followed by the view word. The
        // row's chart mode is used only by Colors; the other views get Absent.
        return YearTextDocument{nineRowDocument(view, row.code, manifest), libraryWindowTitle(title + word),
                                view == YearTextView::Colors ? row.chart : ChartMode::Absent};
    }
    return std::nullopt;
}

std::optional<YearTextDocument> yearTextDocument(YearTextView view, const QString &title,
                                                 const Manifest &manifest)
{
    // Exact match only; a title with extra blanks goes on to the rows and the model-year rule.
    if (title == kNoSelectionTitle) {
        if (view != YearTextView::Description)
            return std::nullopt;
        return YearTextDocument{QStringLiteral("intro.rtf"),
                                QStringLiteral(" The Quelvarium     Introduction"), ChartMode::Absent};
    }
    std::optional<YearTextDocument> row = view == YearTextView::Description
                                              ? descriptionRow(title, manifest)
                                              : nineCollectionRow(view, title, manifest);
    if (row)
        return row;
    return modelYearDocument(view, title);
}

bool isDetailsCollection(const QString &title, const Manifest &manifest)
{
    const CollectionEntry *entry = collectionOfTitle(title, manifest);
    return entry && contains(kDetailsCollections, entry->code);
}

QString detailsDocument(const QString &collectionCode, const QString &currentPhotoPath)
{
    const QString name = photoFileName(currentPhotoPath);
    if (name.isEmpty())
        return {};
    if (collectionCode == u"EM")
        return QStringLiteral("Text/Emblems/") + name.left(5) + QStringLiteral(".rtf");
    // section keeps what comes before the first dot, so "ab.cd.jpg" gives "Text/ab.rtf". For EM,
    // the first five characters are taken whatever they are.
    return QStringLiteral("Text/") + name.section(u'.', 0, 0) + QStringLiteral(".rtf");
}

// Only the exact title "2014" gets ER999; every other title, the empty one included, gets ER002.
QString yearTextFailureCode(const QString &title)
{
    return title == u"2014" ? QStringLiteral("ER999") : QStringLiteral("ER002");
}

// Worked values: any chart mode but Absent gives 429 - 10 = 419. Options without a chart gives 568
// - 10 = 558. Otherwise the width is 585 - 25 - 4 = 556. The chart test comes first, so Options
// with a chart also gets 419.
int closeButtonWidth(ChartMode chart, bool optionsView)
{
    constexpr int textAreaWidth = 585;
    constexpr int printLeft = 568;
    constexpr int printWidth = 25;
    constexpr int toggleLeft = 429;
    if (chart != ChartMode::Absent)
        return toggleLeft - 10;
    if (optionsView)
        return printLeft - 10;
    return textAreaWidth - printWidth - 4;
}

} // namespace quelvarium
