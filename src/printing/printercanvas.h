#pragma once

#include "printing/pagecanvas.h"

#include <QPainter>

class QPagedPaintDevice;

namespace quelvarium {

class Printers;

// A print job on a printer. The job starts with begin() and is handed to the printer by end(). A new page
// is put out only when something is drawn on it, so a job that ends right after a new page leaves no
// empty sheet.
class PrinterCanvas : public PageCanvas
{
public:
    // printer is what printers.current() gave for this job.
    PrinterCanvas(QPagedPaintDevice &printer, const Printers &printers);
    ~PrinterCanvas() override;
    PrinterCanvas(const PrinterCanvas &) = delete;
    PrinterCanvas &operator=(const PrinterCanvas &) = delete;

    // False when the printer refuses the job.
    bool begin();
    // Ends the job; false when anything on the way failed.
    bool end();

    void printLine(const QString &text) override;
    void drawPicture(const QImage &picture, QPoint topLeft) override;
    void drawPicture(const QImage &picture, const QRect &target) override;
    void newPage() override;

private:
    void startPendingPage();
    qreal pixels(int twips) const;

    QPagedPaintDevice &m_printer;
    const Printers &m_printers;
    QPainter m_painter;
    qreal m_pixelsPerTwip = 1.0;
    qreal m_lineTop = 0;
    bool m_pagePending = false;
    bool m_failed = false;
};

} // namespace quelvarium
