#pragma once

#include <QPoint>
#include <QString>

namespace quelvarium {

class SettingsStore;

// The screen saver's keys in the settings store: the photo tools window's place under the program's own
// name, and the two values the saver program reads under "SCRNSAVE: Quelvane".
class SaverSettings
{
public:
    explicit SaverSettings(SettingsStore &store) : m_store(store) {}

    // "SSLeft" and "SSTop" in twips; 7040 and 1000 when absent or not a number.
    QPoint photoToolsPositionTwips() const;
    void savePhotoToolsPositionTwips(QPoint twips);

    // "Interval" and "QuelvanesDir"; false when a value did not reach the disk.
    bool writeSaverValues(const QString &interval, const QString &folder);
    QString interval() const;
    QString folder() const;

    static const QString &programApplication();
    static const QString &saverApplication();
    static const QString &section();

private:
    SettingsStore &m_store;
};

} // namespace quelvarium
