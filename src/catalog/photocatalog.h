#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace quelvarium {

// Number of photos of one code.
struct CodeCount
{
    QString code;
    int count = 0;
    // Index of the code's first photo: its photos are first .. first + count - 1, the catalogue being sorted.
    int first = 0;

    // The count as the counter shows it: at least two digits ("05", "10", "120").
    QString text() const { return QStringLiteral("%1").arg(count, 2, 10, QLatin1Char('0')); }
};

// The photos, indexed by their file names at every start. Photo indices throughout the program
// (CurrentPhotoIndex, ShownPhotoIndex) are 1-based, 0 meaning "before the first": use photo() and
// ordinal() rather than indexing the lists by hand.
struct PhotoCatalog
{
    // Full paths, ContentRoot + "/quelvanes/" + upper-cased file name, sorted byte-wise by that name.
    QStringList Photos;
    // One entry per distinct code, in the catalogue's order (code point order, as the UTF-8 names sort).
    std::vector<CodeCount> CodeCounts;

    int PhotoCount() const { return int(Photos.size()); }
    const QString &photo(int index) const { return Photos.at(index - 1); }
    // Place of photo index within its code, "1", "2", ...: told from where its code starts, so that the
    // start-up makes no text for each photo.
    QString ordinal(int index) const;
};

// The catalogue of the photo folder's file names (raw bytes, as listed): upper-cased, sorted, counted by
// code. Bytes that are not UTF-8 become replacement characters. photoFolder ends with '/'.
PhotoCatalog buildPhotoCatalog(const QString &photoFolder, const std::vector<std::string> &names);

// Code of a photo: the first two characters of its file name (fewer for a shorter name).
QString photoCode(const QString &photoPath);
// File name of a photo path: what follows the last slash or backslash.
QString photoFileName(const QString &photoPath);
// What the main window's file-name box shows of a photo after a step: its file name, cut to the box.
QString fileNameBoxText(const QString &photoPath);

// The entry of code in CodeCounts, nullptr when the code has no photos. A binary search of the codes:
// the time of a year press or a wrap-around step does not grow with the number of photos.
const CodeCount *findCode(const PhotoCatalog &catalog, QStringView code);
// The entry of the code that photo index belongs to, nullptr for an index outside the catalogue.
const CodeCount *codeOfPhoto(const PhotoCatalog &catalog, int index);

// Index of the first photo of code, 0 when the code has none.
int firstPhotoOfCode(const PhotoCatalog &catalog, const QString &code);

// The photos of the same code next to photo index, wrapping within the code: the one a step in the
// direction of travel reaches first, then the one behind. Fewer when the code has fewer photos.
QStringList neighbourPhotos(const PhotoCatalog &catalog, int index, bool forward);

// Sets codeCountText to the count of code; leaves it unchanged when the code has no photos.
void LookupCodeCount(const PhotoCatalog &catalog, const QString &code, QString &codeCountText);

} // namespace quelvarium
