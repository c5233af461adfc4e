#pragma once

#include <QString>

namespace quelvarium {

struct BrowserState;
struct ContentPaths;
class ContentFiles;

// --- delay of the screen saver (ScreenSaverDelay, milliseconds)

inline constexpr int kFirstSaverDelay = 1000;
// The ring 1, 2, 3, 4, 5, 10, 15 ... 60 seconds: the up arrow goes from 60 back to 1, the down arrow from
// 1 to 60.
int saverDelayUp(int delayMs);
int saverDelayDown(int delayMs);
// "Interval" as the saver reads it: whole seconds as plain digits ("60"), other values in general format.
QString saverIntervalText(int delayMs);
// panInterval after an arrow: "N Seconds", also for one second.
QString saverDelayCaption(int delayMs);

// --- folders (the hard-drive folder is the per-user folder of ContentPaths)

// The selected-photos folder "ssbrints" and the photo copy "quelvanes" in the hard-drive folder, and the
// photos of the content; each with its trailing separator.
QString selectedPhotosFolder(const ContentPaths &paths);
QString hardDrivePhotoFolder(const ContentPaths &paths);
QString discPhotoFolder(const ContentPaths &paths);
// At least one ".jpg" (any letter case) in the folder.
bool folderHoldsJpeg(const ContentFiles &files, const QString &folder);

// --- the picture folder of an installation

enum class SaverSource
{
    AllPhotos,
    SelectedPhotos
};
enum class SaverFolderChoice
{
    SelectedPhotos, // the selected-photos folder
    HardDriveCopy,  // the photo copy on the hard drive
    AskToCopy       // no copy yet: offer to make one (Yes: the copy, No: the photos of the content)
};
SaverFolderChoice chooseSaverFolder(SaverSource source, bool hardDriveCopyExists);

// --- the picture that Add and Remove act on

struct SaverCandidate
{
    QString source;       // full path of the picture to copy
    QString name;         // its file name in the selected-photos folder
    bool opening = false; // no year chosen yet: the opening picture
};
SaverCandidate saverCandidateFor(const BrowserState &browser, const ContentPaths &paths);

} // namespace quelvarium
