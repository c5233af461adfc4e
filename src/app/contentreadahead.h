#pragma once

#include "catalog/folderlisting.h"
#include "content/manifestreader.h"

#include <QString>
#include <future>
#include <optional>

namespace quelvarium {

// What the start reads from the content folder before it can show anything, read on a second core from the
// first line of main while the application connects to the window system: the manifest (milliseconds of
// JSON) and the listing of the photo folder (tens of milliseconds for tens of thousands of photos). The
// start takes each result only for the very file or folder it reads itself, once; for any other, and a
// second time, it reads as it did before.
class ContentReadAhead
{
public:
    // Reads manifestPath and lists photoFolder, each when given.
    ContentReadAhead(const QString &manifestPath, const QString &photoFolder);
    ~ContentReadAhead();
    ContentReadAhead(const ContentReadAhead &) = delete;
    ContentReadAhead &operator=(const ContentReadAhead &) = delete;

    // The read of path when it is the manifest read ahead; waits for the read to end.
    std::optional<ManifestLoad> takeManifest(const QString &path);
    // The listing of folder when it is the photo folder listed ahead; waits for the listing to end.
    std::optional<FolderListing> takeListing(const QString &folder);

private:
    QString m_manifestPath;
    QString m_photoFolder;
    std::future<ManifestLoad> m_manifest;
    std::future<FolderListing> m_listing;
};

} // namespace quelvarium
