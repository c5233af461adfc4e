#include "contentreadahead.h"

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
