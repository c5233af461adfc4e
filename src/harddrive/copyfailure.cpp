/*
 * Tells whether a failed copy's trouble will last: an unwritable folder first, then too little
 * free space, otherwise the file's own.
 */
#include "copyfailure.h"

namespace quelvarium {

LastingCopyFailure lastingCopyFailure(bool folderWritable, qint64 freeBytes, qint64 fileLength)
{
    if (!folderWritable)
        return LastingCopyFailure::NotWritable;
    if (freeBytes >= 0 && freeBytes < qMax<qint64>(fileLength, 0) + kCopyHeadroom)
        return LastingCopyFailure::NoSpace;
    return LastingCopyFailure::None;
}

} // namespace quelvarium
