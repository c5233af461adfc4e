#pragma once

#include <QtGlobal>

namespace quelvarium {

// Why every file after a failed one would fail as well. A copy stops at the first such failure instead of
// reporting the same trouble once for every file left.
enum class LastingCopyFailure
{
    None,        // the trouble is the file's own: its source unreadable, a folder where it was to go
    NoSpace,     // the target's volume has no room left for it
    NotWritable, // nothing can be written into the target folder: a read-only medium, no permission
};

// Room beyond a file's own size that writing it takes (the file system's blocks and entries). A failure
// with less than the file and this left free counts as a full disk.
inline constexpr qint64 kCopyHeadroom = 64 * 1024;

// Judges a failed file by its target folder as it is after the failure: whether files can be written
// there, the bytes left free on its volume (-1 when unknown, which says nothing) and the size of the
// file that failed. A folder that cannot be written to is named first: a read-only medium may report no
// free space at all.
LastingCopyFailure lastingCopyFailure(bool folderWritable, qint64 freeBytes, qint64 fileLength);

} // namespace quelvarium
