#pragma once

#include <QString>

namespace quelvarium {

class SettingsStore;

// The printing side's key in the settings store: "InitDir", the folder the copy to disk last wrote to.
class PrintSettings
{
public:
    explicit PrintSettings(SettingsStore &store) : m_store(store) {}

    // The folder the save dialog opens in; the person's pictures folder until a copy has been made.
    QString initDir() const;
    void setInitDir(const QString &folder);

    // The pictures folder of this desktop, with its trailing separator (the home folder when there is none).
    static QString defaultInitDir();

private:
    SettingsStore &m_store;
};

} // namespace quelvarium
