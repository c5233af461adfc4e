// The search index: its first build on the sample content (target: under 3 s on one core), the check at a
// later start when nothing changed (under 100 ms), and queries on a tree of 10,000 documents (under 20 ms at
// the median, and at most 3 times a one-word query for one result; the same with two facets chosen and the
// counts taken). Each prints its figure against the target, and against a floor measured in the same run:
// the reading of every document for the build, the looking at every file for the check, and a one-word
// query for one result for the queries. The window makes the snippets of the results below the first few
// when it is idle; the query figure with every snippet made at once is printed too. The index's size on
// disk is printed beside the documents' plain text (target: at most twice it).
#include "platform/contentfiles.h"
#include "sample/samplegenerator.h"
#include "search/searchcorpus.h"
#include "search/searcher.h"
#include "search/searchindex.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using namespace quelvarium;

QTemporaryDir &workFolder()
{
    static QTemporaryDir dir;
    return dir;
}

const SearchContent &sampleContent()
{
    static SearchContent content = [] {
        const QString root = workFolder().filePath(QStringLiteral("sample"));
        SampleGenerator generator({false, false, {}});
        if (!generator.generate(root))
            return SearchContent{};
        return readSearchContent(root);
    }();
    return content;
}

qint64 folderSize(const QString &folder)
{
    qint64 size = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        size += it.nextFileInfo().size();
    return size;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values.at(values.size() / 2);
}

void report(const char *what, double figure, double target, double floor, const char *unit)
{
    std::printf("%s: %.1f %s at the median; target %.0f %s (%.2f of it); floor %.1f %s (%.1f times it)\n",
                what, figure, unit, target, unit, figure / target, floor, unit,
                floor > 0 ? figure / floor : 0.0);
}

// A figure whose target is a multiple of the floor.
void reportRatio(const char *what, double figure, double floor, double most, const char *unit)
{
    std::printf("%s: %.2f %s at the median; floor %.2f %s; %.2f times it, target at most %.0f times\n", what,
                figure, unit, floor, unit, floor > 0 ? figure / floor : 0.0, most);
}

void reportSize(const char *what, double index, double text)
{
    std::printf("%s: index %.1f MB, plain text %.1f MB: %.2f times it, target at most 2 times\n", what,
                index / 1e6, text / 1e6, text > 0 ? index / text : 0.0);
}

void FirstIndexOfTheSample(benchmark::State &bench)
{
    const SearchContent &content = sampleContent();
    if (!content.readable)
        return bench.SkipWithError("could not make the sample content");
    ContentFiles files;
    const QList<SearchEntry> entries = searchCorpus(content, files);
    const QString cache = workFolder().filePath(QStringLiteral("cache-first"));
    std::vector<double> builds;
    std::vector<double> reads;
    double text = 0;
    for (auto _ : bench) {
        QDir(cache).removeRecursively();
        QElapsedTimer timer;
        timer.start();
        const SearchIndexUpdate result = SearchIndex(content.root, cache).update(entries);
        builds.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!result.ok)
            return bench.SkipWithError(qPrintable(result.error));
        timer.restart();
        text = 0;
        for (const SearchEntry &entry : entries) {
            if (!entry.isTitle())
                text += double(SearchIndex::documentText(entry.realPath).toUtf8().size());
        }
        reads.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const double size = double(folderSize(SearchIndex(content.root, cache).folder()));
    bench.counters["documents"] = double(entries.size());
    bench.counters["build_ms"] = median(builds);
    bench.counters["read_ms"] = median(reads);
    bench.counters["index_kB"] = size / 1024;
    report("first index of the sample", median(builds), 3000, median(reads), "ms");
    std::printf("index of %lld entries: %.0f kB on disk\n", qlonglong(entries.size()), size / 1024);
    reportSize("the sample's index beside its text", size, text);
}
BENCHMARK(FirstIndexOfTheSample)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void LaterStartWithNothingChanged(benchmark::State &bench)
{
    const SearchContent &content = sampleContent();
    if (!content.readable)
        return bench.SkipWithError("could not make the sample content");
    const QString cache = workFolder().filePath(QStringLiteral("cache-later"));
    {
        ContentFiles files;
        if (!SearchIndex(content.root, cache).update(searchCorpus(content, files)).ok)
            return bench.SkipWithError("the first build failed");
    }
    std::vector<double> checks;
    std::vector<double> stats;
    for (auto _ : bench) {
        QElapsedTimer timer;
        timer.start();
        // What a start does: the walk over the tree, the files looked at, the index compared.
        ContentFiles files;
        const QList<SearchEntry> entries = searchCorpus(content, files);
        const SearchIndexUpdate result = SearchIndex(content.root, cache).update(entries);
        checks.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!result.ok || result.added || result.removed)
            return bench.SkipWithError("the check found changes");
        timer.restart();
        for (const SearchEntry &entry : entries) {
            if (!entry.isTitle())
                benchmark::DoNotOptimize(QFileInfo(entry.realPath).lastModified());
        }
        stats.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    bench.counters["check_ms"] = median(checks);
    bench.counters["stat_ms"] = median(stats);
    report("no-change check at start", median(checks), 100, median(stats), "ms");
}
BENCHMARK(LaterStartWithNothingChanged)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

