// Building the photo catalogue at start-up: 40,000 photos in one folder, the worst the catalogue is
// expected to meet; the floor is the directory listing itself, a few tens of milliseconds. And finding a
// photo's file from its catalogue name, the lookup of every step, on folders of 10,000 and of
// "--photos=N" photos (160,000 unless told): "large/small" should stay within 1.1. And the first photo of a
// code, what a year press and a step that wraps around its code look up, on catalogues of 10,000, 40,000
// and 160,000 photos: "first_40k/10k" and "first_160k/10k" should stay within 1.1 too.
#include "catalog/catalogloader.h"
#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "catalog/photocatalog.h"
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

// The name of photo n of count, as the trees below hold them: codes of a letter and a digit, a thousand
// photos each.
std::string photoName(int n)
{
    return QStringLiteral("%1%2%3%4.jpg")
        .arg(QChar('A' + n / 10000 % 26))
        .arg(QChar('0' + n / 1000 % 10))
        .arg(n % 1000, 3, 10, QChar('0'))
        .arg(n / 260000)
        .toStdString();
}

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
            QFile file(dir->path() + "/quelvanes/" + QString::fromStdString(photoName(n)));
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

// Median time of finding the first photo of the catalogue's last code (where a scan from the start takes
// longest) and the photos around its last one, which a step wraps to, with the code's count: what a year
// press and a wrap-around step ask of the catalogue.
double firstPhotoMicroseconds(int count, bool &ok)
{
    std::vector<std::string> names;
    names.reserve(size_t(count));
    for (int n = 0; n < count; ++n)
        names.push_back(photoName(n));
    const PhotoCatalog catalog = buildPhotoCatalog(QStringLiteral("/c/quelvanes/"), names);
    const QString code = catalog.CodeCounts.back().code;
    constexpr int kBatch = 2000;
    std::vector<double> batches;
    QElapsedTimer timer;
    QString countText;
    for (int b = 0; b < 40; ++b) {
        timer.start();
        for (int i = 0; i < kBatch; ++i) {
            const int first = firstPhotoOfCode(catalog, code);
            LookupCodeCount(catalog, code, countText);
            const QStringList around = neighbourPhotos(catalog, catalog.PhotoCount(), true);
            ok = ok && first > 0 && around.size() == 2 && around.first() == catalog.photo(first);
        }
        batches.push_back(double(timer.nsecsElapsed()) / 1e3 / kBatch);
    }
    std::sort(batches.begin(), batches.end());
    return batches[batches.size() / 2];
}

void FirstPhotoOfCode(benchmark::State &bench)
{
    double at10k = 0;
    double at40k = 0;
    double at160k = 0;
    bool ok = true;
    for (auto _ : bench) {
        at10k = firstPhotoMicroseconds(10000, ok);
        at40k = firstPhotoMicroseconds(40000, ok);
        at160k = firstPhotoMicroseconds(160000, ok);
    }
    if (!ok)
        return bench.SkipWithError("the first photo of the last code was not found");
    bench.counters["first_10k_us"] = at10k;
    bench.counters["first_40k_us"] = at40k;
    bench.counters["first_160k_us"] = at160k;
    bench.counters["first_40k/10k"] = at40k / at10k;
    bench.counters["first_160k/10k"] = at160k / at10k;
}
BENCHMARK(FirstPhotoOfCode)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    g_photoCount = photoCountArgument(argc, argv, g_photoCount);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
