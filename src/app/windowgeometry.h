#pragma once

#include "platform/twips.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace quelvarium {

// The main window's outer size in the normal layout: 18480 x 13120 twips, 1232 x 875 pixels.
inline constexpr QSize kMainWindowOuterSize{pixelsFromTwips(18480), pixelsFromTwips(13120)};

// The screen check: a screen more than height pixels high gets the normal layout. The width argument
// is part of the check's signature but never decides anything.
bool IsLowResolution(int width, int height, int screenHeightPixels);

// Where the window goes at start-up. A saved position that would leave the window on no screen at all (a
// monitor unplugged since, a saved minimised position) is pulled onto the primary screen; a window that
// is at least partly visible stays exactly where it was saved.
QPoint mendedWindowPosition(const QPoint &saved, const QSize &outerSize, const QList<QRect> &screens,
                            const QRect &primaryScreen);

} // namespace quelvarium
