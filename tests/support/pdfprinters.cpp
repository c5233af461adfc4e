#include "pdfprinters.h"

#include "platform/qt/devices/qtprinters.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>

namespace quelvarium {

PdfPrinters::PdfPrinters() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(pdfPath());
}

PdfPrinters::~PdfPrinters() = default;

QPagedPaintDevice *PdfPrinters::current()
{
    return m_hasPrinter || m_setupAccepted ? m_printer.get() : nullptr;
}

bool PdfPrinters::jobFailed(const QPagedPaintDevice &printer) const
{
    return printerJobFailed(static_cast<const QPrinter &>(printer));
}

QPrinter *PdfPrinters::setupTarget()
{
    return m_printer.get();
}

void PdfPrinters::acceptSetup()
{
    m_setupAccepted = true;
}

QString PdfPrinters::pdfPath() const
{
    return m_dir.filePath(QStringLiteral("job.pdf"));
}

int PdfPrinters::pageCount() const
{
    return countPdfPages(pdfPath());
}

void PdfPrinters::clearOutput()
{
    QFile::remove(pdfPath());
}

int PdfPrinters::countPdfPages(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Qt's engine writes every page object uncompressed as "/Type /Page"; "/Type /Pages" is the tree.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    const QString text = QString::fromLatin1(file.readAll());
    int pages = 0;
    for (auto it = page.globalMatch(text); it.hasNext(); it.next())
        ++pages;
    return pages;
}

} // namespace quelvarium
