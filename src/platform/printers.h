#pragma once

class QPrinter;

namespace quelvarium {

// The printer every print job goes to: the default printer, or what the print-setup dialog chose since.
class Printers
{
public:
    virtual ~Printers() = default;
    // The printer for the next job; nullptr when there is no printer to print to, which makes
    // the job's first output fail.
    virtual QPrinter *current() = 0;
    // The printer object the print-setup dialog edits; created on the default printer when there is one,
    // else as a PDF printer so that a person without a printer can still get the pages.
    virtual QPrinter &setupTarget() = 0;
    // Marks the setup target as chosen, so later jobs go there.
    virtual void acceptSetup() = 0;
};

} // namespace quelvarium
