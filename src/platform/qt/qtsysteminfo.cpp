#include "qtsysteminfo.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QSysInfo>

namespace quelvarium {

namespace {

// The readable folders below each folder, sorted.
QStringList readableSubfolders(const QStringList &parents)
{
    QStringList result;
    for (const QString &parent : parents) {
        const QDir dir(parent);
        const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &name : names) {
            const QFileInfo info(dir.filePath(name));
            if (info.isReadable() && info.isExecutable())
                result.append(info.filePath());
        }
    }
    return result;
}

} // namespace

QtSystemInfo::QtSystemInfo(QString lockFile) : m_lockFileName(std::move(lockFile))
{
    if (m_lockFileName.isEmpty()) {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (folder.isEmpty())
            folder = QDir::tempPath();
        m_lockFileName = QDir(folder).filePath(QStringLiteral("quelvarium.lock"));
    }
}

QtSystemInfo::~QtSystemInfo() = default;

QStringList QtSystemInfo::discDrives(const QString &environment, const QString &fsRoot)
{
    if (!environment.isNull())
        return environment.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const QDir root(fsRoot);
    QStringList drives;
    // /media/<user>/<label> and /run/media/<user>/<label> are one level deeper than /mnt/<label>.
    drives += readableSubfolders(readableSubfolders({root.filePath(QStringLiteral("media"))}));
    drives += readableSubfolders(readableSubfolders({root.filePath(QStringLiteral("run/media"))}));
    drives += readableSubfolders({root.filePath(QStringLiteral("mnt"))});
    return drives;
}

QStringList QtSystemInfo::discDrives() const
{
    const QByteArray environment = qgetenv("QUELVARIUM_DRIVES");
    return discDrives(qEnvironmentVariableIsSet("QUELVARIUM_DRIVES") ? QString::fromLocal8Bit(environment)
                                                                     : QString(),
                      QStringLiteral("/"));
}

QSize QtSystemInfo::screenSize() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}

QString QtSystemInfo::osName() const
{
    return QSysInfo::prettyProductName();
}

qint64 QtSystemInfo::freeSpace(const QString &path) const
{
    const QStorageInfo storage(path);
    if (!storage.isValid() || !storage.isReady())
        return -1;
    return storage.bytesAvailable();
}

bool QtSystemInfo::canWriteIn(const QString &folder) const
{
    const QStorageInfo storage(folder);
    if (storage.isValid() && storage.isReadOnly())
        return false;
    // The system's own check of the right to write, which also refuses the administrator on a read-only
    // medium.
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

bool QtSystemInfo::acquireSingleInstance()
{
    if (m_lock && m_lock->isLocked())
        return true;
    m_lock = std::make_unique<QLockFile>(m_lockFileName);
    // A running instance's lock never grows stale with age; a lock left by a crashed instance is taken
    // over, since QLockFile sees that its process is gone.
    m_lock->setStaleLockTime(0);
    return m_lock->tryLock(0);
}

} // namespace quelvarium
