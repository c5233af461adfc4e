#pragma once

#include "harddrive/copykind.h"

#include <QStringList>

namespace quelvarium {

// The copy panel's share of the run's state, kept as long as the main window lives.
struct CopyState
{
    CopyKind kind = CopyKind::Photos;
    // Set by the screen-saver installation before it opens the panel; a completed copy clears it.
    bool CopyPending = false;
    // The person declined to copy again over an earlier copy.
    bool CopyRefused = false;
    // Bytes of the size estimate not yet reached; 64-bit, so a copy larger than the estimate only drives
    // the overall gauge to its end.
    qint64 BytesLeft = 0;
    // Upper-cased names of the videos of the content, in the file system's order.
    QStringList VideoList;
};

} // namespace quelvarium
