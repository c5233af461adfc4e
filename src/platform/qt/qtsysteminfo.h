#pragma once

#include "platform/systeminfo.h"

#include <QLockFile>
#include <memory>

namespace quelvarium {

// The machine as Qt sees it. The drives searched for the disc are the folders in QUELVARIUM_DRIVES
// (separated by ':') when it is set, else the mounted removable media.
class QtSystemInfo : public SystemInfo
{
public:
    // lockFile: the single-instance lock; empty for "quelvarium.lock" in the user's runtime folder.
    explicit QtSystemInfo(QString lockFile = {});
    ~QtSystemInfo() override;

    QStringList discDrives() const override;
    QSize screenSize() const override;
    QString osName() const override;
    qint64 freeSpace(const QString &path) const override;
    bool canWriteIn(const QString &folder) const override;
    bool acquireSingleInstance() override;

    // The drive list for an environment value (null: not set) on a file system rooted at fsRoot.
    static QStringList discDrives(const QString &environment, const QString &fsRoot);

private:
    QString m_lockFileName;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace quelvarium
