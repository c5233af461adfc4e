// The whole start-up up to the first photo on show, on a content tree with many photos ("--photos=N",
// 40,000 unless told), against listing and sorting the same photo folder with std::filesystem; and a
// forward step of the browser against a plain decode of the same JPEG, with and without the photos
// decoded ahead. Each measure is timed beside its floor in the same run and reported as medians:
//   startup/floor   at most 1.5
//   step/decode     at most 1.1 (nothing decoded ahead), under Xvfb as offscreen
//   cached/decode   at most 0.3 (the step finds its photo decoded ahead)
//   back/step       at most 1.0 (Back from another year onto its third photo, against one "+1" press)
// On a busy machine wall times wander: the steps are also timed in the GUI thread's own CPU time
// ("_cpu" counters), which a machine shared with other work leaves nearly alone. And `valgrind
// --tool=callgrind` over --benchmark_filter=Forward gives the step (QAbstractButton::click plus the paint in
// processEvents) against QImageReader::read in instructions, which repeat from run to run.
#include "app/appcontext.h"
#include "app/mainphotosource.h"
#include "app/photodecodecache.h"
#include "app/ui/appshell.h"
#include "app/ui/mainwindow.h"
#include "fakeplatform.h"
#include "largetree.h"
#include "median.h"
#include "photocountargument.h"
#include "platform/controls/colorbutton.h"
#include "sample/samplegenerator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace quelvarium;

int g_photoCount = 40000;

struct Run
{
    FakePlatform platform;
    AppContext context;
    std::unique_ptr<AppShell> shell;

    bool start(const QString &root, const QString &user)
    {
        platform.system.setScreenSize(QSize(1600, 1000));
        shell = std::make_unique<AppShell>(platform.services(), context);
        return shell->start({root, user, {QStringLiteral("quelvarium")}, {}});
    }
};

// CPU time of the calling thread, in ms.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// What no start-up can beat: the photo folder listed and its names sorted.
size_t listAndSort(const std::string &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().native());
    std::sort(names.begin(), names.end());
    return names.size();
}

void StartUpToFirstPhoto(benchmark::State &bench)
{
    const QString root = largePhotoTree(g_photoCount);
    if (root.isEmpty())
        return bench.SkipWithError("could not build the photo tree");
    QTemporaryDir user;
    const std::string photos = (root + QStringLiteral("/quelvanes")).toStdString();
    std::vector<double> startUp;
    std::vector<double> floor;
    std::vector<double> startUpCpu;
    std::vector<double> floorCpu;
    QElapsedTimer timer;
    for (auto _ : bench) {
        timer.start();
        double cpu = threadCpuMs();
        Run run;
        const bool started = run.start(root, user.filePath(QStringLiteral("user")));
        QApplication::processEvents(); // the first paint of the window and its photo
        startUp.push_back(double(timer.nsecsElapsed()) / 1e6);
        startUpCpu.push_back(threadCpuMs() - cpu);
        bench.PauseTiming();
        if (!started || run.context.catalog.catalog.PhotoCount() != g_photoCount)
            return bench.SkipWithError("the program did not start on all the photos");
        run.shell.reset();
        timer.start();
        cpu = threadCpuMs();
        benchmark::DoNotOptimize(listAndSort(photos));
        floor.push_back(double(timer.nsecsElapsed()) / 1e6);
        floorCpu.push_back(threadCpuMs() - cpu);
        bench.ResumeTiming();
    }
    bench.counters["photos"] = g_photoCount;
    bench.counters["startup_ms"] = median(startUp);
    bench.counters["floor_ms"] = median(floor);
    bench.counters["startup/floor"] = median(startUp) / median(floor);
    bench.counters["startup/floor_cpu"] = median(startUpCpu) / median(floorCpu);
}
BENCHMARK(StartUpToFirstPhoto)->Unit(benchmark::kMillisecond)->Iterations(7);

