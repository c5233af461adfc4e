#include "contentreadahead.h"

#include <QThread>

namespace quelvarium {

namespace {

template <typename T>
std::optional<T> takeIfSame(std::future<T> &result, const QString &readAhead, const QString &asked)
{
    if (!result.valid() || asked != readAhead)
        return std::nullopt;
    return result.get();
}

} // namespace

ContentReadAhead::ContentReadAhead(const QString &manifestPath, const QString &photoFolder)
    : m_manifestPath(manifestPath), m_photoFolder(photoFolder)
{
    // Qt takes the first thread that asks for its thread data as the program's main thread, and the
    // readers below make Qt objects (QFile): this thread asks first, or the QApplication made on it later
    // would not be on Qt's main thread.
    QThread::currentThread();
    if (!manifestPath.isEmpty())
        m_manifest =
            std::async(std::launch::async, [manifestPath] { return ManifestReader::fromFile(manifestPath); });
    if (!photoFolder.isEmpty())
        m_listing = std::async(std::launch::async, [photoFolder] { return listFiles(photoFolder); });
}

ContentReadAhead::~ContentReadAhead()
{
    if (m_manifest.valid())
        m_manifest.wait();
    if (m_listing.valid())
        m_listing.wait();
}

std::optional<ManifestLoad> ContentReadAhead::takeManifest(const QString &path)
{
    return takeIfSame(m_manifest, m_manifestPath, path);
}

std::optional<FolderListing> ContentReadAhead::takeListing(const QString &folder)
{
    return takeIfSame(m_listing, m_photoFolder, folder);
}

} // namespace quelvarium
