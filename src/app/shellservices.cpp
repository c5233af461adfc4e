/*
 * Helpers for the start that need no window: choosing the start folder from the environment value
 * and two candidate folders, testing a folder for content, recognising the maintenance command
 * line, and building the booklet's year list.
 */
#include "shellservices.h"

#include "platform/contentfiles.h"

namespace quelvarium {

QString startFolderFrom(const QString &homeVariable, const QString &applicationDir,
                        const QString &installedContentDir)
{
    if (!homeVariable.isEmpty())
        return homeVariable;
    // A program copied beside its content keeps using it, even when another copy is installed.
    if (holdsContent(applicationDir) || installedContentDir.isEmpty() || !holdsContent(installedContentDir))
        return applicationDir;
    // Reached only when the program's own folder lacks content and the installed folder is named
    // and holds it.
    return installedContentDir;
}

bool holdsContent(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const ContentFiles files;
    return files.exists(folder, QStringLiteral("/manifest.json")) ||
           files.exists(folder, QStringLiteral("/quelvanes"));
}

bool isMaintenanceCommandLine(const QStringList &arguments)
{
    // An exact, case-sensitive comparison: "hwi", or any further argument, gives normal mode.
    return arguments.size() == 2 && arguments.at(1) == QLatin1String("HWI");
}

QStringList bookletYearList(const QString &highPerformanceShortTitle)
{
    QStringList years;
    years.reserve(62);
    // 1953 to 2014 is 62 years; skipping 1983 leaves 61, and the title appended below makes the 62
    // reserved entries.
    for (int year = 1953; year <= 2014; ++year) {
        if (year != 1983)
            years << QString::number(year);
    }
    years << highPerformanceShortTitle;
    return years;
}

} // namespace quelvarium
