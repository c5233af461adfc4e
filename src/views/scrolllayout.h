#pragma once

#include <QRect>
#include <QSize>

namespace quelvarium {

// One scroll bar of the scrolling picture window, for the picture's and the viewport's extent along it.
struct ScrollBarSetting
{
    int maximum = 0;
    bool enabled = false;
    // 0: the bar keeps the large step it has (the bar refuses a step of 0).
    int largeStep = 0;

    bool operator==(const ScrollBarSetting &) const = default;
};

// Disabled when the viewport shows the whole extent. Otherwise the maximum is the part that does not fit
// and a large step moves a sixth of it divided by how many viewports the picture holds. A viewport of no
// extent (a window being created or minimised) holds no whole number of pictures: the step is kept.
ScrollBarSetting scrollBarSetting(int pictureExtent, int viewportExtent);

// Where the parts of the scrolling picture window go for its inner size, the scroll bars' thickness and
// the picture's size (LayoutScrollViewer).
struct ScrollViewerLayout
{
    QRect viewport;
    QRect horizontalBar;
    ScrollBarSetting horizontal;
    QRect verticalBar;
    ScrollBarSetting vertical;
    QRect closeButton;
};

ScrollViewerLayout LayoutScrollViewer(QSize inner, int barThickness, QSize picture);

// Left edge of a picture centred in a space; a picture wider than the space starts at its left edge, so
// that the horizontal bar reaches all of it.
int centredPictureLeft(int space, int pictureWidth);

// Where the picture lies in the viewport, for the bars' values: along a bar that is enabled, where that bar
// has scrolled it; otherwise centred across the viewport and at its top. The bars and the picture thus
// never disagree, and a picture that no bar can move is never cut by the viewport's edge.
QPoint picturePlace(const ScrollViewerLayout &layout, QSize picture, QPoint barValues);

} // namespace quelvarium
