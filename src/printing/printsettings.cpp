#include "printing/printsettings.h"

#include "platform/settingsstore.h"

#include <QDir>
#include <QStandardPaths>

namespace quelvarium {

namespace {
const QString kApplication = QStringLiteral("The Quelvarium 2014");
const QString kSection = QStringLiteral("Settings");
const QString kInitDir = QStringLiteral("InitDir");
} // namespace

QString PrintSettings::initDir() const
{
    return m_store.read(kApplication, kSection, kInitDir, defaultInitDir());
}

void PrintSettings::setInitDir(const QString &folder)
{
    m_store.write(kApplication, kSection, kInitDir, folder);
}

QString PrintSettings::defaultInitDir()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // A dialog asked to open in a missing folder opens in the working folder instead, wherever that is.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace quelvarium
