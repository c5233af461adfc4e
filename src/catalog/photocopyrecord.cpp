#include "catalog/photocopyrecord.h"

#include "catalog/contentpaths.h"
#include "catalog/folderlisting.h"
#include "platform/contentfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace quelvarium {

QString PhotoCopyMarkerPath(const ContentPaths &paths)
{
    return paths.UserFolder + QStringLiteral("/quelvanes.complete");
}

bool HoldsCompletePhotoCopy(const ContentPaths &paths, const ContentFiles &files)
{
    if (paths.UserFolder.isEmpty() || !QFileInfo(PhotoCopyMarkerPath(paths)).isFile())
        return false;
    const FolderListing listing = ListFiles(files.resolve(paths.UserFolder, QStringLiteral("/quelvanes")));
    return listing.ok && !listing.names.empty();
}

QString PhotoContentRoot(const ContentPaths &paths, const ContentFiles &files)
{
    return HoldsCompletePhotoCopy(paths, files) ? paths.UserFolder : paths.ProgramFolder;
}

bool MarkPhotoCopyComplete(const ContentPaths &paths)
{
    if (paths.UserFolder.isEmpty())
        return false;
    QSaveFile marker(PhotoCopyMarkerPath(paths));
    if (!marker.open(QIODevice::WriteOnly))
        return false;
    marker.write("The photos of this folder were copied whole.\n");
    return marker.commit();
}

void ForgetPhotoCopy(const ContentPaths &paths)
{
    if (!paths.UserFolder.isEmpty())
        QFile::remove(PhotoCopyMarkerPath(paths));
}

} // namespace quelvarium
