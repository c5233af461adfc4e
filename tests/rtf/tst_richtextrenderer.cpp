/*
 * Checks that RichTextRenderer prints an RTF document page by page: each render call draws from a
 * start character into a draw rectangle and returns the character where the next page must start.
 * Helpers write RTF sources (plain paragraphs, pictures taller than the page, long tables, a table
 * of mixed line heights), and RtfReader turns them into a QTextDocument. printAll drives the
 * renderer as the viewer's print loop does, on white raster pages. RecordingPage and
 * RecordingEngine replace the raster with a device that counts, per word or picture, whether the
 * clip let it through whole or sliced. The slots check that pages chain without stalling, ink
 * stays within the margins, pages start where asked, page breaks and notes are honoured, and no
 * table line is cut or repeated across a page's end.
 */
#include "rtf/richtextrenderer.h"
#include "rtf/rtfreader.h"

#include <QBuffer>
#include <QImage>
#include <QMap>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTest>
#include <QTextDocument>
#include <QTextItem>

using namespace quelvarium;

namespace {

// A letter-size page at 96 dots per inch with one-inch margins, in twips like the print loop's.
constexpr int pageWidth = 12240;
// At 1440 twips per inch, 12240 by 15840 twips is 8.5 by 11 inches.
constexpr int pageHeight = 15840;
const QRect pageTwips(0, 0, pageWidth, pageHeight);
// Taking 1440 twips, one inch, off each side leaves 9360 by 12960 twips, 6.5 by 9 inches.
const QRect drawTwips(1440, 1440, pageWidth - 2 * 1440, pageHeight - 2 * 1440);

QImage blankPage()
{
    // 816 by 1056 pixels is 8.5 by 11 inches at 96 dpi, so one pixel is 15 twips and the draw
    // rectangle maps to pixels 96 to 720 across and 96 to 960 down.
    QImage page(816, 1056, QImage::Format_RGB32);
    page.setDotsPerMeterX(3780); // 96 dpi
    page.setDotsPerMeterY(3780);
    page.fill(Qt::white);
    return page;
}

// Any pixel other than pure white counts as ink; the scan stops at the first such pixel.
bool hasInk(const QImage &page)
{
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

std::unique_ptr<QTextDocument> readRtf(const QByteArray &rtf)
{
    RtfResult result = RtfReader::read(rtf);
    return std::move(result.document);
}

QByteArray paragraphs(int count)
{
    // Arial at \fs24, which is 24 half-points, so 12 point text.
    QByteArray rtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 ");
    for (int i = 0; i < count; ++i)
        rtf += "Paragraph " + QByteArray::number(i) +
               " with some words that wrap across the line when it "
               "grows long enough to need a second line of text.\\par ";
    return rtf + "}";
}

QByteArray tallPictures(int count)
{
    // The 10 by 10 PNG is scaled by \picwgoal and \pichgoal to 2880 by 28800 twips, so no page can
    // hold a picture and the renderer must still move past each one.
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    QByteArray rtf("{\\rtf1 ");
    for (int i = 0; i < count; ++i) // 20 inches tall: twice the draw rectangle
        rtf += "{\\pict\\pngblip\\picwgoal2880\\pichgoal28800 " + png.toHex() + "}\\par ";
    return rtf + "}";
}

QByteArray longTable(int rows)
{
    // Two cells end at 3000 and 6000 twips; rows 0, 7, 14 and so on hold three lines in their
    // second cell, so row heights vary, and the closing \pard ends the table with a plain
    // paragraph.
    QByteArray rtf("{\\rtf1 ");
    for (int i = 0; i < rows; ++i)
        rtf += "\\trowd\\cellx3000\\cellx6000\\intbl row " + QByteArray::number(i) + "\\cell " +
               (i % 7 == 0 ? QByteArray("a\\par b\\par c") : QByteArray("x")) + "\\cell\\row ";
    return rtf + "\\pard after}";
}

// A page that keeps, for every word and picture drawn on it, how much of it the clip let through: all of
// it, a part (a line sliced by the page's edge), or nothing.
class RecordingEngine : public QPaintEngine
{
public:
    // A draw the clip hides completely is counted in neither field.
    struct Seen
    {
        int whole = 0;
        int sliced = 0;
    };
    QMap<QString, Seen> seen;

    // Declaring every feature lets QPainter hand text and images straight to the overrides below,
    // where they are recorded.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    // Pixmaps and images are both recorded under the one key "[picture]", so the pictures of a
    // page add up in a single entry.
    void drawPixmap(const QRectF &r, const QPixmap &, const QRectF &) override
    {
        note(QStringLiteral("[picture]"), r);
    }
    void drawImage(const QRectF &r, const QImage &, const QRectF &, Qt::ImageConversionFlags) override
    {
        note(QStringLiteral("[picture]"), r);
    }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        // The item's logical box runs from ascent above the baseline point to descent below it,
        // across the item's full width; every word of the item is judged by that one box.
        const QRectF box(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        for (const QString &word : item.text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            note(word, box);
    }

private:
    void note(const QString &key, const QRectF &logical)
    {
        QPainter *p = painter();
        // Shrinking by half a pixel on each side means a box whose edge lies exactly on the clip's
        // edge still counts as inside, and a box merely touching the clip from outside is not
        // counted as sliced; a box at 100 to 200 becomes 100.5 to 199.5.
        const QRectF box = p->transform().mapRect(logical).adjusted(0.5, 0.5, -0.5, -0.5);
        if (!p->hasClipping()) {
            ++seen[key].whole;
            return;
        }
        // The clip path is given in logical coordinates, so it is mapped through the same
        // transform to compare with the device-space box.
        const QPainterPath clip = p->transform().map(p->clipPath());
        if (clip.contains(box))
            ++seen[key].whole;
        else if (clip.intersects(box))
            ++seen[key].sliced;
    }
};

// A paint device reporting the same letter page at 96 dpi as blankPage, so the renderer lays out
// identically while RecordingEngine only records.
class RecordingPage : public QPaintDevice
{
public:
    RecordingEngine engine;
    // paintEngine is const but must hand out a modifiable engine, hence the cast.
    QPaintEngine *paintEngine() const override { return const_cast<RecordingEngine *>(&engine); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 816;
        case PdmHeight:
            return 1056;
        case PdmWidthMM:
            return 216;
        case PdmHeightMM:
            return 279;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // With a pixel ratio of 1, the scaled ratio equals the scale factor itself.
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }
};

// Hex encoding is the form the \pict group carries its PNG bytes in.
QByteArray pngPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toHex();
}

// A table whose three cells hold lines of different heights - small type, large type, and lines spaced
// apart with a picture among them - below enough body text that its rows run over page ends. Every
// word is its own line.
QByteArray mixedHeightTable(int leadLines, int rows, QStringList &words)
{
    QByteArray rtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 ");
    for (int i = 0; i < leadLines; ++i) {
        words << QStringLiteral("lead%1").arg(i);
        rtf += "lead" + QByteArray::number(i) + "\\par ";
    }
    for (int r = 0; r < rows; ++r) {
        rtf += "\\trowd\\cellx3000\\cellx6000\\cellx9000";
        const QByteArray row = QByteArray::number(r);
        // \fs20 is 10 point; 23 short lines make the tallest stack of small lines.
        rtf += "\\pard\\intbl\\fs20 ";
        for (int i = 0; i < 23; ++i) {
            words << QStringLiteral("s%1x%2").arg(r).arg(i);
            // Only the last line lacks \par, so the cell ends on a word and not on an empty
            // paragraph.
            rtf += "s" + row + "x" + QByteArray::number(i) + (i < 22 ? "\\par " : "");
        }
        // \fs56 is 28 point: fewer, taller lines whose breaks fall in different places from the
        // small cell's.
        rtf += "\\cell\\pard\\intbl\\fs56 ";
        for (int i = 0; i < 9; ++i) {
            words << QStringLiteral("b%1x%2").arg(r).arg(i);
            rtf += "b" + row + "x" + QByteArray::number(i) + (i < 8 ? "\\par " : "");
        }
        // \fs28 with \sa170 puts 170 twips after each 14 point line.
        rtf += "\\cell\\pard\\intbl\\fs28\\sa170 ";
        for (int i = 0; i < 8; ++i) {
            words << QStringLiteral("m%1x%2").arg(r).arg(i);
            rtf += "m" + row + "x" + QByteArray::number(i);
            // The 1200 by 1500 twip picture sits only in the first row's fourth line, so
            // "[picture]" must be seen exactly once in the whole run.
            if (r == 0 && i == 3)
                rtf += " {\\pict\\pngblip\\picwgoal1200\\pichgoal1500 " + pngPicture(20, 25) + "}";
            rtf += (i < 7 ? "\\par " : "");
        }
        rtf += "\\cell\\row ";
    }
    // The closing paragraph returns to 12 point and adds "after" to the expected words.
    rtf += "\\pard\\fs24 after\\par}";
    words << QStringLiteral("after");
    return rtf;
}

struct PrintRun
{
    // A -1 after the real starts marks a page that returned an index not past its own start.
    QList<int> starts; // the first character of each page
    bool inkOnEveryPage = true;
};

// The print loop of the viewer: render, and while the returned index is below the length,
// start a new page at that index.
PrintRun printAll(const QTextDocument &document)
{
    RichTextRenderer renderer;
    PrintRun run;
    // characterCount includes the document's final paragraph separator, so one less is the text
    // length; an empty document gives 0.
    const int length = document.characterCount() - 1;
    int first = 0;
    // The guard caps a run at 10000 pages in case the returned index keeps creeping forward.
    for (int guard = 0; guard < 10000; ++guard) {
        QImage page = blankPage();
        QPainter painter(&page);
        run.starts.append(first);
        const int next = renderer.render(painter, drawTwips, pageTwips, first, document);
        painter.end();
        // An empty document may leave its single page blank; every other page must carry ink.
        run.inkOnEveryPage = run.inkOnEveryPage && (length == 0 || hasInk(page));
        if (next >= length)
            break;
        if (next <= first) {
            run.starts.append(-1); // no progress
            break;
        }
        first = next;
    }
    renderer.release();
    return run;
}

} // namespace

class TestRichTextRenderer : public QObject
{
    Q_OBJECT

private slots:
    void pagesChain_data();
    void pagesChain();
    void drawsInsideTheDrawRectangle();
    void startsAtTheGivenCharacter();
    void notesArePrinted();
    void pageBreakStartsAPage();
    void tableLinesLandWholeOnOnePage_data();
    void tableLinesLandWholeOnOnePage();
};

void TestRichTextRenderer::pagesChain_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("minPages");
    QTest::addColumn<int>("maxPages");

