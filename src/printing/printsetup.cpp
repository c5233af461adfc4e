/*
 * Opens the print dialog on the printer set aside for setup, and makes that setup current only
 * when the dialog is accepted.
 */
#include "printing/printsetup.h"

#include "platform/dialogs.h"
#include "platform/printers.h"

namespace quelvarium {

bool printSetup(Dialogs &dialogs, Printers &printers)
{
    QPrinter *target = printers.setupTarget();
    if (!target || !dialogs.printSetup(*target))
        return false;
    printers.acceptSetup();
    return true;
}

} // namespace quelvarium
