#pragma once

#include "platform/printers.h"

#include <memory>

namespace quelvarium {

// The default printer of the print system. Without one there is nothing to print to until the person
// picks a target (a PDF file, say) in the print setup. A bare QPrinter would quietly turn into PDF
// output with no file name instead, and every job would vanish.
class QtPrinters : public Printers
{
public:
    QtPrinters();
    ~QtPrinters() override;

    QPrinter *current() override;
    QPrinter &setupTarget() override;
    void acceptSetup() override;

    static bool hasDefaultPrinter();

private:
    std::unique_ptr<QPrinter> m_printer;
    bool m_onDefault = false; // m_printer was made for the default printer
    bool m_chosen = false;    // the person accepted a print setup
};

} // namespace quelvarium
