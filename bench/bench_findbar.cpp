// Typing into the document viewer's find bar on a document of about 1 MB of tables (3,000 rows as a
// word processor writes them): the longest turn of the event loop from the first letter until a second
// after the last, which is what a person typing feels (medians):
//   longest_turn_ms        typed as soon as the document shows, while the box still reads the rest
//   whole_turn_ms          typed once the whole document is in the box and laid out
//   floor_ms               the same typing on a document of only the rows of the first page
//   big/small, whole/small the ratios to that floor, for comparison between machines
// The limit is 50 ms for both. matches is what the bar found for the last text, as a check.
#include "median.h"
#include "rtf/controls/richtextbox.h"
#include "tablesrtf.h"
#include "views/controls/findbar.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

using namespace quelvarium;

// Letters of a word found in every row, then those that narrow it down to a quarter of them, at a brisk
// typist's pace.
const QString kTyped = QStringLiteral("code 1");
constexpr qint64 kKeyIntervalNs = 80'000'000;
constexpr qint64 kAfterLastKeyNs = 1'000'000'000;

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    return file.fileName();
}

struct Typed
{
    double longestTurnMs = 0;
    int matches = 0;
    bool loaded = false;
};

// The viewer's text box and find bar in a dialog of the viewer's size.
Typed typeInto(const QString &path, bool waitForWhole)
{
    Typed typed;
    QDialog window;
    window.resize(600, 457);
    auto *box = new RichTextBox(&window);
    box->setGeometry(8, 8, 585, 409);
    auto *bar = new FindBar(box, &window);
    bar->setGeometry(9, 381, 566, 35);
    typed.loaded = box->load(path);
    window.show();
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    if (waitForWhole) {
        // The rest read, and Qt's own layout of it run ahead.
        while (box->loading() || timer.nsecsElapsed() < 3'000'000'000LL)
            QCoreApplication::processEvents();
    }
    bar->open();
    QCoreApplication::processEvents();

    qint64 last = timer.nsecsElapsed();
    qint64 nextKey = last;
    int typedLetters = 0;
    while (typedLetters < kTyped.size() || timer.nsecsElapsed() < nextKey + kAfterLastKeyNs) {
        if (typedLetters < kTyped.size() && timer.nsecsElapsed() >= nextKey) {
            const QString letter = kTyped.mid(typedLetters++, 1);
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, letter);
            QCoreApplication::sendEvent(bar->field(), &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, letter);
            QCoreApplication::sendEvent(bar->field(), &release);
            if (typedLetters < kTyped.size())
                nextKey += kKeyIntervalNs;
        }
        QCoreApplication::processEvents();
        const qint64 now = timer.nsecsElapsed();
        typed.longestTurnMs = std::max(typed.longestTurnMs, double(now - last) / 1e6);
        last = now;
    }
    typed.matches = bar->matchCount();
    return typed;
}

void TypingIntoTheFindBar(benchmark::State &bench)
{
    QTemporaryDir dir;
    const QString big = writeFile(dir, QStringLiteral("big.rtf"), tablesDocument(3000));
    const QString small = writeFile(dir, QStringLiteral("small.rtf"), tablesDocument(16));
    if (big.isEmpty() || small.isEmpty())
        return bench.SkipWithError("could not write the documents");
    std::vector<double> whileReadMs;
    std::vector<double> wholeMs;
    std::vector<double> smallMs;
    int matches = 0;
    for (auto _ : bench) {
        const Typed whileRead = typeInto(big, false);
        const Typed whole = typeInto(big, true);
        const Typed floor = typeInto(small, false);
        if (!whileRead.loaded || !whole.loaded || !floor.loaded)
            return bench.SkipWithError("a document did not load");
        whileReadMs.push_back(whileRead.longestTurnMs);
        wholeMs.push_back(whole.longestTurnMs);
        smallMs.push_back(floor.longestTurnMs);
        matches = whole.matches;
    }
    bench.counters["longest_turn_ms"] = median(whileReadMs);
    bench.counters["whole_turn_ms"] = median(wholeMs);
    bench.counters["floor_ms"] = median(smallMs);
    bench.counters["big/small"] = median(whileReadMs) / median(smallMs);
    bench.counters["whole/small"] = median(wholeMs) / median(smallMs);
    bench.counters["matches"] = matches;
}
BENCHMARK(TypingIntoTheFindBar)->Unit(benchmark::kMillisecond)->Iterations(5);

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
