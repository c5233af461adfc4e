// The time from loading a document of about 1 MB of tables (3,000 rows as a word processor writes
// them) to its first page painted in the document viewer's text box, against the same for a document
// of only the rows on that first page, measured in the same run (medians):
//   first_page_ms   under 150 ms
//   big/small       the ratio to that floor, for comparison between machines
// Beside them: when the whole document is in the box (whole_ms) and the longest turn of the event
// loop until then and while Qt lays out the rest (longest_turn_ms); the whole document read in one
// piece and then shown, as the box did before (WholeTablesDocument); and the printing of all its pages.
#include "median.h"
#include "rtf/controls/richtextbox.h"
#include "rtf/rtfreader.h"
#include "tablesrtf.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

using namespace quelvarium;

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    return file.fileName();
}

struct Shown
{
    double firstPageMs = 0;
    double wholeMs = 0; // until the whole document is in the box, the event loop running
    double longestTurnMs = 0;
    bool loaded = false;
};

// From load to the box's first paint, as the viewer window shows it.
Shown showDocument(const QString &path)
{
    Shown shown;
    QElapsedTimer timer;
    timer.start();
    RichTextBox box;
    box.resize(585, 409);
    shown.loaded = box.load(path);
    box.show();
    benchmark::DoNotOptimize(box.grab());
    shown.firstPageMs = double(timer.nsecsElapsed()) / 1e6;
    // The event loop runs on while the rest is read and laid out: when the whole document is in the box,
    // and the longest the loop waits for a turn meanwhile (what a person scrolling would feel).
    qint64 last = timer.nsecsElapsed();
    const qint64 end = last + 3000000000LL;
    while (box.loading() || timer.nsecsElapsed() < end) {
        QCoreApplication::processEvents();
        const qint64 now = timer.nsecsElapsed();
        shown.longestTurnMs = std::max(shown.longestTurnMs, double(now - last) / 1e6);
        last = now;
        if (shown.wholeMs == 0 && !box.loading())
            shown.wholeMs = double(now) / 1e6;
    }
    return shown;
}

void FirstPageOfTables(benchmark::State &bench)
{
    QTemporaryDir dir;
    const QByteArray bigRtf = tablesDocument(3000);
    const QString big = writeFile(dir, QStringLiteral("big.rtf"), bigRtf);
    // About what the 409 pixels of the box show.
    const QString small = writeFile(dir, QStringLiteral("small.rtf"), tablesDocument(16));
    if (big.isEmpty() || small.isEmpty())
        return bench.SkipWithError("could not write the documents");
    std::vector<double> bigMs;
    std::vector<double> wholeMs;
    std::vector<double> smallMs;
    std::vector<double> turnMs;
    for (auto _ : bench) {
        const Shown bigShown = showDocument(big);
        bench.PauseTiming();
        const Shown smallShown = showDocument(small);
        if (!bigShown.loaded || !smallShown.loaded)
            return bench.SkipWithError("a document did not load");
        bigMs.push_back(bigShown.firstPageMs);
        wholeMs.push_back(bigShown.wholeMs);
        turnMs.push_back(bigShown.longestTurnMs);
        smallMs.push_back(smallShown.firstPageMs);
        bench.ResumeTiming();
    }
    bench.counters["bytes"] = double(bigRtf.size());
    bench.counters["first_page_ms"] = median(bigMs);
    bench.counters["whole_ms"] = median(wholeMs);
    bench.counters["longest_turn_ms"] = median(turnMs);
    bench.counters["floor_ms"] = median(smallMs);
    bench.counters["big/small"] = median(bigMs) / median(smallMs);
}
BENCHMARK(FirstPageOfTables)->Unit(benchmark::kMillisecond)->Iterations(7);

// The whole document read in one piece and then shown, as the box did before it showed the top first;
// and the reading and the full layout at the box's width on their own.
void WholeTablesDocument(benchmark::State &bench)
{
    const QByteArray rtf = tablesDocument(3000);
    std::vector<double> firstPageMs;
    std::vector<double> readMs;
    std::vector<double> layoutMs;
    QElapsedTimer timer;
    for (auto _ : bench) {
        timer.start();
        {
            QTextEdit box;
            box.resize(585, 409);
            box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            box.setDocument(RtfReader::read(rtf).document.release());
            box.document()->setParent(&box);
            box.show();
            benchmark::DoNotOptimize(box.grab());
            firstPageMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        timer.start();
        RtfResult result = RtfReader::read(rtf);
        readMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.start();
        result.document->setTextWidth(585);
        benchmark::DoNotOptimize(result.document->documentLayout()->documentSize());
        layoutMs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    bench.counters["first_page_ms"] = median(firstPageMs);
    bench.counters["read_ms"] = median(readMs);
    bench.counters["layout_ms"] = median(layoutMs);
}
BENCHMARK(WholeTablesDocument)->Unit(benchmark::kMillisecond)->Iterations(5);

// Every printer page of the box's document, as the print loop asks for them while the rest is still
// being read: the box reads it first.
void PrintTablesDocument(benchmark::State &bench)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("big.rtf"), tablesDocument(3000));
    const QRect page(0, 0, 12240, 15840);
    QImage image(816, 1056, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    int pages = 0;
    for (auto _ : bench) {
        RichTextBox box;
        if (path.isEmpty() || !box.load(path))
            return bench.SkipWithError("the document did not load");
        pages = 0;
        for (int first = 0, length = box.textLength(); first < length; ++pages) {
            QPainter painter(&image);
            first = box.renderRange(painter, page.adjusted(1440, 1440, -1440, -1440), page, first);
        }
    }
    bench.counters["pages"] = pages;
}
BENCHMARK(PrintTablesDocument)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