// 10,000 documents of a few hundred words each from a vocabulary of car words and made-up ones, so that
// terms have the spread of frequencies real text has.
QList<SearchEntry> tenThousandDocuments(const QString &folder, double *plainText)
{
    *plainText = 0;
    QStringList vocabulary{
        QStringLiteral("roadster"),    QStringLiteral("coupe"),       QStringLiteral("chrome"),
        QStringLiteral("engine"),      QStringLiteral("carburettor"), QStringLiteral("racing"),
        QStringLiteral("convertible"), QStringLiteral("gearbox"),     QStringLiteral("bumper"),
        QStringLiteral("the"),         QStringLiteral("and"),         QStringLiteral("of"),
        QStringLiteral("with")};
    QRandomGenerator random(1953);
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    while (vocabulary.size() < 5000) {
        QString word;
        const int length = 3 + random.bounded(8);
        for (int i = 0; i < length; ++i)
            word += letters.at(random.bounded(int(letters.size())));
        vocabulary << word;
    }
    QDir().mkpath(folder);
    QList<SearchEntry> entries;
    for (int d = 0; d < 10000; ++d) {
        QString text;
        const int words = 150 + random.bounded(300);
        for (int w = 0; w < words; ++w) {
            // Zipf-like: low indexes far more often.
            const double u = random.generateDouble();
            const int index =
                std::min(int(vocabulary.size()) - 1, int(std::pow(double(vocabulary.size()), u)) - 1);
            text += vocabulary.at(std::max(0, index)) + QLatin1Char(' ');
        }
        SearchEntry entry;
        entry.realPath = folder + QStringLiteral("/doc%1.rtf").arg(d);
        QFile file(entry.realPath);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write("{\\rtf1 " + text.toLatin1() + "\\par}");
        *plainText += double(text.toUtf8().size());
        entry.key = QStringLiteral("doc:doc%1.rtf").arg(d);
        entry.size = file.size();
        entry.modified = 0;
        entry.opening.windowTitle =
            QStringLiteral("The Quelvarium     Document %1 %2").arg(d).arg(vocabulary.at(20 + d % 4000));
        // Spread over the kinds, years and generations as the reference is: most are texts of a year.
        const int year = 1953 + d % 62;
        if (d % 5 == 4) {
            entry.opening.command.kind = OpenCommand::Kind::MenuEntry;
            entry.opening.place = d % 10 == 4 ? QStringLiteral("Literature / Press Releases / Launch")
                                              : QStringLiteral("Help / Contents");
        } else {
            entry.opening.command.kind =
                d % 5 == 3 ? OpenCommand::Kind::Details : OpenCommand::Kind::ViewButton;
            entry.opening.command.title = QString::number(year == 1983 ? 1984 : year);
            entry.opening.place = entry.opening.command.title + QStringLiteral(" / Description");
        }
        entries << entry;
    }
    return entries;
}

