#pragma once

#include <QPoint>
#include <QRect>

namespace quelvarium {

class SettingsStore;

// The main window's keys in the settings store, all in twips.
class MainWindowSettings
{
public:
    explicit MainWindowSettings(SettingsStore &store);

    // "MainLeft" and "MainTop", 0 when absent or not a number.
    QPoint savedPositionTwips() const;
    // "MainLeft", "MainTop", "MainWidth" and "MainHeight" from the window's outer geometry in pixels.
    void saveOuterGeometry(const QRect &outerGeometryPixels);

    static const QString &application();
    static const QString &section();

private:
    int readNumber(const QString &key) const;

    SettingsStore &m_store;
};

} // namespace quelvarium
