/*
 * Starts reading the manifest on its own thread when constructed, and hands the result to take()
 * once, and only for the same path.
 */
#include "manifestprefetch.h"

namespace quelvarium {

ManifestPrefetch::ManifestPrefetch(const QString &path) : m_path(path)
{
    if (!path.isEmpty())
        m_load = std::async(std::launch::async, [path] { return ManifestReader::fromFile(path); });
}

ManifestPrefetch::~ManifestPrefetch()
{
    if (m_load.valid())
        m_load.wait();
}

std::optional<ManifestLoad> ManifestPrefetch::take(const QString &path)
{
    // get() leaves the future invalid, so a second take() returns nothing.
    if (!m_load.valid() || path != m_path)
        return std::nullopt;
    return m_load.get();
}

} // namespace quelvarium
