#pragma once

#include "settingsstore.h"

#include <QString>

namespace quelvarium {

// Keeps each application name's values in its own INI file inside one folder. Application names may
// hold blanks and ':' ("SCRNSAVE: Quelvane"), so the file name is a reversible, percent-encoded form.
// A file that cannot be read or parsed yields the defaults and is never written over, so a damaged
// file keeps whatever a person might still rescue from it.
class QtSettingsStore : public SettingsStore
{
public:
    explicit QtSettingsStore(QString folder);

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
    bool lastWriteSucceeded() const { return m_lastWriteSucceeded; }

private:
    QString m_folder;
    bool m_lastWriteSucceeded = true;
};

} // namespace quelvarium
