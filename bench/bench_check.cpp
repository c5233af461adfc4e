// The content checker on a tree of 40,000 photos: every photo decoded (scaled), every document and picture
// the rules name opened once. It must finish in under a minute on these machines.
#include "check/contentcheck.h"
#include "largetree.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace quelvarium;

void CheckTree40000(benchmark::State &bench)
{
    const QString root = largePhotoTree(40000);
    if (root.isEmpty())
        return bench.SkipWithError("could not build the 40,000-photo tree");
    for (auto _ : bench) {
        const CheckReport report = ContentCheck(root).run();
        if (report.photosChecked != 40000)
            return bench.SkipWithError("not every photo was checked");
        benchmark::DoNotOptimize(report.findings.size());
    }
}
BENCHMARK(CheckTree40000)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
