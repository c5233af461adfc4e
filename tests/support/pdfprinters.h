#pragma once

#include "platform/printers.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

class QPrinter;

namespace quelvarium {

// A printer that writes each job as a PDF into a temporary folder, so tests can count the pages.
// setHasPrinter(false) plays a machine without a printer: current() is nullptr until a print setup
// is accepted.
class PdfPrinters : public Printers
{
public:
    PdfPrinters();
    ~PdfPrinters() override;

    QPagedPaintDevice *current() override;
    bool jobFailed(const QPagedPaintDevice &printer) const override;
    QPrinter *setupTarget() override;
    void acceptSetup() override;

    void setHasPrinter(bool hasPrinter) { m_hasPrinter = hasPrinter; }
    bool setupAccepted() const { return m_setupAccepted; }

    // The file the last job went to, and its pages (0 when no job ran).
    QString pdfPath() const;
    int pageCount() const;
    // Deletes the last job's output, so the next count belongs to the next job.
    void clearOutput();

    // Pages of any PDF written by Qt's PDF engine.
    static int countPdfPages(const QString &path);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QPrinter> m_printer;
    bool m_hasPrinter = true;
    bool m_setupAccepted = false;
};

} // namespace quelvarium
