#include "printing/printsetup.h"

#include "platform/dialogs.h"
#include "platform/printers.h"

namespace quelvarium {

bool printSetup(Dialogs &dialogs, Printers &printers)
{
    if (!dialogs.printSetup(printers.setupTarget()))
        return false;
    printers.acceptSetup();
    return true;
}

} // namespace quelvarium
