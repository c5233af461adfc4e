// Building the photo catalogue at start-up: 40,000 photos in one folder, the worst the catalogue is
// expected to meet. The floor is the directory listing itself, a few tens of milliseconds.
#include "catalog/catalogloader.h"
#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "platform/contentfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace quelvarium;

class NoErrors : public ErrorReporter
{
public:
    ErrorChoice report(bool) override { return ErrorChoice::Ended; }
};

// 40,000 empty files named like the content's photos, in a scrambled order of creation.
QString photoTree()
{
    static QTemporaryDir dir;
    static const bool made = [] {
        QDir().mkpath(dir.path() + "/quelvanes");
        for (int i = 0; i < 40000; ++i) {
            const int n = (i * 7919) % 40000;
            const QString code = QString(QChar('A' + n / 10000)) + QChar('0' + n / 1000 % 10);
            QFile file(dir.path() + "/quelvanes/" + code +
                       QStringLiteral("%1.jpg").arg(n % 1000, 3, 10, QChar('0')));
            file.open(QIODevice::WriteOnly);
        }
        return true;
    }();
    Q_UNUSED(made);
    return dir.path();
}

void LoadPhotoCatalog40000(benchmark::State &bench)
{
    CatalogState state;
    state.paths.ProgramFolder = photoTree();
    state.paths.ContentRoot = photoTree();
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

} // namespace

BENCHMARK_MAIN();
