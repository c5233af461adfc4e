#include "catalog/videolocator.h"

#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "catalog/folderlisting.h"
#include "catalog/photocopyrecord.h"
#include "platform/contentfiles.h"
#include "platform/systeminfo.h"

#include <algorithm>

namespace quelvarium {

namespace {

// Whether the folder can be listed and holds a file with the extension; an unreadable folder (a drive
// without a medium) counts as holding none.
bool holdsFileWithExtension(const ContentFiles &files, const QString &root, const QString &folder,
                            std::string_view extension)
{
    const FolderListing listing =
        listFiles(files.resolve(root.isEmpty() ? QStringLiteral("/") : root, folder));
    return listing.ok && std::any_of(listing.names.begin(), listing.names.end(),
                                     [&](const std::string &name) { return hasExtension(name, extension); });
}

} // namespace

bool LocateVideoFolder(CatalogState &state, const ContentFiles &files, const SystemInfo &system,
                       ErrorReporter &reporter)
{
    ContentPaths &paths = state.paths;
    if (state.browser.MaintenanceMode) {
        paths.VideoFolder = paths.StartFolder + QStringLiteral("/Videos/");
        return true;
    }

    state.browser.PendingErrorCode = QStringLiteral("ER555");
    // Photos copied whole to the hard drive earlier are read from there.
    if (holdsCompletePhotoCopy(paths, files))
        paths.ContentRoot = paths.UserFolder;

    const QStringList drives = system.discDrives();
    for (const QString &drive : drives) {
        const QString root = ContentPaths::programFolderOf(drive);
        if (holdsFileWithExtension(files, root, QStringLiteral("Videos"), ".wmv")) {
            paths.DiscRoot = root;
            paths.VideoFolder = root + QStringLiteral("/Videos/");
            state.browser.PendingErrorCode.clear();
            return true;
        }
    }
    reporter.report(false);
    return false;
}

} // namespace quelvarium
