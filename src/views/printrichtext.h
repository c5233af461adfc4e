#pragma once

#include <QMarginsF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <optional>

class QPagedPaintDevice;

namespace quelvarium {

class MessageBoxes;
class Printers;
class RichTextPages;

// How a PrintRichText job ended.
enum class PrintOutcome
{
    Printed,
    NoPrinter, // nothing to print to: no default printer and none chosen
    JobFailed, // the printer refused the job or failed on the way
};

// The printer's geometry in twips, as the print loop uses it.
struct PrinterGeometry
{
    QRectF paper;     // the whole sheet, at 0, 0
    QRectF printable; // the printable area, relative to the sheet: its top-left is the physical offset
};

// Where the text goes on each page, relative to the printable area (the printer's origin): the margins are
// measured from the paper's edges, so the physical offset is taken off them.
QRect printDrawRect(const PrinterGeometry &geometry, int leftMargin, int topMargin, int rightMargin,
                    int bottomMargin);
// The printable area at the origin.
QRect printPageRect(const PrinterGeometry &geometry);

PrinterGeometry printerGeometry(const QPagedPaintDevice &printer);

// Prints the whole text of box on the current printer, page by page, each page starting with the first
// character the page before could not hold. Margins in twips from the paper's edges.
PrintOutcome PrintRichText(RichTextPages &box, Printers &printers, int leftMargin, int topMargin,
                           int rightMargin, int bottomMargin);

// What the person is told after a job: "Printing complete!" only when the pages went to the printer.
QString printOutcomeMessage(PrintOutcome outcome);

// The Print buttons of the viewer windows: asks question (Yes / No); on Yes prints the box with one-inch
// margins under the hourglass and says how it went. Returns the outcome, or nothing on No.
std::optional<PrintOutcome> printAfterQuestion(MessageBoxes &messages, Printers &printers, RichTextPages &box,
                                               const QString &question);

} // namespace quelvarium