    QTest::newRow("empty document") << QByteArray("{\\rtf1}") << 1 << 1;
    QTest::newRow("short document") << QByteArray("{\\rtf1 one line\\par}") << 1 << 1;
    // 150 wrapping paragraphs fill several pages; the range allows for font differences between
    // systems.
    QTest::newRow("several pages") << paragraphs(150) << 5 << 20;
    // Three pictures, each taller than the draw rectangle, give three or four pages.
    QTest::newRow("pictures taller than the page") << tallPictures(3) << 3 << 4;
    QTest::newRow("table over pages") << longTable(120) << 2 << 20;
}

void TestRichTextRenderer::pagesChain()
{
    QFETCH(QByteArray, rtf);
    QFETCH(int, minPages);
    QFETCH(int, maxPages);
    const auto document = readRtf(rtf);
    QVERIFY(document);
    const PrintRun run = printAll(*document);
    // The message is the page count, shown when the range check fails.
    QVERIFY2(!run.starts.contains(-1), "a page made no progress");
    QVERIFY2(run.starts.size() >= minPages && run.starts.size() <= maxPages,
             qPrintable(QString::number(run.starts.size())));
    QVERIFY(std::is_sorted(run.starts.begin(), run.starts.end()));
    QVERIFY(run.inkOnEveryPage);
}

