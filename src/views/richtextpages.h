#pragma once

#include <QRect>

class QPainter;

namespace quelvarium {

// What printing asks of a rich-text box: its plain-text length and the rendering of a character range onto
// a printer page. Rectangles are in twips; the painter is the printer's, its origin at the printable area.
class RichTextPages
{
public:
    virtual ~RichTextPages() = default;

    virtual int length() const = 0;
    // Draws characters first to last (-1: to the end) into drawRect and returns the first one that did not
    // fit; pageRect is the whole printable area.
    virtual int renderRange(QPainter &painter, const QRect &drawRect, const QRect &pageRect, int first,
                            int last = -1) = 0;
    // Drops whatever layout the box cached for the printer.
    virtual void releaseRendering() = 0;
};

} // namespace quelvarium
