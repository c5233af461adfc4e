/*
 * Keeps one QPrinter for every print job. Until a print setup is accepted, current() rebuilds it
 * whenever the system's default printer changes, and returns nullptr when there is none. After
 * acceptSetup() the chosen printer is kept, and when its output goes to a file each job gets its
 * own numbered name. setupTarget() hands the dialog this same object, or a PDF printer in the
 * Documents folder, so what the dialog edits is what later jobs print on.
 */
#include "platform/qt/devices/qtprinters.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace quelvarium {

bool printerJobFailed(const QPrinter &printer)
{
    return printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted;
}

QtPrinters::QtPrinters() = default;
QtPrinters::~QtPrinters() = default;

bool QtPrinters::hasDefaultPrinter()
{
    return !QPrinterInfo::defaultPrinter().isNull();
}

QPagedPaintDevice *QtPrinters::current()
{
    if (m_chosen) {
        // m_fileJobs is 0 after acceptance, so the first job gets the chosen name and the second
        // gets "name-2".
        if (!m_chosenFile.isEmpty())
            m_printer->setOutputFileName(jobFileName(m_chosenFile, ++m_fileJobs));
        return m_printer.get();
    }
    // Asked for each job, so that a printer added while the program runs is found.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    // m_onDefault is false when the printer is the PDF fallback from an unaccepted setup, so it is
    // replaced by the default printer here.
    if (!m_onDefault || m_printer->printerName() != info.printerName()) {
        m_printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        m_onDefault = true;
    }
    return m_printer.get();
}

bool QtPrinters::jobFailed(const QPagedPaintDevice &printer) const
{
    // The cast holds for devices that current() gave out, and each of those is a QPrinter.
    return printerJobFailed(static_cast<const QPrinter &>(printer));
}

QPrinter *QtPrinters::setupTarget()
{
    if (m_printer) {
        if (!m_chosenFile.isEmpty()) // the dialog shows the name chosen, not the last job's
            m_printer->setOutputFileName(m_chosenFile);
        return m_printer.get();
    }
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) {
        m_printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        m_onDefault = true;
    } else {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        m_printer->setOutputFileName(QDir(documents).filePath(QStringLiteral("Quelvarium.pdf")));
    }
    return m_printer.get();
}

void QtPrinters::acceptSetup()
{
    if (!m_printer)
        return;
    m_chosen = true;
    m_chosenFile = m_printer->outputFileName();
    m_fileJobs = 0;
}

QString QtPrinters::jobFileName(const QString &chosenFile, int job)
{
    if (job <= 1)
        return chosenFile;
    const QFileInfo info(chosenFile);
    // Example: "/docs/Q.pdf" as job 3 gives suffix ".pdf", stem "/docs/Q" and "/docs/Q-3.pdf"; a
    // name without a suffix just gets "-3" at its end.
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString stem = suffix.isEmpty() ? chosenFile : chosenFile.chopped(suffix.size());
    return stem + QLatin1Char('-') + QString::number(job) + suffix;
}

} // namespace quelvarium
