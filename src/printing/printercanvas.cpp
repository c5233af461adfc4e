/*
 * Draws text lines and pictures onto a paged printer through one QPainter, taking positions in
 * twips and converting them to device pixels at the printer's vertical logical DPI. Call begin()
 * before any drawing and end() after it. newPage() only marks a page as pending, and the next
 * printLine or drawPicture starts it. Failures from begin, newPage and the painter's end are kept
 * in m_failed, and end() reports them along with the job status from Printers.
 */
#include "printing/printercanvas.h"

#include "platform/printers.h"
#include "platform/twips.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>

namespace quelvarium {

namespace {
// At 600 dpi, m_pixelsPerTwip is 600 / 1440 ≈ 0.417, so 1440 twips (one inch) become 600 pixels.
constexpr qreal kTwipsPerInch = 1440.0;
} // namespace

PrinterCanvas::PrinterCanvas(QPagedPaintDevice &printer, const Printers &printers)
    : m_printer(printer), m_printers(printers)
{
}

PrinterCanvas::~PrinterCanvas()
{
    // A job dropped without end() still releases the painter here.
    if (m_painter.isActive())
        m_painter.end();
}

bool PrinterCanvas::begin()
{
    // Device pixels rather than a scaled painter: the default font keeps its size in points.
    m_pixelsPerTwip = m_printer.logicalDpiY() / kTwipsPerInch;
    m_lineTop = 0;
    m_pagePending = false;
    m_failed = !m_painter.begin(&m_printer);
    return !m_failed;
}

bool PrinterCanvas::end()
{
    if (m_painter.isActive() && !m_painter.end())
        m_failed = true;
    // The job status from Printers is checked even when the painter ended without error.
    return !m_failed && !m_printers.jobFailed(m_printer);
}

qreal PrinterCanvas::pixels(int twips) const
{
    return twips * m_pixelsPerTwip;
}

void PrinterCanvas::startPendingPage()
{
    if (!m_pagePending)
        return;
    m_pagePending = false;
    // A refused page is recorded, but drawing carries on, so the failure only shows in end().
    if (!m_printer.newPage())
        m_failed = true;
}

void PrinterCanvas::printLine(const QString &text)
{
    startPendingPage();
    const QFontMetricsF metrics(m_painter.font(), &m_printer);
    // drawText takes the baseline, so the line's top is moved down by the font's ascent.
    m_painter.drawText(QPointF(0, m_lineTop + metrics.ascent()), text);
    // m_lineTop is in device pixels, not twips; newPage() resets it to 0.
    m_lineTop += metrics.lineSpacing();
}

void PrinterCanvas::drawPicture(const QImage &picture, QPoint topLeft)
{
    drawPicture(picture,
                QRect(topLeft, QSize(twipsFromPixels(picture.width()), twipsFromPixels(picture.height()))));
}

void PrinterCanvas::drawPicture(const QImage &picture, const QRect &target)
{
    startPendingPage();
    m_painter.drawImage(
        QRectF(pixels(target.x()), pixels(target.y()), pixels(target.width()), pixels(target.height())),
        picture);
}

void PrinterCanvas::newPage()
{
    // The first of two calls in a row must put out its page now, or the second would merge into
    // it.
    if (m_pagePending) // two in a row: the page between them is wanted, blank as it is
        startPendingPage();
    m_pagePending = true;
    m_lineTop = 0;
}

} // namespace quelvarium
