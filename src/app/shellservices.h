#pragma once

#include <QString>
#include <QStringList>

namespace quelvarium {

// The start folder: QUELVARIUM_HOME when it is set and not empty; else the folder of the running program when
// the content lies beside it (a copy of the disc); else the content folder of an installed program when it
// exists; else the folder of the running program.
QString startFolderFrom(const QString &homeVariable, const QString &applicationDir,
                        const QString &installedContentDir = {});

// True for a folder that holds a content tree: its manifest or its photo folder, in any letter case.
bool holdsContent(const QString &folder);

// Maintenance mode: the whole command line after the program name is the single word "HWI".
bool isMaintenanceCommandLine(const QStringList &arguments);

// The 62 entries of each booklet year list: every model year with a button, then the short title of the
// high-performance collection.
QStringList bookletYearList(const QString &highPerformanceShortTitle);

} // namespace quelvarium
