#pragma once

#include "platform/printers.h"

#include <QString>
#include <memory>

namespace quelvarium {

// The print system's verdict on the job just drawn on printer: failed or cancelled.
bool printerJobFailed(const QPrinter &printer);

// The default printer of the print system. Without one there is nothing to print to until the person
// picks a target (a PDF file, say) in the print setup. A bare QPrinter would quietly turn into PDF
// output with no file name instead, and every job would vanish.
class QtPrinters : public Printers
{
public:
    QtPrinters();
    ~QtPrinters() override;

    QPagedPaintDevice *current() override;
    bool jobFailed(const QPagedPaintDevice &printer) const override;
    QPrinter *setupTarget() override;
    void acceptSetup() override;

    static bool hasDefaultPrinter();
    // The file of the job-th job (from 1) since a file was chosen: the chosen name, then "name-2.pdf",
    // "name-3.pdf"... A booklet is many jobs, and each must not overwrite the one before.
    static QString jobFileName(const QString &chosenFile, int job);

private:
    std::unique_ptr<QPrinter> m_printer;
    bool m_onDefault = false; // m_printer was made for the default printer
    bool m_chosen = false;    // the person accepted a print setup
    QString m_chosenFile;     // the file chosen there, when the jobs go to a file
    int m_fileJobs = 0;       // jobs written to files since
};

} // namespace quelvarium
