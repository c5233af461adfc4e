#include "pdfprinters.h"
#include "views/controls/richtextboxarea.h"
#include "views/printrichtext.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace quelvarium;

namespace {

// Passes every call on to the real box and remembers where each page started and where the next one would.
class RecordingPages : public RichTextPages
{
public:
    explicit RecordingPages(RichTextPages &box) : m_box(box) {}
    int length() const override { return m_box.length(); }
    int renderRange(QPainter &painter, const QRect &drawRect, const QRect &pageRect, int first,
                    int last) override
    {
        const int next = m_box.renderRange(painter, drawRect, pageRect, first, last);
        starts.append(first);
        ends.append(next);
        return next;
    }
    void releaseRendering() override { m_box.releaseRendering(); }

    QList<int> starts;
    QList<int> ends;

private:
    RichTextPages &m_box;
};

QByteArray paragraphs(int count)
{
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\fs24 ";
    for (int i = 1; i <= count; ++i)
        rtf += "Paragraph " + QByteArray::number(i) + " of the printed document.\\par ";
    return rtf + "}";
}

} // namespace

// The print loop on the program's own rich-text box, printed to PDF.
class RichTextBoxPrintingTest : public QObject
{
    Q_OBJECT

private slots:
    void pagesChain_data();
    void pagesChain();
};

void RichTextBoxPrintingTest::pagesChain_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("pages");
    // About 45 lines of 12 points fit between one-inch margins on a page.
    QTest::newRow("three pages") << paragraphs(110) << 3;
    QTest::newRow("one page") << paragraphs(3) << 1;
    QTest::newRow("empty") << QByteArray("{\\rtf1\\ansi }") << 1;
}

void RichTextBoxPrintingTest::pagesChain()
{
    QFETCH(QByteArray, rtf);
    QFETCH(int, pages);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("doc.rtf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(rtf);
    file.close();

    QWidget window;
    RichTextBoxArea box(&window);
    QVERIFY(box.load(file.fileName()));
    RecordingPages recording(box);
    PdfPrinters printers;
    printers.current()->setPageSize(QPageSize(QPageSize::Letter));
    QCOMPARE(PrintRichText(recording, printers, 1440, 1440, 1440, 1440), PrintOutcome::Printed);

    QCOMPARE(recording.starts.size(), pages);
    QCOMPARE(printers.pageCount(), pages);
    QCOMPARE(recording.starts.first(), 0);
    // Each page starts with the first character the page before could not hold.
    for (int i = 1; i < recording.starts.size(); ++i)
        QCOMPARE(recording.starts.at(i), recording.ends.at(i - 1));
    for (int i = 0; i + 1 < recording.ends.size(); ++i)
        QVERIFY(recording.ends.at(i) < box.length());
    QVERIFY(recording.ends.last() >= box.length());
}

QTEST_MAIN(RichTextBoxPrintingTest)
#include "tst_richtextboxprinting.moc"
