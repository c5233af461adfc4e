#include "fixedsysteminfo.h"

#include <QDir>

#include <algorithm>

namespace quelvarium {

namespace {

bool isAtOrBelow(const QString &path, const QString &folder)
{
    const QString cleanedFolder = QDir::cleanPath(folder);
    return path == cleanedFolder || path.startsWith(cleanedFolder + QLatin1Char('/'));
}

} // namespace

qint64 FixedSystemInfo::freeSpace(const QString &path) const
{
    // The longest folder that holds the path decides, like the volume that holds it would.
    const QString cleaned = QDir::cleanPath(path);
    qint64 result = m_freeSpace;
    qsizetype longest = -1;
    for (auto it = m_freeSpaceByFolder.cbegin(); it != m_freeSpaceByFolder.cend(); ++it) {
        const QString folder = QDir::cleanPath(it.key());
        if (isAtOrBelow(cleaned, folder) && folder.size() > longest) {
            longest = folder.size();
            result = it.value();
        }
    }
    return result;
}

bool FixedSystemInfo::canWriteIn(const QString &folder) const
{
    const QString cleaned = QDir::cleanPath(folder);
    return std::none_of(m_readOnly.cbegin(), m_readOnly.cend(),
                        [&cleaned](const QString &readOnly) { return isAtOrBelow(cleaned, readOnly); });
}

bool FixedSystemInfo::acquireSingleInstance()
{
    ++m_instanceRequests;
    return !m_otherInstance;
}

} // namespace quelvarium
