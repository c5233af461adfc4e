#pragma once

namespace quelvarium {

class Dialogs;
class Printers;

// "Print &Setup": the platform's print dialog on the printer the next jobs use; what the person accepts
// there (another printer, or a PDF file) is where every later print job goes. False when cancelled.
bool printSetup(Dialogs &dialogs, Printers &printers);

} // namespace quelvarium
