#include "shellservices.h"

namespace quelvarium {

QString startFolderFrom(const QString &homeVariable, const QString &applicationDir)
{
    return homeVariable.isEmpty() ? applicationDir : homeVariable;
}

bool isMaintenanceCommandLine(const QStringList &arguments)
{
    return arguments.size() == 2 && arguments.at(1) == QLatin1String("HWI");
}

QStringList bookletYearList(const QString &highPerformanceShortTitle)
{
    QStringList years;
    years.reserve(62);
    for (int year = 1953; year <= 2014; ++year) {
        if (year != 1983)
            years << QString::number(year);
    }
    years << highPerformanceShortTitle;
    return years;
}

} // namespace quelvarium
