/*
 * A marker file in the user folder records that the photo copy finished whole. The user folder is
 * used as the content root only if that marker exists and its "quelvanes" folder lists at least
 * one file. The marker is written through QSaveFile, so it appears only once fully committed.
 * Removing the marker sends the next root choice back to the program folder.
 */
#include "catalog/photocopyrecord.h"

#include "catalog/contentpaths.h"
#include "catalog/folderlisting.h"
#include "platform/contentfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace quelvarium {

QString photoCopyMarkerPath(const ContentPaths &paths)
{
    return paths.UserFolder + QStringLiteral("/quelvanes.complete");
}

bool holdsCompletePhotoCopy(const ContentPaths &paths, const ContentFiles &files)
{
    // No user folder or no marker means no copy, before any listing is tried.
    if (paths.UserFolder.isEmpty() || !QFileInfo(photoCopyMarkerPath(paths)).isFile())
        return false;
    const FolderListing listing = listFiles(files.resolve(paths.UserFolder, QStringLiteral("/quelvanes")));
    return listing.ok && !listing.names.empty();
}

QString photoContentRoot(const ContentPaths &paths, const ContentFiles &files)
{
    return holdsCompletePhotoCopy(paths, files) ? paths.UserFolder : paths.ProgramFolder;
}

bool markPhotoCopyComplete(const ContentPaths &paths)
{
    if (paths.UserFolder.isEmpty())
        return false;
    QSaveFile marker(photoCopyMarkerPath(paths));
    if (!marker.open(QIODevice::WriteOnly))
        return false;
    marker.write("The photos of this folder were copied whole.\n");
    return marker.commit();
}

void forgetPhotoCopy(const ContentPaths &paths)
{
    if (!paths.UserFolder.isEmpty())
        QFile::remove(photoCopyMarkerPath(paths));
}

} // namespace quelvarium
