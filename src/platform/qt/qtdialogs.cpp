#include "qtdialogs.h"

#include "platform/qt/devicemodule.h"

#include <QApplication>
#include <QFileDialog>

namespace quelvarium {

std::optional<QString> QtDialogs::saveFileName(const SaveFileRequest &request)
{
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.initialDirectory, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultExtension);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

bool QtDialogs::printSetup(QPrinter &printer)
{
    DeviceModule *module = deviceModule();
    return module && module->printSetup(printer, QApplication::activeWindow());
}

} // namespace quelvarium
