#include "qtdialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QPrintDialog>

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
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    return dialog.exec() == QDialog::Accepted;
}

} // namespace quelvarium
