#pragma once

#include "platform/systeminfo.h"

#include <QHash>

namespace quelvarium {

// A machine whose drives, screen, name, free space and other instances the test decides.
class FixedSystemInfo : public SystemInfo
{
public:
    QStringList discDrives() const override { return m_drives; }
    QSize screenSize() const override { return m_screenSize; }
    QString osName() const override { return m_osName; }
    qint64 freeSpace(const QString &path) const override;
    bool canWriteIn(const QString &folder) const override;
    bool acquireSingleInstance() override;

    void setDiscDrives(const QStringList &drives) { m_drives = drives; }
    void setScreenSize(QSize size) { m_screenSize = size; }
    void setOsName(const QString &name) { m_osName = name; }
    // Free space for every path, or for paths at or below one folder.
    void setFreeSpace(qint64 bytes) { m_freeSpace = bytes; }
    void setFreeSpace(const QString &folder, qint64 bytes) { m_freeSpaceByFolder.insert(folder, bytes); }
    // Folders at or below folder take no new files, as on a read-only medium.
    void setReadOnly(const QString &folder) { m_readOnly << folder; }
    // Whether another instance already runs.
    void setOtherInstanceRunning(bool running) { m_otherInstance = running; }
    int singleInstanceRequests() const { return m_instanceRequests; }

private:
    QStringList m_drives;
    QSize m_screenSize{1920, 1080};
    QString m_osName = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    qint64 m_freeSpace = qint64(100) * 1024 * 1024 * 1024;
    QHash<QString, qint64> m_freeSpaceByFolder;
    QStringList m_readOnly;
    bool m_otherInstance = false;
    int m_instanceRequests = 0;
};

} // namespace quelvarium