// "+1" presses through the main window, each beside a full decode of the photo it shows.
void forwardSteps(benchmark::State &bench, bool decodeAhead)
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
    MainWindow &form = *run.shell->mainWindow();
    MainPhotoSource &photos = run.shell->photoSource();
    photos.setDecodeAheadEnabled(decodeAhead);
    QApplication::processEvents();

    std::vector<double> step;
    std::vector<double> decode;
    std::vector<double> stepCpu;
    std::vector<double> decodeCpu;
    QElapsedTimer timer;
    for (auto _ : bench) {
        timer.start();
        double cpu = threadCpuMs();
        form.stepButton(0)->click();
        QApplication::processEvents();
        step.push_back(double(timer.nsecsElapsed()) / 1e6);
        stepCpu.push_back(threadCpuMs() - cpu);

        // The same photo the step has just shown, decoded on its own.
        timer.start();
        cpu = threadCpuMs();
        // The catalogue keeps upper-cased names; the file on disk is found whatever its case.
        QImageReader reader(
            run.context.files.resolve(QStringLiteral("/"), run.context.catalog.browser.CurrentPhotoPath));
        reader.setAutoTransform(true);
        const QImage decoded = reader.read();
        decode.push_back(double(timer.nsecsElapsed()) / 1e6);
        decodeCpu.push_back(threadCpuMs() - cpu);
        if (decoded.isNull())
            return bench.SkipWithError(qPrintable(QStringLiteral("could not decode ") +
                                                  run.context.catalog.browser.CurrentPhotoPath));
        // A person looks at a photo far longer than the worker takes to read the next one.
        photos.decodeCache().waitForIdle();
    }
    bench.counters["decode_ms"] = median(decode);
    bench.counters["step_ms"] = median(step);
    bench.counters[decodeAhead ? "cached/decode" : "step/decode"] = median(step) / median(decode);
    bench.counters[decodeAhead ? "cached/decode_cpu" : "step/decode_cpu"] =
        median(stepCpu) / median(decodeCpu);
}

void ForwardStepAgainstDecode(benchmark::State &bench)
{
    forwardSteps(bench, false);
}
BENCHMARK(ForwardStepAgainstDecode)->Unit(benchmark::kMillisecond)->Iterations(200);

void ForwardStepDecodedAhead(benchmark::State &bench)
{
    forwardSteps(bench, true);
}
BENCHMARK(ForwardStepDecodedAhead)->Unit(benchmark::kMillisecond)->Iterations(200);

// Back (Alt+Left) from another year onto the third photo of the year before, beside one "+1" press of
// the main window, nothing decoded ahead for either.
void BackOntoPhotoAgainstStep(benchmark::State &bench)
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
    MainWindow &form = *run.shell->mainWindow();
    run.shell->photoSource().setDecodeAheadEnabled(false);
    QApplication::processEvents();

    std::vector<double> back;
    std::vector<double> step;
    QElapsedTimer timer;
    for (auto _ : bench) {
        bench.PauseTiming();
        form.yearButton(1)->click();
        QApplication::processEvents();
        form.stepButton(0)->click();
        form.stepButton(0)->click();
        QApplication::processEvents();
        const QString third = run.context.catalog.browser.CurrentPhotoPath;
        form.yearButton(2)->click();
        QApplication::processEvents();
        bench.ResumeTiming();

        timer.start();
        run.shell->goBack();
        QApplication::processEvents(); // the paint of the photo
        back.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (run.context.catalog.browser.CurrentPhotoPath != third)
            return bench.SkipWithError("Back did not come to the third photo");

        timer.start();
        form.stepButton(0)->click();
        QApplication::processEvents();
        step.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    bench.counters["back_ms"] = median(back);
    bench.counters["step_ms"] = median(step);
    bench.counters["back/step"] = median(back) / median(step);
}
BENCHMARK(BackOntoPhotoAgainstStep)->Unit(benchmark::kMillisecond)->Iterations(100);

} // namespace

int main(int argc, char **argv)
{
    // Offscreen unless told: under Xvfb ("QT_QPA_PLATFORM=xcb") the step's paint reaches a real X server, as
    // the program's does.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_photoCount = photoCountArgument(argc, argv, g_photoCount);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
