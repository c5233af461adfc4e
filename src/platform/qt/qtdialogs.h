#pragma once

#include "platform/dialogs.h"

namespace quelvarium {

// The save-file dialog as QFileDialog and the print setup as the device module's QPrintDialog, over the
// active window.
class QtDialogs : public Dialogs
{
public:
    std::optional<QString> saveFileName(const SaveFileRequest &request) override;
    bool printSetup(QPrinter &printer) override;
};

} // namespace quelvarium
