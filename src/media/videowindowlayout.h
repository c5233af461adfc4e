#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

namespace quelvarium {

// Where the controls of the video window go. Lengths are in 1/1440 inch, 15 to a pixel.
struct VideoWindowLayout
{
    static constexpr int TitleCount = 72;
    static constexpr int TwipsPerPixel = 15;
    // Height every title button takes (the design height of button 0).
    static constexpr int DefaultTitleHeight = 315;

    // Outer size of the window, and the height inside it below the caption bar (the window system's
    // caption takes about 500 of the 11,000).
    QSize window;
    int client = 0;
    // The title buttons optMovie(0..71): columns 0-27 and 44-71 left and right of the player, 28-35
    // and 36-43 under it.
    std::array<QRect, TitleCount> titles;
    // SSPanel2 framing the player, and the title picture in front of it.
    QRect player;
    QRect fullScreen;
    QRect exit;

    // Twips to pixels, rounded to the nearest pixel.
    static int pixels(int twips) { return (twips + TwipsPerPixel / 2) / TwipsPerPixel; }
    static QRect pixels(const QRect &twips);
};

// Tops stack each button 16 under its predecessor; a column starts at the top of another column.
VideoWindowLayout layOutVideoWindow(int titleHeight = VideoWindowLayout::DefaultTitleHeight);

// Top-left corner of the window: centred on the main window, then 200 higher and 100 further left.
// Everything in twips.
QPoint placeVideoWindow(const QRect &mainWindow, const QSize &window);

} // namespace quelvarium
