#pragma once

#include "harddrive/copyfailure.h"
#include "harddrive/copykind.h"

#include <QString>

namespace quelvarium {

// A byte count as the copy messages show it: digits grouped by threes with commas, however many there
// are, and zero (or less) as no digits at all.
QString formatByteFigure(qint64 bytes);

// The bytes the space check counts as free: whole units of 1024 bytes reckoned at 1000 bytes each, so
// the figure errs on the short side. An unknown amount (negative) counts as none.
qint64 CountedFreeBytes(qint64 bytesAvailable);

// The refusal of the space check, "Not enough available hard disk space ...", lines ended by CR LF.
QString shortageMessage(qint64 freeBytes, qint64 neededBytes);

QString copyAgainQuestion();
// In place of the success message when a photo copy did not copy every file: the photos stay where they
// were read from, and the copy can be made again.
QString photoCopyIncompleteMessage();
// The same for a video copy.
QString videoCopyIncompleteMessage();
// In place of the success message when a copy stopped at a failure that every file left would have met
// too: what the cause is, in folder, and what to do about it; after photos, that they are still read
// from the disc.
QString copyStoppedMessage(CopyKind kind, LastingCopyFailure cause, const QString &folder);
QString removePhotosQuestion();
QString photosRemovedMessage();
QString removeVideosQuestion();
QString videosRemovedMessage();

} // namespace quelvarium
