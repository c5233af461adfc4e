// The photo overview on a year of 100 photos (1200 x 730 JPEGs like the sample's): the first screen of
// thumbnails from an empty cache and from a filled one, and the cost of one thumbnail against a full
// decode of its photo, all measured in the same run so that the ratios hold on a busy machine too.
//   thumb/decode        making a thumbnail (scaled decode, smooth scale) against a full decode: <= 0.4
//   store/decode        the same plus writing it into the cache
//   cold_ms, warm_ms    from the window's construction to every tile on screen filled in
//   cold/500ms, warm/50ms   against the targets: each under 1
//   cold/decodes        the cold screen against decoding its photos whole, one after another
//   close_ms, close/100ms   closing the window while its thumbnails are being made, from an empty cache:
//                       against the target, under 1 (the jobs running go on in the background)
//   close/thumb         the same against making one thumbnail: waiting for the jobs would cost several
#include "overview/overviewlist.h"
#include "overview/overviewmodel.h"
#include "overview/thumbnailfetch.h"
#include "overview/thumbnailmaker.h"
#include "overview/thumbnailstore.h"
#include "overview/ui/overviewgrid.h"
#include "overview/ui/photooverview.h"
#include "sample/samplepainter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImageReader>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using namespace quelvarium;

constexpr int kPhotoCount = 100;

struct Year
{
    QTemporaryDir dir;
    QStringList photos;

    Year()
    {
        QDir().mkpath(dir.filePath(QStringLiteral("quelvanes")));
        for (int i = 1; i <= kPhotoCount; ++i) {
            const QString path = dir.filePath(QStringLiteral("quelvanes/57%1.jpg").arg(i, 3, 10, QChar('0')));
            SamplePainter::photo(QStringLiteral("1957"), QStringLiteral("Roadster"), i, kPhotoCount,
                                 QSize(1200, 730), std::uint32_t(i * 7919), 1)
                .save(path, "JPEG", 90);
            photos << path;
        }
    }
    OverviewList list() const
    {
        OverviewList list;
        list.title = QStringLiteral("1957");
        for (int i = 0; i < photos.size(); ++i)
            list.items.append({i + 1, photos.at(i).toUpper(), photos.at(i)});
        list.currentRow = 0;
        return list;
    }
};

const Year &year()
{
    static const Year made;
    return made;
}

double decodeMs(const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    benchmark::DoNotOptimize(image.constBits());
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void ThumbnailAgainstDecode(benchmark::State &bench)
{
    const QStringList &photos = year().photos;
    std::vector<double> decode, thumb, store;
    int i = 0;
    for (auto _ : bench) {
        const QString &path = photos.at(i++ % photos.size());
        decode.push_back(decodeMs(path));

        QElapsedTimer timer;
        timer.start();
        const QImage made = makeThumbnail(path, 128);
        thumb.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (made.isNull())
            return bench.SkipWithError("no thumbnail made");

        QTemporaryDir cache;
        const ThumbnailStore into(cache.path(), QStringLiteral("bench"));
        timer.start();
        const ThumbnailResult result = fetchThumbnail(into, path, ThumbnailFlavour::Normal);
        store.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (result.source != ThumbnailSource::Made)
            return bench.SkipWithError("the thumbnail was not stored");
    }
    bench.counters["decode_ms"] = median(decode);
    bench.counters["thumb_ms"] = median(thumb);
    bench.counters["store_ms"] = median(store);
    bench.counters["thumb/decode"] = median(thumb) / median(decode);
    bench.counters["store/decode"] = median(store) / median(decode);
}
BENCHMARK(ThumbnailAgainstDecode)->Unit(benchmark::kMillisecond)->Iterations(200);

// Opens the overview and waits until the first screen is filled in; the time, and the tiles on screen.
std::pair<double, int> firstScreen(const ThumbnailStore &store)
{
    QElapsedTimer timer;
    timer.start();
    auto *window = new PhotoOverview(year().list(), false, store, [](int) {});
    window->resize(1100, 760);
    window->show();
    OverviewModel *model = window->model();
    // Until the grid has said what is on screen and every tile there has arrived.
    if (!model->visibleRowsDone()) {
        QEventLoop wait;
        QObject::connect(model, &OverviewModel::visibleRowsFinished, &wait, &QEventLoop::quit);
        QTimer::singleShot(20000, &wait, &QEventLoop::quit);
        wait.exec();
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    const auto [first, last] = window->grid()->visibleRows();
    delete window;
    // The jobs the window left running finish before the next measure begins.
    QThreadPool::globalInstance()->waitForDone();
    return {ms, last - first + 1};
}

void FirstScreen(benchmark::State &bench)
{
    const QStringList &photos = year().photos;
    std::vector<double> cold, warm, decode;
    int items = 0;
    for (auto _ : bench) {
        QTemporaryDir cache;
        const ThumbnailStore store(cache.path(), QStringLiteral("bench"));
        const auto [coldMs, coldItems] = firstScreen(store);
        const auto [warmMs, warmItems] = firstScreen(store);
        cold.push_back(coldMs);
        warm.push_back(warmMs);
        items = coldItems;
        // The floor of this run: the screenful of photos decoded whole, one after another.
        double decodes = 0;
        for (int i = 0; i < coldItems; ++i)
            decodes += decodeMs(photos.at(i));
        decode.push_back(decodes);
        if (coldItems != warmItems || coldItems <= 0)
            return bench.SkipWithError("the two screens differ");
    }
    bench.counters["items"] = items;
    bench.counters["cold_ms"] = median(cold);
    bench.counters["warm_ms"] = median(warm);
    bench.counters["decodes_ms"] = median(decode);
    bench.counters["cold/500ms"] = median(cold) / 500.0;
    bench.counters["warm/50ms"] = median(warm) / 50.0;
    bench.counters["cold/decodes"] = median(cold) / median(decode);
    bench.counters["warm/decodes"] = median(warm) / median(decode);
}
BENCHMARK(FirstScreen)->Unit(benchmark::kMillisecond)->Iterations(15);

// Closes the overview once its first thumbnail has arrived, when every worker is busy and more wait.
void CloseWhileMaking(benchmark::State &bench)
{
    std::vector<double> close, thumb;
    for (auto _ : bench) {
        QTemporaryDir cache;
        auto *window = new PhotoOverview(year().list(), false,
                                         ThumbnailStore(cache.path(), QStringLiteral("bench")), [](int) {});
        window->resize(1100, 760);
        window->show();
        QEventLoop wait;
        QObject::connect(window->model(), &QAbstractItemModel::dataChanged, &wait, &QEventLoop::quit);
        QTimer::singleShot(20000, &wait, &QEventLoop::quit);
        wait.exec();
        QElapsedTimer timer;
        timer.start();
        delete window;
        close.push_back(double(timer.nsecsElapsed()) / 1e6);
        QThreadPool::globalInstance()->waitForDone();

        timer.start();
        benchmark::DoNotOptimize(makeThumbnail(year().photos.at(0), 128).constBits());
        thumb.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    bench.counters["close_ms"] = median(close);
    bench.counters["close/100ms"] = median(close) / 100.0;
    bench.counters["close/thumb"] = median(close) / median(thumb);
}
BENCHMARK(CloseWhileMaking)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    year();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
