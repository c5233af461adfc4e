#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

namespace quelvarium {

// What the program asks of the machine it runs on.
class SystemInfo
{
public:
    virtual ~SystemInfo() = default;

    // Folders that stand in for the drives searched for the disc, in search order.
    virtual QStringList discDrives() const = 0;
    // Size of the primary screen in pixels.
    virtual QSize screenSize() const = 0;
    // The operating system's readable name.
    virtual QString osName() const = 0;
    // Bytes free to this user on the volume holding path; -1 when unknown.
    virtual qint64 freeSpace(const QString &path) const = 0;
    // Whether new files can be written into folder: false on a read-only medium, without the right to
    // write there, or when it is no folder.
    virtual bool canWriteIn(const QString &folder) const = 0;
    // Takes the single-instance lock; false when another instance holds it.
    virtual bool acquireSingleInstance() = 0;
};

} // namespace quelvarium
