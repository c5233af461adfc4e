#pragma once

#include <QString>
#include <optional>

class QPrinter;

namespace quelvarium {

struct SaveFileRequest
{
    QString title;
    QString fileName;         // the name suggested in the dialog
    QString filter;           // Qt filter text, e.g. "JPEG (*.jpg)"
    QString defaultExtension; // without the dot
    QString initialDirectory;
};

// The modal dialogs that block on a person: the save-file dialog and the print-setup dialog.
class Dialogs
{
public:
    virtual ~Dialogs() = default;
    // The chosen path, or nothing when the person cancels.
    virtual std::optional<QString> saveFileName(const SaveFileRequest &request) = 0;
    // Lets the person choose a printer; true when accepted. The choice stays in the printer object.
    virtual bool printSetup(QPrinter &printer) = 0;
};

} // namespace quelvarium
