#pragma once

#include <QString>
#include <QStringList>

namespace quelvarium {

class SaverSettings;

// What the screen-saver program shows: the pictures of one folder, one every interval, or a sentence saying
// why there is nothing to show.
struct SaverShow
{
    QString folder;
    int intervalMs = 0;
    QStringList pictures; // full paths, in name order
    QString problem;      // empty when there are pictures to show
};

// Reads "QuelvanesDir" and "Interval" and lists the pictures of the folder (JPEG, BMP, PNG and GIF files,
// any letter case). An interval that is missing or not a positive number of seconds means the saver was
// never installed, as does a missing folder value.
SaverShow readSaverShow(const SaverSettings &settings);
// The pictures of a folder the saver can show, sorted by name.
QStringList saverPictures(const QString &folder);
// The picture after index, starting again at the first after the last.
int nextSaverPicture(int index, int count);

} // namespace quelvarium
