#pragma once

#include "settingsstore.h"

#include <QString>
#include <map>
#include <memory>

class QSettings;

namespace quelvarium {

// Keeps each application name's values in its own INI file inside one folder. Application names may
// hold blanks and ':' ("SCRNSAVE: Quelvane"), so the file name is a reversible, percent-encoded form.
// A file that cannot be read or parsed yields the defaults and is never written over, so a damaged
// file keeps whatever a person might still rescue from it.
class QtSettingsStore : public SettingsStore
{
public:
    explicit QtSettingsStore(QString folder);
    ~QtSettingsStore() override;

    // The folder the program uses: "quelvarium" in the user's configuration folder.
    static QString defaultFolder();

    // The INI file that holds the values of an application name.
    QString fileName(const QString &application) const;
    static QString encodeApplicationName(const QString &application);
    static QString decodeApplicationName(const QString &encoded);

    QString read(const QString &application, const QString &section, const QString &key,
                 const QString &defaultValue) const override;
    void write(const QString &application, const QString &section, const QString &key,
               const QString &value) override;

    // False when the last write did not reach the disk (damaged file, unwritable folder).
    bool lastWriteSucceeded() const override { return m_lastWriteSucceeded; }

private:
    struct File
    {
        std::unique_ptr<QSettings> settings;
        bool damaged = false;
    };
    // The application's settings, or nullptr when its file is damaged or cannot be read.
    QSettings *settings(const QString &application) const;

    QString m_folder;
    // One QSettings per file for the store's life: QSettings shares parsed files between its objects and
    // reports a damaged file only to the object that parsed it, so a fresh object per call would see
    // "no error" and write its partial reading over the damaged file.
    mutable std::map<QString, File> m_files;
    bool m_lastWriteSucceeded = true;
};

} // namespace quelvarium
