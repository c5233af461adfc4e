#include "qtsettingsstore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QUrl>

namespace quelvarium {

namespace {

QString settingsKey(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}

// QSettings reads some binary junk as an empty file without complaint; our files are UTF-8 text.
bool looksLikeText(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    QStringDecoder decoder(QStringDecoder::Utf8);
    [[maybe_unused]] const QString text = decoder(content);
    return !decoder.hasError() && !content.contains('\0');
}

} // namespace

QtSettingsStore::QtSettingsStore(QString folder) : m_folder(std::move(folder)) {}

QtSettingsStore::~QtSettingsStore() = default;

QSettings *QtSettingsStore::settings(const QString &application) const
{
    File &file = m_files[application];
    if (!file.settings) {
        const QString path = fileName(application);
        file.damaged = !looksLikeText(path);
        file.settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    } else {
        file.settings->sync(); // takes in what another program wrote since
    }
    if (file.damaged || file.settings->status() != QSettings::NoError)
        return nullptr;
    return file.settings.get();
}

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
    const QSettings *file = settings(application);
    if (!file)
        return defaultValue;
    const QVariant value = file->value(settingsKey(section, key));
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
    // QSettings would write its own partial reading of a damaged file back; leave such a file alone.
    QSettings *file = settings(application);
    if (!file)
        return;
    file->setValue(settingsKey(section, key), value);
    // QSettings writes through a temporary file renamed over the old one, so a crash mid-write never
    // leaves half a file behind.
    file->sync();
    m_lastWriteSucceeded = file->status() == QSettings::NoError;
}

} // namespace quelvarium
