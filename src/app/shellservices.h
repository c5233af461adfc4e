#pragma once

#include <QString>
#include <QStringList>

namespace quelvarium {

// Doubles every "&" so that a menu or button caption shows the text literally.
QString EscapeAmpersands(const QString &text);

// The start folder: QUELVARIUM_HOME when it is set and not empty, else the folder of the running program.
QString startFolderFrom(const QString &homeVariable, const QString &applicationDir);

// The start folder without a trailing separator, so that every content path is folder + "/sub/path".
// A root folder ("/" or "C:\") loses its one separator and becomes "" or "C:".
QString programFolderFrom(const QString &startFolder);

// Maintenance mode: the whole command line after the program name is the single word "HWI".
bool isMaintenanceCommandLine(const QStringList &arguments);

// The 62 entries of each booklet year list: every model year with a button, then the short title of the
// high-performance collection.
QStringList bookletYearList(const QString &highPerformanceShortTitle);

} // namespace quelvarium
