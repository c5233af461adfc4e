/*
 * Turns the saver's two stored values into a slide show. readSaverShow checks the folder and
 * interval, converts the interval to milliseconds and asks saverPictures for the files; when
 * either step finds nothing to show, it fills problem instead. nextSaverPicture then steps through
 * the list, wrapping at the end.
 */
#include "savershow.h"

#include "screensaver/saversettings.h"

#include <QDir>
#include <cmath>

namespace quelvarium {

SaverShow readSaverShow(const SaverSettings &settings)
{
    SaverShow show;
    show.folder = settings.folder();
    bool ok = false;
    const double seconds = settings.interval().toDouble(&ok);
    // An interval of zero, a negative one, NaN (which fails the seconds > 0 test) or one over a
    // day all count as not installed. The one-day bound also keeps intervalMs at or below
    // 86,400,000, well inside int.
    if (show.folder.isEmpty() || !ok || !(seconds > 0) || seconds > 24 * 3600) {
        show.problem = QStringLiteral("The Quelvarium Screen Saver has not been installed.\n\n"
                                      "Choose \"Install Screen saver\" in the File menu of The Quelvarium.");
        return show;
    }
    // Rounded to the nearest millisecond: "2.5" gives 2500, and "0.0004" gives 0.
    show.intervalMs = int(std::lround(seconds * 1000));
    show.pictures = saverPictures(show.folder);
    if (show.pictures.isEmpty())
        show.problem =
            QStringLiteral("There are no photos in %1.\n\n"
                           "Add photos for the screen saver in The Quelvarium and install it again.")
                .arg(QDir::toNativeSeparators(show.folder));
    return show;
}

QStringList saverPictures(const QString &folder)
{
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.bmp"),
                       QStringLiteral("*.png"), QStringLiteral("*.gif")},
                      QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    QStringList paths;
    for (const QString &name : names)
        paths << dir.filePath(name);
    return paths;
}

int nextSaverPicture(int index, int count)
{
    if (count <= 0)
        return -1;
    // With count 3: 0 gives 1, 1 gives 2 and 2 gives 0. An index at or past the end also restarts
    // at 0.
    return index + 1 >= count ? 0 : index + 1;
}

} // namespace quelvarium
