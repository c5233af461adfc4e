#pragma once

#include "views/chartmode.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace quelvarium {

struct Manifest;

// The four text views below the photo.
enum class YearTextView
{
    Description,
    Options,
    Statistics,
    Colors,
};

// What a view press opens: a document below the start folder's "Text/" folder and the viewer's caption.
struct YearTextDocument
{
    // Relative to "Text/"; empty when the content names no document for the row, which is reported like a
    // missing file.
    QString document;
    QString title;
    ChartMode chart = ChartMode::Absent;

    bool operator==(const YearTextDocument &) const = default;
};

// The title panel's caption before anything has been selected.
inline constexpr QStringView kNoSelectionTitle = u"panYear";

// "The Quelvarium", five blanks and the subject: the caption pattern of the library's windows.
inline QString libraryWindowTitle(const QString &subject)
{
    return QStringLiteral("The Quelvarium     ") + subject;
}

// The document and caption a press of view opens for the title shown in panYear. Collection rows come
// first; a title no row catches follows the model-year rule of the view's columns, so a collection title
// that starts with year digits is read as a year. Nothing for Options, Statistics and Colors before the
// first selection (Description opens the introduction then).
std::optional<YearTextDocument> yearTextDocument(YearTextView view, const QString &title,
                                                 const Manifest &manifest);

// The model-year rule alone, by the view's own test of which column the title falls into.
YearTextDocument modelYearDocument(YearTextView view, const QString &title);

// The Description row of a collection title; nothing when the title is no Description row.
std::optional<YearTextDocument> descriptionRow(const QString &title, const Manifest &manifest);

// The Options, Statistics or Colors row of the nine collections that have their own; nothing otherwise.
std::optional<YearTextDocument> nineCollectionRow(YearTextView view, const QString &title,
                                                  const Manifest &manifest);

// The collections whose Statistics button shows the details box of the photo on show.
bool isDetailsCollection(const QString &title, const Manifest &manifest);

// The details document of the photo on show, relative to the start folder: "Text/Emblems/" + the first five
// characters of the photo's file name for the emblems, else "Text/" + the file name up to its first dot.
// Only the file name is looked at, so a dot anywhere in the folders does not count. Empty without a photo.
QString detailsDocument(const QString &collectionCode, const QString &currentPhotoPath);

// The error a view reports when its document is missing or cannot be loaded: the 2014 texts are not
// written yet.
QString yearTextFailureCode(const QString &title);

// Width of the viewer's Close button: it ends 4 pixels before Print without a chart toggle, 2 pixels before
// the toggle with one, and the Options view lets it end 2 pixels before Print.
int closeButtonWidth(ChartMode chart, bool optionsView = false);

} // namespace quelvarium
