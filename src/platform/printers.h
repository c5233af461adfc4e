#pragma once

class QPagedPaintDevice;
class QPrinter;

namespace quelvarium {

// The printer every print job goes to: the default printer, or what the print-setup dialog chose since.
class Printers
{
public:
    virtual ~Printers() = default;
    // The printer for the next job, asked once for each job; nullptr when there is no printer to print to,
    // which makes the job's first output fail. Jobs see only the paged paint device, so the rules that
    // print need no print dialogs.
    virtual QPagedPaintDevice *current() = 0;
    // Whether the print system failed or cancelled the job just drawn on printer (what current() gave).
    virtual bool jobFailed(const QPagedPaintDevice &printer) const = 0;
    // The printer object the print-setup dialog edits; created on the default printer when there is one,
    // else as a PDF printer so that a person without a printer can still get the pages. nullptr when the
    // print system cannot be reached at all.
    virtual QPrinter *setupTarget() = 0;
    // Marks the setup target as chosen, so later jobs go there.
    virtual void acceptSetup() = 0;
};

} // namespace quelvarium
