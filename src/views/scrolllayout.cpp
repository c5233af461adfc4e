#include "views/scrolllayout.h"

#include <algorithm>

namespace quelvarium {

namespace {

// The close button's place on the main window's height; lower windows would lose it below their edge.
constexpr int kCloseButtonTop = 814;
constexpr int kCloseButtonWidth = 70;
constexpr int kViewportTop = 5;

} // namespace

ScrollBarSetting scrollBarSetting(int pictureExtent, int viewportExtent)
{
    ScrollBarSetting bar;
    if (viewportExtent >= pictureExtent)
        return bar; // all of it fits: a maximum below the minimum would move the bar's minimum instead
    bar.enabled = true;
    bar.maximum = pictureExtent - std::max(viewportExtent, 0);
    if (viewportExtent > 0)
        bar.largeStep = bar.maximum / (pictureExtent / viewportExtent) / 6;
    return bar;
}

ScrollViewerLayout LayoutScrollViewer(QSize inner, int barThickness, QSize picture)
{
    ScrollViewerLayout l;
    const int viewWidth = std::max(inner.width() - barThickness, 0);
    const int viewHeight = std::max(inner.height() - barThickness, 0);
    l.viewport = QRect(0, kViewportTop, viewWidth, viewHeight);
    l.horizontalBar = QRect(0, viewHeight, viewWidth, barThickness);
    l.horizontal = scrollBarSetting(picture.width(), viewWidth);
    l.verticalBar = QRect(viewWidth, 0, barThickness, viewHeight);
    l.vertical = scrollBarSetting(picture.height(), viewHeight);
    l.closeButton = QRect(viewWidth - kCloseButtonWidth + 10, std::min(kCloseButtonTop, viewHeight),
                          kCloseButtonWidth, barThickness);
    return l;
}

int centredPictureLeft(int space, int pictureWidth)
{
    return std::max((space - pictureWidth) / 2, 0);
}

QPoint picturePlace(const ScrollViewerLayout &layout, QSize picture, QPoint barValues)
{
    const auto scrolled = [](const ScrollBarSetting &bar, int value) {
        return -std::clamp(value, 0, bar.maximum);
    };
    const int left = layout.horizontal.enabled ? scrolled(layout.horizontal, barValues.x())
                                               : centredPictureLeft(layout.viewport.width(), picture.width());
    const int top = layout.vertical.enabled ? scrolled(layout.vertical, barValues.y()) : 0;
    return {left, top};
}

} // namespace quelvarium
