#pragma once

#include "printing/bookletrules.h"

#include <QImage>
#include <array>

namespace quelvarium {

struct CatalogState;
class ContentFiles;
class ErrorReporter;
class MessageBoxes;
class PageCanvas;
class Printers;
class RichTextArea;

// The cover page: each picture at its natural size at its place; then a new page, which the job's end
// leaves unprinted.
void printBookletCover(PageCanvas &canvas, const std::array<QImage, 4> &pictures);

// What PrintBooklet reads and reports through.
struct BookletContext
{
    CatalogState &state; // the start folder and PendingErrorCode
    const ContentFiles &files;
    Printers &printers;
    MessageBoxes &messages;
    ErrorReporter &reporter;
};

// PrintBooklet: the plan's jobs in order under the hourglass, each document through box. A missing file
// or a failing printer reports ER040 and stops there (what was printed stays printed); a plan that ends
// in an error reports it after its jobs. "Booklet printed!" and true when the whole booklet went out.
bool PrintBooklet(const BookletPlan &plan, RichTextArea &box, const BookletContext &context);

} // namespace quelvarium
