// The real program from exec to its first photo on show (QUELVARIUM_EXIT_AFTER_FIRST_PHOTO: it says when its
// main window is first exposed, and once the window has been painted it says so and exits), against a
// minimal Qt program that shows one photo of the same tree in a window and says the same. Both are started
// the same way, one after the other, and timed from the spawn to each line; the ratios of the medians are
// printed:
//   exposed/minimal   exec to the window exposed (mapped, under X11), at most 1.5
//   program/minimal   exec to the photo painted, which adds the first paint of every caption
//   peak/minimal      the peak resident memory of the whole run (it ends once the photo is painted), at
//                     most 1.3
//   faults/minimal    its minor page faults (each a page first touched: libraries' data, allocations made
//                     at start), at most 1.5
// Both run on the platform QT_QPA_PLATFORM names (offscreen unless told), so under Xvfb the measure takes
// the window system in too. "--program=PATH" times another build of the program (an earlier one, say; one
// that does not say when it is exposed is timed to its photo only).
#include "median.h"
#include "sample/samplegenerator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using namespace quelvarium;

std::string g_program = QUELVARIUM_PROGRAM;

struct Timing
{
    double exposedMs = -1; // negative when the program did not say
    double shownMs = -1;   // negative when it failed
    double peakMiB = 0;    // the peak resident memory of the process
    double minorFaults = 0;
};

// Runs argv and times it from the spawn to the lines it writes on standard output: "Window exposed" and the
// line that says its photo is shown; then waits for its end.
Timing timedRun(const std::vector<std::string> &arguments)
{
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    QElapsedTimer timer;
    timer.start();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    Timing timing;
    std::string pending;
    char buffer[4096];
    ssize_t got = 0;
    while (spawned == 0 && (got = read(out[0], buffer, sizeof buffer)) > 0) {
        const double nowMs = double(timer.nsecsElapsed()) / 1e6;
        pending.append(buffer, size_t(got));
        for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            if (pending.compare(0, 14, "Window exposed") == 0)
                timing.exposedMs = nowMs;
            else if (timing.shownMs < 0)
                timing.shownMs = nowMs;
        }
    }
    close(out[0]);
    if (spawned != 0)
        return {};
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    timing.peakMiB = double(usage.ru_maxrss) / 1024; // kilobytes on Linux
    timing.minorFaults = double(usage.ru_minflt);
    return timing;
}

void ExecToFirstPhoto(benchmark::State &bench)
{
    QTemporaryDir dir;
    SampleGenerator::Options options;
    options.videos = false;
    if (!SampleGenerator(options).generate(dir.path()))
        return bench.SkipWithError("could not build the sample tree");
    // The program's settings and copies go to the scratch folder, never to the user's.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("cache"))));
    qputenv("QUELVARIUM_HOME", QFile::encodeName(dir.path()));
    qputenv("QUELVARIUM_EXIT_AFTER_FIRST_PHOTO", "1");
    const QStringList photos =
        QDir(dir.filePath(QStringLiteral("quelvanes")))
            .entryList({QStringLiteral("*.jpg"), QStringLiteral("*.JPG")}, QDir::Files);
    if (photos.isEmpty())
        return bench.SkipWithError("the sample tree has no photos");
    const std::vector<std::string> program{g_program};
    const std::vector<std::string> minimal{
        MINIMAL_PHOTO_WINDOW,
        QFile::encodeName(dir.filePath(QStringLiteral("quelvanes/") + photos.first())).toStdString()};
    // The first start writes the settings and the caches a later start finds.
    if (timedRun(program).shownMs < 0 || timedRun(minimal).shownMs < 0)
        return bench.SkipWithError("a program did not start and show its photo");

    std::vector<double> shown, exposed, floorShown, floorExposed, peak, floorPeak, faults, floorFaults;
    for (auto _ : bench) {
        const Timing full = timedRun(program);
        const Timing floor = timedRun(minimal);
        if (full.shownMs < 0 || floor.shownMs < 0 || floor.exposedMs < 0)
            return bench.SkipWithError("a program failed");
        shown.push_back(full.shownMs);
        floorShown.push_back(floor.shownMs);
        floorExposed.push_back(floor.exposedMs);
        peak.push_back(full.peakMiB);
        floorPeak.push_back(floor.peakMiB);
        faults.push_back(full.minorFaults);
        floorFaults.push_back(floor.minorFaults);
        if (full.exposedMs >= 0)
            exposed.push_back(full.exposedMs);
    }
    bench.counters["program_ms"] = median(shown);
    bench.counters["minimal_ms"] = median(floorShown);
    bench.counters["program/minimal"] = median(shown) / median(floorShown);
    bench.counters["peak_MiB"] = median(peak);
    bench.counters["minimal_peak_MiB"] = median(floorPeak);
    bench.counters["peak/minimal"] = median(peak) / median(floorPeak);
    bench.counters["faults"] = median(faults);
    bench.counters["minimal_faults"] = median(floorFaults);
    bench.counters["faults/minimal"] = median(faults) / median(floorFaults);
    if (!exposed.empty()) {
        bench.counters["exposed_ms"] = median(exposed);
        bench.counters["minimal_exposed_ms"] = median(floorExposed);
        bench.counters["exposed/minimal"] = median(exposed) / median(floorExposed);
    }
}
BENCHMARK(ExecToFirstPhoto)->Unit(benchmark::kMillisecond)->Iterations(15)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--program=", 10) == 0)
            g_program = argv[i] + 10;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    QGuiApplication app(argc, argv); // the sample tree's pictures are drawn with fonts
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
