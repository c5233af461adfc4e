/*
 * Builds the 29 sound rows from a fixed table of file names and the manifest's entries, and maps
 * each row to a column and line of the panel. It also turns a row's file name into an existing
 * path below the start folder's wav folder.
 */
#include "media/soundtable.h"

#include "content/manifestentries.h"
#include "platform/contentfiles.h"

#include <QFileInfo>

#include <array>

namespace quelvarium {

namespace {

constexpr std::array<const char *, SoundRowCount> FixedFiles = {
    "backfrng.wav", "car_door.wav", "carhorns.wav", "horns.wav",     "cop-car.wav", "taxi.wav",
    "sportcar.wav", "18wheelr.wav", "peel-out.wav", "Track2.wav",    nullptr,       "racecar.wav",
    nullptr,        "mcycle.wav",   nullptr,        "62brint.wav",   "63brint.wav", nullptr,
    "passby.wav",   "quelvane.wav", nullptr,        "motorcyc2.wav", "hot_rod.wav", "red_lght.wav",
    nullptr,        nullptr,        "stuck.wav",    "revnrun.wav",   "goingby.wav",
};

// Start row of each column plus an end sentinel: column c holds rows from FirstRowOfColumn[c] up
// to one before the next entry, so 13, 8 and 8 rows.
constexpr int FirstRowOfColumn[] = {0, 13, 21, SoundRowCount};

} // namespace

QString fixedSoundFile(int row)
{
    if (row < 0 || row >= SoundRowCount || !FixedFiles[std::size_t(row)])
        return {};
    return QString::fromLatin1(FixedFiles[std::size_t(row)]);
}

QList<SoundRow> soundTable(const QList<SoundEntry> &sounds)
{
    QList<SoundRow> rows(SoundRowCount);
    for (int row = 0; row < SoundRowCount; ++row)
        rows[row].file = fixedSoundFile(row);
    for (const SoundEntry &entry : sounds) {
        // Out-of-range indexes are dropped. A later entry with the same index overwrites the
        // caption, but keeps the file an earlier entry already put in the empty slot.
        if (entry.index < 0 || entry.index >= SoundRowCount)
            continue;
        SoundRow &row = rows[entry.index];
        row.caption = entry.caption;
        if (row.file.isEmpty())
            row.file = entry.file;
    }
    return rows;
}

int soundColumn(int row)
{
    int column = 0;
    // Steps right while the row reaches the next column's start, capped at column 2. Example: row
    // 15 passes 13 but not 21, giving column 1, and soundLine gives 15 − 13 = 2.
    while (column < 2 && row >= FirstRowOfColumn[column + 1])
        ++column;
    return column;
}

int soundLine(int row)
{
    return row - FirstRowOfColumn[soundColumn(row)];
}

QRect soundPanelGeometry(int photoTop, int screenWidthPixels)
{
    constexpr int Width = 543;
    constexpr int Height = 401;
    // Example: a 1024-pixel screen gives left (1024 − 543) / 2 = 240 after integer division.
    return QRect((screenWidthPixels - Width) / 2, photoTop + 5, Width, Height);
}

QString soundFilePath(const ContentFiles &files, const QString &startFolder, const QString &file)
{
    // A name failing the relative-path check is refused before resolving. A path that exists but
    // is not a regular file, such as a folder, also yields empty.
    if (file.isEmpty() || !ContentFiles::isSafeRelativePath(file))
        return {};
    const QString path = files.resolve(startFolder, QStringLiteral("wav/") + file);
    return QFileInfo(path).isFile() ? path : QString();
}

} // namespace quelvarium
