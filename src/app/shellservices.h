#pragma once

#include <QString>
#include <QStringList>

namespace quelvarium {

// The start folder: QUELVARIUM_HOME when it is set and not empty, else the folder of the running program.
QString startFolderFrom(const QString &homeVariable, const QString &applicationDir);

// Maintenance mode: the whole command line after the program name is the single word "HWI".
bool isMaintenanceCommandLine(const QStringList &arguments);

// The 62 entries of each booklet year list: every model year with a button, then the short title of the
// high-performance collection.
QStringList bookletYearList(const QString &highPerformanceShortTitle);

} // namespace quelvarium
