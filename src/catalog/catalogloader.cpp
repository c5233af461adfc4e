#include "catalog/catalogloader.h"

#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "catalog/folderlisting.h"
#include "platform/contentfiles.h"

#include <QString>
#include <algorithm>

namespace quelvarium {

namespace {

// Lists a folder, reporting a folder that cannot be listed until it can be or the person gives up.
bool listWithRetry(const ContentFiles &files, const QString &root, const QString &folder,
                   ErrorReporter &reporter, FolderListing &listing, QString *realFolder = nullptr,
                   const ListedAhead &listedAhead = {})
{
    for (bool first = true;; first = false) {
        const QString real = files.resolve(root.isEmpty() ? QStringLiteral("/") : root, folder);
        if (realFolder)
            *realFolder = real;
        std::optional<FolderListing> ahead = first && listedAhead ? listedAhead(real) : std::nullopt;
        listing = ahead ? std::move(*ahead) : listFiles(real);
        if (listing.ok)
            return true;
        if (reporter.report(true) != ErrorChoice::Retry)
            return false;
    }
}

} // namespace

bool LoadPhotoCatalog(CatalogState &state, const ContentFiles &files, ErrorReporter &reporter,
                      const ListedAhead &listedAhead)
{
    state.browser.PendingErrorCode = QStringLiteral("ER037");

    FolderListing photos;
    const QString photoFolder = state.paths.photoFolder();
    QString realPhotoFolder;
    if (!listWithRetry(files, state.paths.ContentRoot, QStringLiteral("quelvanes"), reporter, photos,
                       &realPhotoFolder, listedAhead))
        return false;
    state.catalog = buildPhotoCatalog(photoFolder, photos.names);
    // Every step looks its photo up there: the names just read spare it a second listing.
    if (!realPhotoFolder.isEmpty())
        files.adoptListing(realPhotoFolder, photos.names);

    FolderListing clipArt;
    const QString clipArtFolder = state.paths.clipArtFolder();
    if (!listWithRetry(files, state.paths.ProgramFolder, QStringLiteral("clipart"), reporter, clipArt))
        return false;
    std::vector<std::string> names;
    std::copy_if(clipArt.names.begin(), clipArt.names.end(), std::back_inserter(names),
                 [](const std::string &name) { return hasExtension(name, ".jpg"); });
    std::sort(names.begin(), names.end());
    state.clipArt.Paths.clear();
    state.clipArt.Paths.reserve(qsizetype(names.size()));
    for (const std::string &name : names)
        state.clipArt.Paths.append(clipArtFolder + QString::fromUtf8(name));
    return true;
}

} // namespace quelvarium
