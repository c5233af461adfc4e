#pragma once

#include <QList>
#include <QRect>
#include <QString>

namespace quelvarium {

class ContentFiles;
struct SoundEntry;

// One row of the sound-effects panel: the label and the file name in the sound folder.
struct SoundRow
{
    QString caption;
    QString file;
};

inline constexpr int SoundRowCount = 29;

// The file name the program fixes for a row; empty for the rows whose name the content supplies
// (10, 12, 14, 17, 20, 24 and 25).
QString fixedSoundFile(int row);

// The 29 rows, from the fixed names and the manifest's sound rows (captions, and the files of the rows
// without a fixed name). A row the manifest lacks keeps its fixed name, or has no file at all.
QList<SoundRow> soundTable(const QList<SoundEntry> &sounds);

// Column (0 to 2) and line within it of a row: rows 0-12, 13-20 and 21-28.
// A row's sound file below the start folder's "wav/", with its real letter case; empty when there is none.
// The name comes from the content: it may name a file below that folder but never leave it.
QString soundFilePath(const ContentFiles &files, const QString &startFolder, const QString &file);

int soundColumn(int row);
int soundLine(int row);

// The panel on the main window, in pixels: 5 below the top of the main photo, 543 x 401, centred on
// the screen's width.
QRect soundPanelGeometry(int photoTop, int screenWidthPixels);

} // namespace quelvarium