void QueryOnTenThousandDocuments(benchmark::State &bench)
{
    const QString folder = workFolder().filePath(QStringLiteral("tenthousand"));
    const QString cache = workFolder().filePath(QStringLiteral("cache-10000"));
    double plainText = 0;
    const QList<SearchEntry> entries = tenThousandDocuments(folder, &plainText);
    if (entries.size() != 10000)
        return bench.SkipWithError("could not write the documents");
    const SearchIndex index(folder, cache);
    QElapsedTimer build;
    build.start();
    if (!SearchIndex(folder, cache).update(entries).ok)
        return bench.SkipWithError("the build failed");
    const double size = double(folderSize(index.folder()));
    std::printf("index of 10,000 documents built in %.1f s: %.0f kB on disk\n",
                double(build.elapsed()) / 1000, size / 1024);
    reportSize("10,000 documents' index beside their text", size, plainText);
    bench.counters["index_to_text"] = plainText > 0 ? size / plainText : 0;

    const QStringList queries{QStringLiteral("chrome"),
                              QStringLiteral("racing engine"),
                              QStringLiteral("\"chrome bumper\""),
                              QStringLiteral("carb"),
                              QStringLiteral("convertibles"),
                              QStringLiteral("gearbox roadster coupe"),
                              QStringLiteral("engin*"),
                              QStringLiteral("the")};
    Searcher searcher(index);
    std::vector<double> times;
    std::vector<double> allSnippets;
    std::vector<double> floors;
    std::vector<double> narrowed;
    // Two facets chosen, as two clicks in the counts make them; the counts are taken as for every query.
    SearchRequest twoFacets;
    twoFacets.filters = {{SearchFacet::Generation, QStringLiteral("Q3")},
                         {SearchFacet::Kind, QStringLiteral("year")}};
    std::size_t counted = 0;
    for (auto _ : bench) {
        for (const QString &query : queries) {
            QElapsedTimer timer;
            timer.start();
            // As the window asks on a keystroke: 100 ranked results, snippets for those shown at once.
            const SearchResults results = searcher.search(query);
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
            benchmark::DoNotOptimize(results.hits.size());
            timer.restart();
            benchmark::DoNotOptimize(
                searcher.search(query, Searcher::kMaxHits, Searcher::kMaxHits).hits.size());
            allSnippets.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        for (const QString &query : {QStringLiteral("chrome"), QStringLiteral("racing engine")}) {
            twoFacets.query = query;
            QElapsedTimer timer;
            timer.start();
            const SearchResults results = searcher.search(twoFacets);
            narrowed.push_back(double(timer.nsecsElapsed()) / 1e6);
            counted = std::size_t(results.facets.size());
        }
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(searcher.search(QStringLiteral("roadster "), 1).hits.size());
        floors.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    if (counted == 0)
        return bench.SkipWithError("the narrowed query counted nothing");
    bench.counters["query_ms"] = median(times);
    bench.counters["all_snippets_ms"] = median(allSnippets);
    bench.counters["floor_ms"] = median(floors);
    report("query on 10,000 documents (100 results, the first 8 with snippets)", median(times), 20,
           median(floors), "ms");
    report("the same with snippets for all 100", median(allSnippets), 20, median(floors), "ms");
    reportRatio("query on 10,000 documents against a one-hit query", median(times), median(floors), 3, "ms");
    report("query with two facets chosen, with the counts", median(narrowed), 20, median(floors), "ms");
    bench.counters["two_facets_ms"] = median(narrowed);
}
BENCHMARK(QueryOnTenThousandDocuments)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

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