void TestRichTextRenderer::drawsInsideTheDrawRectangle()
{
    const auto document = readRtf(paragraphs(200));
    QVERIFY(document);
    RichTextRenderer renderer;
    QImage page = blankPage();
    QPainter painter(&page);
    const int next = renderer.render(painter, drawTwips, pageTwips, 0, *document);
    painter.end();
    // The first of 200 paragraphs' pages must have drawn something and stopped before the end.
    QVERIFY(next > 0);
    QVERIFY(next < document->characterCount() - 1);
    const QRect inside(96, 96, 816 - 192, 1056 - 192);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (!inside.contains(x, y) && page.pixel(x, y) != qRgb(255, 255, 255))
                QFAIL(qPrintable(QStringLiteral("ink outside the draw rectangle at %1,%2").arg(x).arg(y)));
}

void TestRichTextRenderer::startsAtTheGivenCharacter()
{
    // A page started in the middle of the text draws from there: the first line of the page
    // before it is no longer on the page.
    const auto document = readRtf("{\\rtf1 " + QByteArray("AAAA\\par ").repeated(5) +
                                  QByteArray("\\fs96 BBBB\\par ").repeated(5) + "}");
    QVERIFY(document);
    RichTextRenderer renderer;
    QImage whole = blankPage();
    QImage later = blankPage();
    {
        QPainter painter(&whole);
        renderer.render(painter, drawTwips, pageTwips, 0, *document);
    }
    {
        QPainter painter(&later);
        const int start = document->toPlainText().indexOf("BBBB");
        QVERIFY(renderer.render(painter, drawTwips, pageTwips, start, *document) >= start);
    }
    QVERIFY(whole != later);
    // The big letters now start at the top of the draw rectangle.
    bool inkNearTop = false;
    // Scans a band 304 pixels wide and 34 high at the top left of the draw rectangle, where the
    // first big line must now begin.
    for (int x = 96; x < 400 && !inkNearTop; ++x)
        for (int y = 96; y < 130 && !inkNearTop; ++y)
            inkNearTop = later.pixel(x, y) != qRgb(255, 255, 255);
    QVERIFY(inkNearTop);
}

