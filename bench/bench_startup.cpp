// The whole start-up up to the first photo on show, on a content tree with 40,000 photos, and a forward
// step of the browser measured against a plain decode of the same JPEG in the same run.
// On a busy machine wall times wander; `valgrind --tool=callgrind` over --benchmark_filter=Forward gives
// the step (QAbstractButton::click plus the paint in processEvents) against QImageReader::read in
// instructions, which repeat from run to run.
#include "app/appcontext.h"
#include "app/appshell.h"
#include "app/ui/form1.h"
#include "fakeplatform.h"
#include "largetree.h"
#include "sample/samplegenerator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>


namespace {

using namespace quelvarium;

constexpr int kPhotoCount = 40000;

struct Run
{
    FakePlatform platform;
    AppContext context;
    std::unique_ptr<AppShell> shell;

    bool start(const QString &root, const QString &user)
    {
        platform.system.setScreenSize(QSize(1600, 1000));
        shell = std::make_unique<AppShell>(platform.services(), context);
        return shell->start({root, user, {QStringLiteral("quelvarium")}});
    }
};

void StartUpToFirstPhoto40000(benchmark::State &bench)
{
    const QString root = largePhotoTree(kPhotoCount);
    if (root.isEmpty())
        return bench.SkipWithError("could not build the 40,000-photo tree");
    QTemporaryDir user;
    for (auto _ : bench) {
        Run run;
        const bool started = run.start(root, user.filePath(QStringLiteral("user")));
        QApplication::processEvents(); // the first paint of the window and its photo
        bench.PauseTiming();
        if (!started || run.context.catalog.catalog.PhotoCount() != kPhotoCount)
            bench.SkipWithError("the program did not start on all 40,000 photos");
        run.shell.reset();
        bench.ResumeTiming();
    }
}
BENCHMARK(StartUpToFirstPhoto40000)->Unit(benchmark::kMillisecond)->Iterations(5);

// One "+1" press through the main window against a full decode of the photo it shows; the counter
// "step/decode" is the ratio of the two, which should stay at or under 1.5.
void ForwardStepAgainstDecode(benchmark::State &bench)
{
    QTemporaryDir dir;
    SampleGenerator::Options options;
    options.small = true;
    options.videos = false;
    if (!SampleGenerator(options).generate(dir.path()))
        return bench.SkipWithError("could not build the sample tree");
    Run run;
    if (!run.start(dir.path(), dir.filePath(QStringLiteral("user"))))
        return bench.SkipWithError("the program did not start");
    Form1 &form = *run.shell->mainWindow();

    qint64 stepNs = 0;
    qint64 decodeNs = 0;
    QElapsedTimer timer;
    for (auto _ : bench) {
        timer.start();
        form.stepButton(0)->click();
        QApplication::processEvents();
        stepNs += timer.nsecsElapsed();

        // The same photo the step has just shown, decoded on its own.
        timer.start();
        // The catalogue keeps upper-cased names; the file on disk is found whatever its case.
        QImageReader reader(
            run.context.files.resolve(QStringLiteral("/"), run.context.catalog.browser.CurrentPhotoPath));
        reader.setAutoTransform(true);
        const QImage decoded = reader.read();
        decodeNs += timer.nsecsElapsed();
        if (decoded.isNull())
            return bench.SkipWithError(qPrintable(QStringLiteral("could not decode ") +
                                                  run.context.catalog.browser.CurrentPhotoPath));
    }
    bench.counters["decode_ms"] = double(decodeNs) / 1e6 / double(bench.iterations());
    bench.counters["step_ms"] = double(stepNs) / 1e6 / double(bench.iterations());
    bench.counters["step/decode"] = double(stepNs) / double(decodeNs);
}
BENCHMARK(ForwardStepAgainstDecode)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
