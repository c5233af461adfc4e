#include "windowgeometry.h"

#include <algorithm>

namespace quelvarium {

bool IsLowResolution(int width, int height, int screenHeightPixels)
{
    Q_UNUSED(width);
    return !(twipsFromPixels(screenHeightPixels) > height * kTwipsPerPixel);
}

QPoint mendedWindowPosition(const QPoint &saved, const QSize &outerSize, const QList<QRect> &screens,
                            const QRect &primaryScreen)
{
    const QRect window(saved, outerSize);
    const bool visible = std::any_of(screens.begin(), screens.end(),
                                     [&](const QRect &screen) { return screen.intersects(window); });
    if (visible || primaryScreen.isEmpty())
        return saved;
    // Keep as much of the window on the screen as fits, the top-left corner first.
    const int left =
        std::max(primaryScreen.left(), std::min(saved.x(), primaryScreen.right() + 1 - outerSize.width()));
    const int top =
        std::max(primaryScreen.top(), std::min(saved.y(), primaryScreen.bottom() + 1 - outerSize.height()));
    return QPoint(left, top);
}

} // namespace quelvarium
