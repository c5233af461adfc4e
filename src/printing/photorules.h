#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

namespace quelvarium {

struct BrowserState;
struct ContentPaths;
class PageCanvas;

// --- copy to disk

// What "Copy this photo to disk" copies: the photo on show, or the opening picture before any.
struct PhotoCopySource
{
    QString source;        // the path as the program keeps it (a catalogue path, upper-cased names)
    QString suggestedName; // the file name the save dialog suggests
};
PhotoCopySource photoCopySource(const BrowserState &browser, const ContentPaths &paths);

enum class CopyRefusal
{
    None,
    SameAsSource,      // the target is the source itself, in any letter case
    InsidePhotoFolder, // the target lies in the photo folder
};
// Why a chosen target is refused. sources holds every spelling of the source (the kept path and the one on
// disk); letter case never matters, and "." or ".." in the target change nothing.
CopyRefusal copyRefusal(const QString &target, const QStringList &sources, const QString &photoFolder);
// The message that sends the person back to the save dialog.
QString copyRefusalMessage(CopyRefusal refusal);
QString photoCopiedMessage(const QString &target);
// Said when the photo tools window closed while its copy to target was under way: the copy was given up
// and nothing was written there.
QString photoNotCopiedMessage(const QString &target);
// The folder of a chosen path with its trailing separator, as "InitDir" keeps it.
QString folderOfTarget(const QString &target);

// --- print

// The caption under "The Quelvarium" on the photo page: the title of the selection, or the opening
// picture's when nothing has been chosen.
QString printedPhotoCaption(const BrowserState &browser);
bool printsOpeningPicture(const BrowserState &browser);
// The text lines above the picture, from the top of the page.
QStringList photoPageLines(const QString &caption);
// Where the picture goes, in twips from the printable area's origin.
inline constexpr QRect kPrintedPhotoTwips{300, 3000, 11058, 6698};
// The whole photo page: the lines, then the picture stretched into its rectangle.
void printPhotoPage(PageCanvas &canvas, const QString &caption, const QImage &picture);

} // namespace quelvarium
