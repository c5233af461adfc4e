/*
 * Stateless rules for the screen saver's settings: stepping the delay around its ring of values
 * and formatting it, building the three photo folder paths, choosing where an installation takes
 * its pictures, and naming the picture that Add and Remove act on.
 */
#include "saverrules.h"

#include "catalog/browserstate.h"
#include "catalog/contentpaths.h"
#include "catalog/openingpicture.h"
#include "catalog/photocatalog.h"
#include "platform/contentfiles.h"

namespace quelvarium {

namespace {
constexpr int kSecond = 1000;
constexpr int kLongStep = 5000;
constexpr int kLongestDelay = 60000;
} // namespace

// Steps by one second below five seconds and by five seconds from there on: 4000 gives 5000, 5000
// gives 10000, and 60000 or more wraps to 1000.
int saverDelayUp(int delayMs)
{
    if (delayMs >= kLongestDelay)
        return kFirstSaverDelay;
    return delayMs < kLongStep ? delayMs + kSecond : delayMs + kLongStep;
}

// Mirrors saverDelayUp: 10000 gives 5000, 5000 gives 4000, and 1000 or less wraps to 60000. A
// value off the ring such as 7000 steps down by five seconds to 2000.
int saverDelayDown(int delayMs)
{
    if (delayMs <= kFirstSaverDelay)
        return kLongestDelay;
    return delayMs <= kLongStep ? delayMs - kSecond : delayMs - kLongStep;
}

QString saverIntervalText(int delayMs)
{
    // 'g' with 15 significant digits prints 60000 as "60" and 1500 as "1.5".
    return QString::number(double(delayMs) / kSecond, 'g', 15);
}

QString saverDelayCaption(int delayMs)
{
    return saverIntervalText(delayMs) + QStringLiteral(" Seconds");
}

QString selectedPhotosFolder(const ContentPaths &paths)
{
    return paths.UserFolder + QStringLiteral("/ssbrints/");
}

QString hardDrivePhotoFolder(const ContentPaths &paths)
{
    return paths.UserFolder + QStringLiteral("/quelvanes/");
}

QString discPhotoFolder(const ContentPaths &paths)
{
    return paths.ProgramFolder + QStringLiteral("/quelvanes/");
}

bool folderHoldsJpeg(const ContentFiles &files, const QString &folder)
{
    return !files.list(folder, QStringLiteral("/"), QStringLiteral("*.jpg")).isEmpty();
}

SaverFolderChoice chooseSaverFolder(SaverSource source, bool hardDriveCopyExists)
{
    if (source == SaverSource::SelectedPhotos)
        return SaverFolderChoice::SelectedPhotos;
    return hardDriveCopyExists ? SaverFolderChoice::HardDriveCopy : SaverFolderChoice::AskToCopy;
}

SaverCandidate saverCandidateFor(const BrowserState &browser, const ContentPaths &paths)
{
    // While the browser's title is still panYear, the opening picture is the candidate, and it is
    // marked opening.
    if (browser.Title == QLatin1String("panYear"))
        return {openingPicturePath(paths), QStringLiteral("Opening.bmp"), true};
    if (browser.CurrentPhotoPath.isEmpty())
        return {}; // a selection without a photo: nothing to add or remove
    // The last component only: a name with a folder in it could reach outside the selected-photos folder.
    return {browser.CurrentPhotoPath, photoFileName(browser.CurrentPhotoPath), false};
}

} // namespace quelvarium
