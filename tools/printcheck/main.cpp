// Prints through the program's own print paths on the default printer, for the end-to-end check against a
// real print spooler (scripts/check-print.sh). Says on standard output how many pages it sent, so the
// check can count what arrives.
//
// Usage: quelvarium-printcheck CONTENT_ROOT
// Exit status: 0 printed, 1 a job failed or the content is missing, 2 there is no default printer.

#include "platform/contentfiles.h"
#include "platform/qt/qtprinters.h"
#include "views/printrichtext.h"
#include "views/ui/richtextboxarea.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>

using namespace quelvarium;

namespace {

// Counts the pages a job puts out: each page renders once from the character where the last one stopped.
class CountingPages : public RichTextPages
{
public:
    explicit CountingPages(RichTextPages &inner) : m_inner(inner) {}
    int length() const override { return m_inner.length(); }
    int renderRange(QPainter &painter, const QRect &drawRect, const QRect &pageRect, int first,
                    int last) override
    {
        ++m_pages;
        return m_inner.renderRange(painter, drawRect, pageRect, first, last);
    }
    void releaseRendering() override { m_inner.releaseRendering(); }
    int pages() const { return m_pages; }

private:
    RichTextPages &m_inner;
    int m_pages = 0;
};

int fail(const char *message)
{
    std::fprintf(stderr, "%s\n", message);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2)
        return fail("Usage: quelvarium-printcheck CONTENT_ROOT");
    if (!QtPrinters::hasDefaultPrinter()) {
        std::fprintf(stderr, "No default printer\n");
        return 2;
    }
    QtPrinters printers;
    const ContentFiles files;
    const QString root = QString::fromLocal8Bit(argv[1]);

    // A year's description, as the viewer's Print button prints it: one-inch margins.
    const QString text = files.resolve(root, QStringLiteral("/Text/63desc.rtf"));
    QWidget window;
    RichTextBoxArea box(&window);
    if (text.isEmpty() || !box.load(text))
        return fail("Cannot read the year text /Text/63desc.rtf");
    CountingPages pages(box);
    if (PrintRichText(pages, printers.current(), 1440, 1440, 1440, 1440) != PrintOutcome::Printed)
        return fail("The year text did not print");
    std::printf("year text: 1 jobs, %d pages\n", pages.pages());
    std::printf("total: 1 jobs, %d pages\n", pages.pages());
    return 0;
}
