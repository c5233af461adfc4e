/*
 * Reads and writes the screen-saver values through a SettingsStore under two application names:
 * the program's own for the photo tools position, and the saver's for the interval and the folder.
 * Values are stored as text, and the position falls back to defaults when a value is missing or
 * not a number.
 */
#include "saversettings.h"

#include "platform/settingsstore.h"

namespace quelvarium {

namespace {
const QString kLeft = QStringLiteral("SSLeft");
const QString kTop = QStringLiteral("SSTop");
const QString kInterval = QStringLiteral("Interval");
const QString kFolder = QStringLiteral("QuelvanesDir");
constexpr int kDefaultLeft = 7040;
constexpr int kDefaultTop = 1000;

// Reads only under the program's application name. A missing key reads as an empty string, which
// fails toInt and gives the fallback.
int readNumber(const SettingsStore &store, const QString &key, int fallback)
{
    bool ok = false;
    const int value =
        store.read(SaverSettings::programApplication(), SaverSettings::section(), key, QString()).toInt(&ok);
    return ok ? value : fallback;
}
} // namespace

// Function-local statics are built on first use and returned by reference, so callers may keep the
// reference.
const QString &SaverSettings::programApplication()
{
    static const QString name = QStringLiteral("The Quelvarium 2014");
    return name;
}

const QString &SaverSettings::saverApplication()
{
    static const QString name = QStringLiteral("SCRNSAVE: Quelvane");
    return name;
}

const QString &SaverSettings::section()
{
    static const QString name = QStringLiteral("Settings");
    return name;
}

// The position is in twips; an unset or non-numeric value gives 7040 for left and 1000 for top.
QPoint SaverSettings::photoToolsPositionTwips() const
{
    return {readNumber(m_store, kLeft, kDefaultLeft), readNumber(m_store, kTop, kDefaultTop)};
}

void SaverSettings::savePhotoToolsPositionTwips(QPoint twips)
{
    m_store.write(programApplication(), section(), kLeft, QString::number(twips.x()));
    m_store.write(programApplication(), section(), kTop, QString::number(twips.y()));
}

// After a failed interval write the folder is not written, so true means both writes succeeded.
bool SaverSettings::writeSaverValues(const QString &interval, const QString &folder)
{
    m_store.write(saverApplication(), section(), kInterval, interval);
    if (!m_store.lastWriteSucceeded())
        return false;
    m_store.write(saverApplication(), section(), kFolder, folder);
    return m_store.lastWriteSucceeded();
}

// An empty string when the value was never written.
QString SaverSettings::interval() const
{
    return m_store.read(saverApplication(), section(), kInterval, QString());
}

QString SaverSettings::folder() const
{
    return m_store.read(saverApplication(), section(), kFolder, QString());
}

} // namespace quelvarium
