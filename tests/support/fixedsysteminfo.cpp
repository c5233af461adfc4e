#include "fixedsysteminfo.h"

#include <QDir>

namespace quelvarium {

qint64 FixedSystemInfo::freeSpace(const QString &path) const
{
    // The longest folder that holds the path decides, like the volume that holds it would.
    const QString cleaned = QDir::cleanPath(path);
    qint64 result = m_freeSpace;
    qsizetype longest = -1;
    for (auto it = m_freeSpaceByFolder.cbegin(); it != m_freeSpaceByFolder.cend(); ++it) {
        const QString folder = QDir::cleanPath(it.key());
        const bool inside = cleaned == folder || cleaned.startsWith(folder + QLatin1Char('/'));
        if (inside && folder.size() > longest) {
            longest = folder.size();
            result = it.value();
        }
    }
    return result;
}

bool FixedSystemInfo::acquireSingleInstance()
{
    ++m_instanceRequests;
    return !m_otherInstance;
}

} // namespace quelvarium
