/*
 * Stores the main window's outer position and size as decimal twips under fixed application and
 * section names, and reads back only the position.
 */
#include "mainwindowsettings.h"

#include "platform/settingsstore.h"
#include "windowgeometry.h"

namespace quelvarium {

namespace {
const QString kMainLeft = QStringLiteral("MainLeft");
const QString kMainTop = QStringLiteral("MainTop");
const QString kMainWidth = QStringLiteral("MainWidth");
const QString kMainHeight = QStringLiteral("MainHeight");
} // namespace

MainWindowSettings::MainWindowSettings(SettingsStore &store) : m_store(store) {}

// A function-local static, built on the first call; the returned reference stays valid for the
// whole run.
const QString &MainWindowSettings::application()
{
    static const QString name = QStringLiteral("The Quelvarium 2014");
    return name;
}

const QString &MainWindowSettings::section()
{
    static const QString name = QStringLiteral("Settings");
    return name;
}

QPoint MainWindowSettings::savedPositionTwips() const
{
    return QPoint(readNumber(kMainLeft), readNumber(kMainTop));
}

void MainWindowSettings::saveOuterGeometry(const QRect &outerGeometryPixels)
{
    auto write = [this](const QString &key, int pixels) {
        m_store.write(application(), section(), key, QString::number(twipsFromPixels(pixels)));
    };
    write(kMainLeft, outerGeometryPixels.x());
    write(kMainTop, outerGeometryPixels.y());
    write(kMainWidth, outerGeometryPixels.width());
    write(kMainHeight, outerGeometryPixels.height());
}

int MainWindowSettings::readNumber(const QString &key) const
{
    bool ok = false;
    // A missing key reads as "0"; spaces are trimmed, and text that is not an integer gives 0, so
    // " 1440 " reads 1440 and "abc" reads 0.
    const int value = m_store.read(application(), section(), key, QStringLiteral("0")).trimmed().toInt(&ok);
    return ok ? value : 0;
}

} // namespace quelvarium
