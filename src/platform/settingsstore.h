#pragma once

#include <QString>

namespace quelvarium {

// Per-user text values addressed by application name, section and key.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    virtual QString read(const QString &application, const QString &section, const QString &key,
                         const QString &defaultValue) const = 0;
    virtual void write(const QString &application, const QString &section, const QString &key,
                       const QString &value) = 0;
    // False when the last write did not reach the disk.
    virtual bool lastWriteSucceeded() const { return true; }
};

} // namespace quelvarium
