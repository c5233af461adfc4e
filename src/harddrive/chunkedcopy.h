#pragma once

#include <QString>
#include <functional>

namespace quelvarium {

// How a chunked copy ended; error holds the system's words when it failed.
struct CopyOutcome
{
    bool ok = false;
    QString error;
};

// Called after each full chunk has been read: chunk counts from 1, length is the source's size in bytes.
// The rest smaller than a chunk is copied without a call.
using ChunkProgress = std::function<void(qint64 chunk, qint64 length)>;

// Copies source to target through one buffer of chunkSize bytes. The bytes go to a temporary file beside
// the target, which replaces the target only once the copy is complete: a failed copy leaves no partial
// file and an older target whole, and a copy of a file onto itself cannot truncate it. Counts are 64-bit,
// so files of any size copy. Both files are closed on every path.
CopyOutcome CopyFileChunked(const QString &source, const QString &target, qint64 chunkSize,
                            const ChunkProgress &afterChunk = {});

} // namespace quelvarium
