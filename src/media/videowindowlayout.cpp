#include "media/videowindowlayout.h"

namespace quelvarium {

namespace {

constexpr int WindowWidth = 14880;
constexpr int WindowHeight = 11000;
constexpr int ClientHeight = 10500;
constexpr int FirstTop = 220;
constexpr int Gap = 16;
constexpr int Margin = 120;
constexpr int SideColumnWidth = 2880;
// The middle strip between the side columns holds the player, Full Screen and columns 28-35 and 36-43.
constexpr int MiddleLeft = Margin + SideColumnWidth + Margin;
constexpr int MiddleWidth = WindowWidth - 2 * MiddleLeft;
constexpr int MiddleColumnWidth = (MiddleWidth - Margin) / 2;
constexpr int FullScreenWidth = 1800;
constexpr int FullScreenHeight = 330;
constexpr int ExitHeight = 420;

int columnLeft(int index)
{
    if (index < 28)
        return Margin;
    if (index < 36)
        return MiddleLeft;
    if (index < 44)
        return MiddleLeft + MiddleColumnWidth + Margin;
    return WindowWidth - Margin - SideColumnWidth;
}

int columnWidth(int index)
{
    return index >= 28 && index < 44 ? MiddleColumnWidth : SideColumnWidth;
}

} // namespace

QRect VideoWindowLayout::pixels(const QRect &twips)
{
    return QRect(pixels(twips.left()), pixels(twips.top()), pixels(twips.width()), pixels(twips.height()));
}

VideoWindowLayout layOutVideoWindow(int titleHeight)
{
    VideoWindowLayout layout;
    layout.window = QSize(WindowWidth, WindowHeight);
    layout.client = ClientHeight;

    auto &titles = layout.titles;
    titles[0] = QRect(columnLeft(0), FirstTop, columnWidth(0), titleHeight);
    for (int i = 1; i < VideoWindowLayout::TitleCount; ++i) {
        int top = titles[i - 1].top() + titles[i - 1].height() + Gap;
        if (i == 28)
            top = titles[20].top();
        else if (i == 36)
            top = titles[28].top();
        else if (i == 44)
            top = titles[0].top();
        titles[i] = QRect(columnLeft(i), top, columnWidth(i), titleHeight);
    }

    const int fullScreenTop = titles[19].top() - 100;
    layout.fullScreen = QRect(MiddleLeft + (MiddleWidth - FullScreenWidth) / 2, fullScreenTop,
                              FullScreenWidth, FullScreenHeight);
    layout.player = QRect(MiddleLeft, FirstTop, MiddleWidth, fullScreenTop - Margin - FirstTop);
    const int lastBottom = titles[27].top() + titles[27].height();
    // Across the foot, in the middle of what the columns leave free.
    layout.exit = QRect(Margin, lastBottom + (ClientHeight - lastBottom - ExitHeight) / 2,
                        WindowWidth - 2 * Margin, ExitHeight);
    return layout;
}

QPoint placeVideoWindow(const QRect &mainWindow, const QSize &window)
{
    const int top = (mainWindow.height() - window.height()) / 2 + mainWindow.top() - 200;
    const int left = (mainWindow.width() - window.width()) / 2 + mainWindow.left() - 100;
    return QPoint(left, top);
}

} // namespace quelvarium
