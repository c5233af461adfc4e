#include "qtsettingsstore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace quelvarium {

namespace {

QString settingsKey(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}

} // namespace

QtSettingsStore::QtSettingsStore(QString folder) : m_folder(std::move(folder)) {}

QString QtSettingsStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quelvarium");
}

QString QtSettingsStore::encodeApplicationName(const QString &application)
{
    // Percent-encoding keeps blanks readable and turns '/', ':' and '%' into something every file
    // system takes. Dots are encoded too, so no name can become "." or ".." or a hidden file.
    if (application.isEmpty())
        return QStringLiteral("%");
    return QString::fromLatin1(QUrl::toPercentEncoding(application, " ", "."));
}

QString QtSettingsStore::decodeApplicationName(const QString &encoded)
{
    if (encoded == QLatin1String("%"))
        return {};
    return QUrl::fromPercentEncoding(encoded.toLatin1());
}

QString QtSettingsStore::fileName(const QString &application) const
{
    return m_folder + QLatin1Char('/') + encodeApplicationName(application) + QStringLiteral(".ini");
}

QString QtSettingsStore::read(const QString &application, const QString &section, const QString &key,
                              const QString &defaultValue) const
{
    const QSettings settings(fileName(application), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return defaultValue;
    const QVariant value = settings.value(settingsKey(section, key));
    if (!value.isValid())
        return defaultValue;
    return value.toString();
}

void QtSettingsStore::write(const QString &application, const QString &section, const QString &key,
                            const QString &value)
{
    m_lastWriteSucceeded = false;
    if (!QDir().mkpath(m_folder))
        return;
    QSettings settings(fileName(application), QSettings::IniFormat);
    // QSettings would write its own partial reading of a damaged file back; leave such a file alone.
    if (settings.status() != QSettings::NoError)
        return;
    settings.setValue(settingsKey(section, key), value);
    // QSettings writes through a temporary file renamed over the old one, so a crash mid-write never
    // leaves half a file behind.
    settings.sync();
    m_lastWriteSucceeded = settings.status() == QSettings::NoError;
}

} // namespace quelvarium
