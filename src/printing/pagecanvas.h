#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

namespace quelvarium {

// One print job as the photo page and the booklet cover draw it: lines of text in the printer's default
// font from the top of the page down, and pictures placed in 1/1440 inch from the printable area's origin.
class PageCanvas
{
public:
    virtual ~PageCanvas() = default;

    // Prints text at the current line and moves down one line.
    virtual void printLine(const QString &text) = 0;
    // The picture at its natural size (15 twips to a pixel), its top-left corner at topLeft.
    virtual void drawPicture(const QImage &picture, QPoint topLeft) = 0;
    // The picture stretched into the rectangle.
    virtual void drawPicture(const QImage &picture, const QRect &target) = 0;
    // Starts a new page and goes back to its first line.
    virtual void newPage() = 0;
};

} // namespace quelvarium