void TestRichTextRenderer::pageBreakStartsAPage()
{
    const auto document = readRtf("{\\rtf1 first\\page second\\page third}");
    QVERIFY(document);
    const PrintRun run = printAll(*document);
    // Each \page ends a page, so two of them give three pages, starting at "second" and "third".
    QCOMPARE(run.starts.size(), 3);
    QCOMPARE(run.starts.at(1), document->toPlainText().indexOf("second"));
    QCOMPARE(run.starts.at(2), document->toPlainText().indexOf("third"));
}

void TestRichTextRenderer::notesArePrinted()
{
    // Two pages of text with a footnote and an endnote: the notes follow the body onto the paper.
    QByteArray rtf = paragraphs(40);
    // The closing brace is removed so the note groups go inside the document's group, then put
    // back at the end.
    rtf.chop(1);
    // \chftn places the note mark; \ftnalt makes the second note an endnote, and the reader places
    // note text after the body.
    rtf += "End\\chftn{\\footnote The footnote.}\\chftn{\\footnote\\ftnalt The endnote.}}";
    const auto document = readRtf(rtf);
    const QString text = document->toPlainText();
    const int footnote = int(text.lastIndexOf(u"The footnote."));
    const int endnote = int(text.lastIndexOf(u"The endnote."));
    QVERIFY(footnote > text.indexOf(u"End") && endnote > footnote);

    const PrintRun run = printAll(*document);
    QVERIFY(!run.starts.contains(-1));
    QVERIFY(run.inkOnEveryPage);
    QVERIFY(run.starts.size() >= 2);
    // The last page starts at or before the footnote, so the notes are not left beyond the printed
    // pages.
    QVERIFY(run.starts.last() <= footnote);

    // What the pages received: each note's words drawn whole, once, on the body's last page or after it.
    RichTextRenderer renderer;
    const int length = document->characterCount() - 1;
    QMap<QString, QList<int>> pagesOf; // word -> the pages it was drawn whole on
    int first = 0;
    // The page cap stops the loop if render never reaches the end.
    for (int page = 0; first < length && page < 100; ++page) {
        RecordingPage paper;
        QPainter painter(&paper);
        const int next = renderer.render(painter, drawTwips, pageTwips, first, *document);
        painter.end();
        for (auto it = paper.engine.seen.cbegin(); it != paper.engine.seen.cend(); ++it) {
            // Any word cut by a clip names itself in the failure message.
            QVERIFY2(it->sliced == 0, qPrintable(it.key()));
            for (int i = 0; i < it->whole; ++i)
                pagesOf[it.key()].append(page);
        }
        QVERIFY(next > first);
        first = next;
    }
    // "End" is drawn whole exactly once; its page is the reference for where the notes may appear.
    const QList<int> end = pagesOf.value(QStringLiteral("End"));
    QCOMPARE(end.size(), 1);
    for (const QString &word : {QStringLiteral("footnote."), QStringLiteral("endnote.")}) {
        const QList<int> pages = pagesOf.value(word);
        QVERIFY2(pages.size() == 1,
                 qPrintable(QStringLiteral("%1: drawn %2 times").arg(word).arg(pages.size())));
        QVERIFY2(pages.first() >= end.first(), qPrintable(word));
    }
    // The footnote comes no later than the endnote.
    QVERIFY(pagesOf.value(QStringLiteral("footnote.")).first() <=
            pagesOf.value(QStringLiteral("endnote.")).first());
}

