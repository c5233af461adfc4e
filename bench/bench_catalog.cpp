// Building the photo catalogue at start-up: 40,000 photos in one folder, the worst the catalogue is
// expected to meet; the floor is the directory listing itself, a few tens of milliseconds. And finding a
// photo's file from its catalogue name, the lookup of every step, on folders of 10,000 and of
// "--photos=N" photos (160,000 unless told): "large/small" should stay within 1.1.
#include "catalog/catalogloader.h"
#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "photocountargument.h"
#include "platform/contentfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace quelvarium;

int g_photoCount = 160000;

class NoErrors : public ErrorReporter
{
public:
    ErrorChoice report(bool) override { return ErrorChoice::Ended; }
};

// Empty files named like the content's photos, in a scrambled order of creation.
QString photoTree(int count)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> trees;
    std::unique_ptr<QTemporaryDir> &dir = trees[count];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        QDir().mkpath(dir->path() + "/quelvanes");
        for (int i = 0; i < count; ++i) {
            const int n = int((qint64(i) * 7919) % count);
            const QString code = QString(QChar('A' + n / 10000 % 26)) + QChar('0' + n / 1000 % 10);
            QFile file(dir->path() + "/quelvanes/" + code +
                       QStringLiteral("%1%2.jpg").arg(n % 1000, 3, 10, QChar('0')).arg(n / 260000));
            file.open(QIODevice::WriteOnly);
        }
    }
    return dir->path();
}

void LoadPhotoCatalog40000(benchmark::State &bench)
{
    CatalogState state;
    state.paths.ProgramFolder = photoTree(40000);
    state.paths.ContentRoot = photoTree(40000);
    ContentFiles files;
    NoErrors reporter;
    for (auto _ : bench) {
        const bool loaded = LoadPhotoCatalog(state, files, reporter);
        benchmark::DoNotOptimize(loaded);
    }
    if (state.catalog.PhotoCount() != 40000)
        bench.SkipWithError("the catalogue did not hold 40,000 photos");
}
BENCHMARK(LoadPhotoCatalog40000)->Unit(benchmark::kMillisecond);

// Median time of one lookup of a catalogue name (upper-cased, so the exact name misses on disk), over
// batches spread across the whole catalogue.
double lookupMicroseconds(int count, bool &ok)
{
    CatalogState state;
    state.paths.ProgramFolder = photoTree(count);
    state.paths.ContentRoot = photoTree(count);
    ContentFiles files;
    NoErrors reporter;
    ok = LoadPhotoCatalog(state, files, reporter) && state.catalog.PhotoCount() == count;
    if (!ok)
        return 0;
    constexpr int kBatch = 500;
    std::vector<double> batches;
    QElapsedTimer timer;
    for (int b = 0; b < 40; ++b) {
        timer.start();
        for (int i = 0; i < kBatch; ++i) {
            const int index = 1 + int((qint64(b) * kBatch + i) * 7919 % count);
            ok = ok && !files.resolve(QStringLiteral("/"), state.catalog.photo(index)).isEmpty();
        }
        batches.push_back(double(timer.nsecsElapsed()) / 1e3 / kBatch);
    }
    std::sort(batches.begin(), batches.end());
    return batches[batches.size() / 2];
}

void NameLookupLargeAgainstSmall(benchmark::State &bench)
{
    double small = 0;
    double large = 0;
    bool ok = true;
    for (auto _ : bench) {
        bool smallOk = false;
        bool largeOk = false;
        small = lookupMicroseconds(10000, smallOk);
        large = lookupMicroseconds(g_photoCount, largeOk);
        ok = ok && smallOk && largeOk;
    }
    if (!ok)
        return bench.SkipWithError("a photo of the catalogue was not found");
    bench.counters["photos"] = g_photoCount;
    bench.counters["small_us"] = small;
    bench.counters["large_us"] = large;
    bench.counters["large/small"] = large / small;
}
BENCHMARK(NameLookupLargeAgainstSmall)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    g_photoCount = photoCountArgument(argc, argv, g_photoCount);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
