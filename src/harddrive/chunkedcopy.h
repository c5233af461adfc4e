#pragma once

#include <QString>
#include <functional>

namespace quelvarium {

// How a chunked copy ended; error holds the system's words when it failed.
struct CopyOutcome
{
    bool ok = false;
    QString error;
    // Cut short because carryOn said so, not because of an error: there is nothing to report.
    bool stopped = false;
};

// Called after each full chunk has been read: chunk counts from 1, length is the source's size in bytes.
// The rest smaller than a chunk is copied without a call.
using ChunkProgress = std::function<void(qint64 chunk, qint64 length)>;
// Asked after each chunk's progress call; false stops the copy there (its window went away meanwhile).
using CopyCarriesOn = std::function<bool()>;

// Copies source to target through one buffer of chunkSize bytes. The bytes go to a temporary file beside
// the target, which replaces the target only once the copy is complete: a failed copy leaves no partial
// file and an older target whole, and a copy of a file onto itself cannot truncate it. Counts are 64-bit,
// so files of any size copy. Both files are closed on every path. A copy stopped by carryOn leaves the
// target just as a failed one does.
CopyOutcome copyFileChunked(const QString &source, const QString &target, qint64 chunkSize,
                            const ChunkProgress &afterChunk = {}, const CopyCarriesOn &carryOn = {});

} // namespace quelvarium