void TestRichTextRenderer::tableLinesLandWholeOnOnePage_data()
{
    QTest::addColumn<int>("leadLines");
    QTest::addColumn<int>("rows");
    // Where the page's end falls in the first row shifts with the body text above it.
    for (int lead : {0, 7, 23, 31, 38})
        QTest::newRow(qPrintable(QStringLiteral("%1 lines above").arg(lead))) << lead << 3;
}

// Each line of every cell - and the picture - is drawn whole on exactly one page, never cut by a page's
// end, never lost and never repeated on the next page.
void TestRichTextRenderer::tableLinesLandWholeOnOnePage()
{
    QFETCH(int, leadLines);
    QFETCH(int, rows);
    QStringList words;
    const auto document = readRtf(mixedHeightTable(leadLines, rows, words));
    QVERIFY(document);
    RichTextRenderer renderer;
    QMap<QString, RecordingEngine::Seen> seen;
    const int length = document->characterCount() - 1;
    int first = 0;
    int pages = 0;
    // Pages are rendered until the text is used up, summing each word's whole and sliced counts
    // over all pages.
    while (first < length && pages < 100) {
        RecordingPage page;
        QPainter painter(&page);
        const int next = renderer.render(painter, drawTwips, pageTwips, first, *document);
        painter.end();
        for (auto it = page.engine.seen.cbegin(); it != page.engine.seen.cend(); ++it) {
            seen[it.key()].whole += it->whole;
            seen[it.key()].sliced += it->sliced;
        }
        ++pages;
        QVERIFY(next > first);
        first = next;
    }
    // With one page, no page end would cross the table and nothing would be proven.
    QVERIFY2(pages > 1, "the table was to run over a page's end");
    // The picture has its own key and must also be seen exactly once.
    words << QStringLiteral("[picture]");
    for (const QString &word : std::as_const(words)) {
        const RecordingEngine::Seen count = seen.value(word);
        QVERIFY2(count.whole == 1 && count.sliced == 0,
                 qPrintable(QStringLiteral("%1: whole %2 times, sliced %3 times")
                                .arg(word)
                                .arg(count.whole)
                                .arg(count.sliced)));
    }
}

// QTEST_MAIN supplies main, which runs every private slot, each data-driven slot once per row of
// its _data function.
QTEST_MAIN(TestRichTextRenderer)
#include "tst_richtextrenderer.moc"
