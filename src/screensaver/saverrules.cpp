#include "saverrules.h"

#include "catalog/browserstate.h"
#include "catalog/contentpaths.h"
#include "catalog/photocatalog.h"
#include "platform/contentfiles.h"

namespace quelvarium {

namespace {
constexpr int kSecond = 1000;
constexpr int kLongStep = 5000;
constexpr int kLongestDelay = 60000;
} // namespace

int SaverDelayUp(int delayMs)
{
    if (delayMs >= kLongestDelay)
        return kFirstSaverDelay;
    return delayMs < kLongStep ? delayMs + kSecond : delayMs + kLongStep;
}

int SaverDelayDown(int delayMs)
{
    if (delayMs <= kFirstSaverDelay)
        return kLongestDelay;
    return delayMs <= kLongStep ? delayMs - kSecond : delayMs - kLongStep;
}

QString SaverIntervalText(int delayMs)
{
    return QString::number(double(delayMs) / kSecond, 'g', 15);
}

QString SaverDelayCaption(int delayMs)
{
    return SaverIntervalText(delayMs) + QStringLiteral(" Seconds");
}

QString SelectedPhotosFolder(const ContentPaths &paths)
{
    return paths.UserFolder + QStringLiteral("/ssbrints/");
}

QString HardDrivePhotoFolder(const ContentPaths &paths)
{
    return paths.UserFolder + QStringLiteral("/quelvanes/");
}

QString DiscPhotoFolder(const ContentPaths &paths)
{
    return paths.ProgramFolder + QStringLiteral("/quelvanes/");
}

bool FolderHoldsJpeg(const ContentFiles &files, const QString &folder)
{
    return !files.list(folder, QStringLiteral("/"), QStringLiteral("*.jpg")).isEmpty();
}

SaverFolderChoice ChooseSaverFolder(SaverSource source, bool hardDriveCopyExists)
{
    if (source == SaverSource::SelectedPhotos)
        return SaverFolderChoice::SelectedPhotos;
    return hardDriveCopyExists ? SaverFolderChoice::HardDriveCopy : SaverFolderChoice::AskToCopy;
}

QString OpeningPicturePath(const ContentPaths &paths)
{
    return paths.ProgramFolder + QStringLiteral("/graphics/Opening.bmp");
}

SaverCandidate SaverCandidateFor(const BrowserState &browser, const ContentPaths &paths)
{
    if (browser.Title == QLatin1String("panYear"))
        return {OpeningPicturePath(paths), QStringLiteral("Opening.bmp"), true};
    if (browser.CurrentPhotoPath.isEmpty())
        return {}; // a selection without a photo: nothing to add or remove
    // The last component only: a name with a folder in it could reach outside the selected-photos folder.
    return {browser.CurrentPhotoPath, PhotoFileName(browser.CurrentPhotoPath), false};
}

} // namespace quelvarium
