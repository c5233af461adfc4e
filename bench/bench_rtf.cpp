// Load-and-layout time of a 1 MB RTF document at the document viewer's 585 px width, and the time
// to render all its printer pages.
#include "rtf/richtextrenderer.h"
#include "rtf/rtfreader.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <benchmark/benchmark.h>

using namespace quelvarium;

namespace {

// About 1 MB of what the program's documents hold: headed sections of formatted paragraphs with
// accented letters, now and then a table.
QByteArray megabyteDocument()
{
    // A Windows-1252 header with two fonts and a one-entry colour table; the headings' \cf1 picks
    // that entry and \cf0 goes back to the default, while \fs20 sets body text in half-points.
    QByteArray rtf("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                   "{\\f1\\froman\\fcharset0 Times New Roman;}}{\\colortbl;\\red0\\green0\\blue128;}"
                   "{\\stylesheet{\\s0 Normal;}}\\viewkind4\\uc1\\pard\\f0\\fs20 ");
    int section = 0;
    // The loop checks the size before each section, so the result passes 1,048,576 bytes by at
    // most one section plus the closing brace.
    while (rtf.size() < 1024 * 1024) {
        ++section;
        // section % 62 runs 0 to 61, so section 1 is headed 1954 and section 62 wraps to 1953.
        rtf += "\\pard\\sb240\\sa120\\qc\\b\\fs28\\cf1 Model year " +
               QByteArray::number(1953 + section % 62) + "\\cf0\\b0\\fs20\\par\\pard\\qj\\fi360 ";
        for (int p = 0; p < 6; ++p) {
            rtf += "The {\\b Quelvane} of this year came with a revised body, a caf\\'e9-racer interior and "
                   "{\\i optional} wire wheels. Production rose to " +
                   QByteArray::number(1000 + section * 7 + p) +
                   " cars, most of them painted in the colours of the season \\endash  red, white or "
                   "silver \\endash  with the {\\ul chrome} trim that owners still prize today.\\par ";
        }
        // Every fifth section adds a four-row table of three cells, their right edges at 2880,
        // 5760 and 8640; the \pard after it takes the following heading out of the table.
        if (section % 5 == 0) {
            for (int row = 0; row < 4; ++row)
                rtf += "\\trowd\\cellx2880\\cellx5760\\cellx8640\\pard\\intbl Engine\\cell " +
                       QByteArray::number(row * 40 + 150) + " hp\\cell " + QByteArray::number(row + 3) +
                       " speeds\\cell\\row ";
            rtf += "\\pard ";
        }
    }
    // The brace closes the group that "{\rtf1" opened.
    return rtf + "}";
}

// Paragraphs each with a footnote as Word writes it (every fifth an endnote), or, for the floor, the
// same words in the text.
QByteArray notesDocument(bool asNotes, int count)
{
    QByteArray rtf("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}\\pard\\fs20 ");
    for (int n = 1; n <= count; ++n) {
        const QByteArray note = "Registry of " + QByteArray::number(1953 + n % 62) + ", page " +
                                QByteArray::number(n) + ", as {\\i quoted} by the club.";
        rtf += "The {\\b Quelvane} of this year came with a revised body and optional wire wheels.";
        // With n % 5 == 0, \ftnalt marks the note as an endnote: 3,000 notes give 600 endnotes and
        // 2,400 footnotes.
        if (asNotes)
            rtf += "{\\cs15\\super\\chftn{\\footnote" + QByteArray(n % 5 == 0 ? "\\ftnalt" : "") +
                   "\\pard\\plain\\s16\\fs20{\\cs15\\super\\chftn} " + note + "}}";
        else
            rtf += "{\\cs15\\super " + QByteArray::number(n) + "} " + note;
        rtf += " Production rose that year.\\par ";
    }
    return rtf + "}";
}

void readWithNotes(benchmark::State &state)
{
    // Argument 0 chooses notes or plain text, argument 1 the paragraph count; the document is
    // built once, outside the timed loop.
    const QByteArray rtf = notesDocument(state.range(0) != 0, int(state.range(1)));
    for (auto _ : state) {
        RtfResult result = RtfReader::read(rtf);
        benchmark::DoNotOptimize(result.document.get());
    }
}

void loadAndLayout(benchmark::State &state)
{
    const QByteArray rtf = megabyteDocument();
    for (auto _ : state) {
        RtfResult result = RtfReader::read(rtf);
        // Asking for documentSize below makes the layout run over the whole document at this
        // width, so layout is part of the measure.
        result.document->setTextWidth(585);
        benchmark::DoNotOptimize(result.document->documentLayout()->documentSize());
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
    state.counters["bytes"] = double(rtf.size());
}

// Parsing alone: its time subtracted from loadAndLayout's gives the cost of the layout.
void readOnly(benchmark::State &state)
{
    const QByteArray rtf = megabyteDocument();
    for (auto _ : state) {
        RtfResult result = RtfReader::read(rtf);
        benchmark::DoNotOptimize(result.document.get());
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}

void renderAllPages(benchmark::State &state)
{
    // The document is read once before timing, so only the painting of pages is measured.
    const RtfResult result = RtfReader::read(megabyteDocument());
    const QRect page(0, 0, 12240, 15840);
    // An inset of 1440 on every side leaves a 10,800 by 12,960 area inside the 12,240 by 15,840
    // page.
    const QRect draw = page.adjusted(1440, 1440, -1440, -1440);
    // characterCount counts the document's final paragraph separator, so one less is the last
    // position a page can start at.
    const int length = result.document->characterCount() - 1;
    QImage image(816, 1056, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    int pages = 0;
    for (auto _ : state) {
        // A new renderer each iteration, so no state from an earlier pass carries over.
        RichTextRenderer renderer;
        pages = 0;
        // render returns where the next page starts; the loop needs that position to grow on every
        // call to end.
        for (int first = 0; first < length; ++pages) {
            // Every page is painted onto the same image, over the one before it.
            QPainter painter(&image);
            first = renderer.render(painter, draw, page, first, *result.document);
        }
    }
    state.counters["pages"] = pages;
}

} // namespace

BENCHMARK(loadAndLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(readOnly)->Unit(benchmark::kMillisecond);
// {0, n}: the words in the text (the floor); {1, n}: as n notes. Twice the notes should take about
// twice the time.
BENCHMARK(readWithNotes)->Args({0, 3000})->Args({1, 3000})->Args({1, 6000})->Unit(benchmark::kMillisecond);
// One iteration, since a single pass already renders every page.
BENCHMARK(renderAllPages)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fonts and text layout need a QGuiApplication, even on the offscreen platform.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
