#include "views/printrichtext.h"

#include "platform/messageboxes.h"
#include "platform/printers.h"
#include "views/richtextpages.h"
#include "views/viewerrules.h"

#include <QCursor>
#include <QGuiApplication>

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

namespace quelvarium {

namespace {

constexpr qreal kTwipsPerPoint = 20.0;
constexpr qreal kTwipsPerInch = 1440.0;

} // namespace

PrinterGeometry printerGeometry(const QPagedPaintDevice &printer)
{
    // The physical offset comes from the device in its own pixels and is converted with its own resolution,
    // so the text lands where the margins say on any printer.
    const int resolution = printer.logicalDpiY();
    const QPageLayout layout = printer.pageLayout();
    const QRectF printablePixels = layout.paintRectPixels(resolution);
    const QRectF paperPoints = layout.fullRect(QPageLayout::Point);
    const QRectF printablePoints = layout.paintRect(QPageLayout::Point);

    PrinterGeometry geometry;
    geometry.paper =
        QRectF(0, 0, paperPoints.width() * kTwipsPerPoint, paperPoints.height() * kTwipsPerPoint);
    geometry.printable =
        QRectF(printablePixels.left() * kTwipsPerInch / resolution,
               printablePixels.top() * kTwipsPerInch / resolution, printablePoints.width() * kTwipsPerPoint,
               printablePoints.height() * kTwipsPerPoint);
    return geometry;
}

QRect printDrawRect(const PrinterGeometry &geometry, int leftMargin, int topMargin, int rightMargin,
                    int bottomMargin)
{
    const int offsetX = qRound(geometry.printable.left());
    const int offsetY = qRound(geometry.printable.top());
    const int paperWidth = qRound(geometry.paper.width());
    const int paperHeight = qRound(geometry.paper.height());
    return QRect(QPoint(leftMargin - offsetX, topMargin - offsetY),
                 QPoint(paperWidth - rightMargin - offsetX, paperHeight - bottomMargin - offsetY));
}

QRect printPageRect(const PrinterGeometry &geometry)
{
    return QRect(0, 0, qRound(geometry.printable.width()), qRound(geometry.printable.height()));
}

PrintOutcome PrintRichText(RichTextPages &box, Printers &printers, int leftMargin, int topMargin,
                           int rightMargin, int bottomMargin)
{
    QPagedPaintDevice *printer = printers.current();
    if (!printer)
        return PrintOutcome::NoPrinter;
    QPainter painter;
    if (!painter.begin(printer))
        return PrintOutcome::JobFailed;

    const PrinterGeometry geometry = printerGeometry(*printer);
    const QRect drawRect = printDrawRect(geometry, leftMargin, topMargin, rightMargin, bottomMargin);
    const QRect pageRect = printPageRect(geometry);
    const int textLength = box.length();

    bool failed = false;
    int first = 0;
    for (;;) {
        const int next = box.renderRange(painter, drawRect, pageRect, first);
        if (next >= textLength)
            break;
        // A page that takes nothing would be followed by the same empty page forever.
        if (next <= first || !printer->newPage()) {
            failed = true;
            break;
        }
        first = next;
    }
    painter.end();
    box.releaseRendering();

    if (failed || printers.jobFailed(*printer))
        return PrintOutcome::JobFailed;
    return PrintOutcome::Printed;
}

QString printOutcomeMessage(PrintOutcome outcome)
{
    switch (outcome) {
    case PrintOutcome::Printed:
        return printingCompleteMessage();
    case PrintOutcome::NoPrinter:
        return noPrinterMessage();
    case PrintOutcome::JobFailed:
        break;
    }
    return printFailedMessage();
}

std::optional<PrintOutcome> printAfterQuestion(MessageBoxes &messages, Printers &printers, RichTextPages &box,
                                               const QString &question)
{
    const QString title = QStringLiteral("The Quelvarium");
    if (messages.show(MessageRequest{title, question, MessageIcon::Question, MessageButtons::YesNo}) !=
        MessageAnswer::Yes)
        return std::nullopt;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const PrintOutcome outcome = PrintRichText(box, printers, 1440, 1440, 1440, 1440);
    QGuiApplication::restoreOverrideCursor();
    messages.show(
        MessageRequest{title, printOutcomeMessage(outcome),
                       outcome == PrintOutcome::Printed ? MessageIcon::Exclamation : MessageIcon::Critical,
                       MessageButtons::Ok});
    return outcome;
}

} // namespace quelvarium
