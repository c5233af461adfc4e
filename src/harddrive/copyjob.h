#pragma once

#include "harddrive/chunkedcopy.h"

#include <QList>
#include <QString>
#include <functional>

namespace quelvarium {

struct CatalogState;
struct CopyState;
class ContentFiles;
class ErrorReporter;

// The panel's chunk, in bytes.
inline constexpr qint64 kCopyPanelChunk = 25'000;

// Where the copy shows its progress: the file being copied (Text1), the per-file gauge, the overall gauge,
// and a chance for the windows to repaint after each chunk; carryOn, asked after that, stops the copy when
// the panel it reports to has gone.
struct CopyGauges
{
    std::function<void(const QString &)> showFile;
    std::function<void(double)> perFile;
    std::function<void(double)> overall;
    std::function<void()> processEvents;
    CopyCarriesOn carryOn;
};

// The overall gauge for the bytes still left of the estimate, kept within 0 to 100.
double overallPercent(qint64 bytesLeft, qint64 sizeEstimate);

// CopyFileInChunks: copies one file in chunks of 25,000 bytes. After each full chunk the file's path is
// shown, both gauges move and BytesLeft drops by a chunk; the rest smaller than a chunk moves only the
// per-file gauge, which ends at 100 once the copy is complete. The target is replaced only by a complete
// copy.
CopyOutcome CopyFileInChunks(const QString &source, const QString &target, CopyState &state,
                             const CopyGauges &gauges);

// One file of a copy: the existing source (or its spelled path when it is missing, so the copy reports it)
// and the target in the hard-drive folder, named as the source is named.
struct CopyItem
{
    QString source;
    QString target;
};

// The photos of the catalogue, copied into targetFolder: each name is what follows the first
// "/quelvanes/" of its catalogue path. The catalogue keeps names upper-cased; the files are found without
// regard to letter case.
QList<CopyItem> photoCopyItems(const QStringList &photos, const ContentFiles &files,
                               const QString &targetFolder);

// BuildVideoList: the files of the content's "Videos" folder, upper-cased, in the file system's order (none
// for a missing folder). A folder that cannot be listed is reported as ER055; Retry lists it again. False
// when the person gave up.
bool BuildVideoList(CopyState &copy, CatalogState &state, const ContentFiles &files, ErrorReporter &reporter);
// The videos of VideoList, copied into targetFolder.
QList<CopyItem> videoCopyItems(const QStringList &videos, const QString &programFolder,
                               const ContentFiles &files, const QString &targetFolder);

} // namespace quelvarium
