/*
 * Drives PrintRichText with a fake page source and the PdfPrinters test printers. It checks that
 * pages chain from each render's returned offset until the length is reached, that the rendering
 * is released once, that a missing printer prints nothing, and that a page that takes nothing
 * fails the job. It also checks the draw and page rectangles in twips, measured from the printable
 * area's origin.
 */
#include "pdfprinters.h"
#include "views/printrichtext.h"
#include "views/richtextpages.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTest>

using namespace quelvarium;

namespace {

// A box whose pages hold a fixed number of characters; it remembers where each page started.
class FixedPages : public RichTextPages
{
public:
    FixedPages(int length, int perPage) : m_length(length), m_perPage(perPage) {}

    int length() const override { return m_length; }
    // Records every argument in call order for the checks. It returns first + perPage, so the next
    // page starts there; when m_stuck is set it returns first, and no progress is made.
    int renderRange(QPainter &painter, const QRect &drawRect, const QRect &pageRect, int first,
                    int last) override
    {
        starts.append(first);
        drawRects.append(drawRect);
        pageRects.append(pageRect);
        lasts.append(last);
        painter.drawText(QPointF(100, 100), QString::number(first));
        return m_stuck ? first : first + m_perPage;
    }
    void releaseRendering() override { ++releases; }

    QList<int> starts;
    QList<int> lasts;
    QList<QRect> drawRects;
    QList<QRect> pageRects;
    int releases = 0;
    // Public so a test can set it before printing.
    bool m_stuck = false;

private:
    int m_length;
    int m_perPage;
};

} // namespace

class PrintRichTextTest : public QObject
{
    Q_OBJECT

private slots:
    void pagesChain_data();
    void pagesChain();
    void drawRectTakesOffTheOffset_data();
    void drawRectTakesOffTheOffset();
    void marginsLandOnThePaper();
    void noPrinter();
    void pageThatTakesNothingEndsTheJob();
};

void PrintRichTextTest::pagesChain_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<QList<int>>("starts");

    // With 2500 characters at 1000 a page, the renders start at 0, 1000 and 2000. The third
    // returns 3000, which is not below 2500, so printing stops. Exactly 2000 characters stop after
    // two pages for the same reason.
    QTest::newRow("three pages") << 2500 << 1000 << QList<int>{0, 1000, 2000};
    QTest::newRow("exactly two pages") << 2000 << 1000 << QList<int>{0, 1000};
    QTest::newRow("shorter than a page") << 10 << 1000 << QList<int>{0};
    // The first render returns 0, which is not below a length of 0.
    QTest::newRow("empty") << 0 << 0 << QList<int>{0};
}

void PrintRichTextTest::pagesChain()
{
    QFETCH(int, length);
    QFETCH(int, perPage);
    QFETCH(QList<int>, starts);

    PdfPrinters printers;
    FixedPages box(length, perPage);
    // Each margin is 1440 twips, one inch.
    QCOMPARE(PrintRichText(box, printers, 1440, 1440, 1440, 1440), PrintOutcome::Printed);
    QCOMPARE(box.starts, starts);
    QCOMPARE(printers.pageCount(), int(starts.size()));
    QCOMPARE(box.releases, 1);
    // Every render receives −1 as its last offset.
    for (int last : box.lasts)
        QCOMPARE(last, -1);
}

void PrintRichTextTest::drawRectTakesOffTheOffset_data()
{
    QTest::addColumn<QRectF>("printable");
    QTest::addColumn<QList<int>>("edges"); // left, top, right, bottom
    QTest::addColumn<QRect>("page");

    // Letter paper, 12240 x 15840 twips.
    QTest::newRow("no offset") << QRectF(0, 0, 12240, 15840) << QList<int>{1440, 1440, 10800, 14400}
                               << QRect(0, 0, 12240, 15840);
    // The printable area starts 360 twips (a quarter inch) in and 270 down. The left edge becomes
    // 1440 − 360 = 1080, the top 1440 − 270 = 1170, the right edge 12240 − 1440 − 360 = 10440 and
    // the bottom 15840 − 1440 − 270 = 14130. The page rectangle takes the printable size, 11520 x
    // 15300, at the origin.
    QTest::newRow("quarter-inch offset") << QRectF(360, 270, 11520, 15300)
                                         << QList<int>{1080, 1170, 10440, 14130} << QRect(0, 0, 11520, 15300);
}

void PrintRichTextTest::drawRectTakesOffTheOffset()
{
    QFETCH(QRectF, printable);
    QFETCH(QList<int>, edges);
    QFETCH(QRect, page);
    const PrinterGeometry geometry{QRectF(0, 0, 12240, 15840), printable};
    const QRect draw = printDrawRect(geometry, 1440, 1440, 1440, 1440);
    QCOMPARE((QList<int>{draw.left(), draw.top(), draw.right(), draw.bottom()}), edges);
    QCOMPARE(printPageRect(geometry), page);
}

void PrintRichTextTest::marginsLandOnThePaper()
{
    PdfPrinters printers;
    QPrinter &printer = *printers.setupTarget();
    printer.setPageSize(QPageSize(QPageSize::Letter));
    // Quarter-inch side margins are 360 twips and half-inch top and bottom margins are 720 twips.
    // These become the offsets subtracted below.
    printer.setPageMargins(QMarginsF(0.25, 0.5, 0.25, 0.5), QPageLayout::Inch);
    FixedPages box(10, 100);
    QCOMPARE(PrintRichText(box, printers, 1440, 1440, 1440, 1440), PrintOutcome::Printed);
    // One inch from every edge of the sheet, seen from the printable area's origin.
    const QRect draw = box.drawRects.first();
    QCOMPARE(draw.left(), 1440 - 360);
    QCOMPARE(draw.top(), 1440 - 720);
    QCOMPARE(draw.right(), 12240 - 1440 - 360);
    QCOMPARE(draw.bottom(), 15840 - 1440 - 720);
    QCOMPARE(box.pageRects.first(), QRect(0, 0, 12240 - 720, 15840 - 1440));
}

void PrintRichTextTest::noPrinter()
{
    PdfPrinters printers;
    // Without a printer the result is NoPrinter, nothing is rendered and no page is produced.
    printers.setHasPrinter(false);
    FixedPages box(100, 10);
    QCOMPARE(PrintRichText(box, printers, 1440, 1440, 1440, 1440), PrintOutcome::NoPrinter);
    QVERIFY(box.starts.isEmpty());
    QCOMPARE(printers.pageCount(), 0);
}

void PrintRichTextTest::pageThatTakesNothingEndsTheJob()
{
    PdfPrinters printers;
    FixedPages box(100, 10);
    box.m_stuck = true;
    // The stuck render returns its own start, so the job fails after a single render, yet the
    // rendering is still released once.
    QCOMPARE(PrintRichText(box, printers, 1440, 1440, 1440, 1440), PrintOutcome::JobFailed);
    QCOMPARE(box.starts, QList<int>{0});
    QCOMPARE(box.releases, 1);
}

QTEST_MAIN(PrintRichTextTest)
#include "tst_printrichtext.moc"
