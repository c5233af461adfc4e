#include "catalog/collectiontable.h"
#include "catalog/photocatalog.h"
#include "catalog/yearbuttons.h"
#include "library/documentmenu.h"
#include "library/seriesrules.h"
#include "platform/contentfiles.h"
#include "sample/samplegenerator.h"
#include "search/searchcorpus.h"
#include "search/searcher.h"
#include "search/searchindex.h"
#include "views/yearmaterial.h"
#include "views/yeartextdocuments.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quelvarium;

namespace {

QByteArray rtf(const QString &text)
{
    return "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 " + text.toLatin1() + "\\par}";
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QStringList keysOf(const SearchResults &results)
{
    QStringList keys;
    for (const SearchHit &hit : results.hits)
        keys << hit.key;
    return keys;
}

} // namespace

// The small sample tree, indexed into a cache of the test's own; documents are rewritten to hold known words.
class TestSearchIndex : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void walkIndexesWhatTheProgramOpens_data();
    void walkIndexesWhatTheProgramOpens();
    void queriesFindStemsPhrasesAndRankTitlesFirst_data();
    void queriesFindStemsPhrasesAndRankTitlesFirst();
    void laterStartsFollowChangedAndRemovedDocuments();
    void aDamagedIndexIsRebuilt();

private:
    QString real(const QString &contentPath) { return m_files.resolve(m_root, contentPath); }
    QString keyOf(const QString &contentPath)
    {
        return QStringLiteral("doc:") + QDir(m_root).relativeFilePath(real(contentPath));
    }
    QString yearDocument(YearTextView view) const
    {
        return QStringLiteral("Text/") + yearTextDocument(view, m_year, m_content.manifest)->document;
    }
    const SearchEntry *entry(const QString &key) const
    {
        for (const SearchEntry &e : m_corpus) {
            if (e.key == key)
                return &e;
        }
        return nullptr;
    }
    SearchIndexUpdate update()
    {
        m_corpus = searchCorpus(m_content, m_files);
        return SearchIndex(m_root, m_cache).update(m_corpus);
    }
    SearchResults search(const QString &query)
    {
        Searcher searcher{SearchIndex(m_root, m_cache)};
        return searcher.search(query, Searcher::kMaxHits, Searcher::kMaxHits);
    }

    QTemporaryDir m_dir;
    QString m_root;
    QString m_cache;
    QString m_year;
    ContentFiles m_files;
    SearchContent m_content;
    QList<SearchEntry> m_corpus;
};

void TestSearchIndex::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_root = m_dir.filePath(QStringLiteral("content"));
    m_cache = m_dir.filePath(QStringLiteral("cache"));
    SampleGenerator generator({true, false, {}});
    QVERIFY2(generator.generate(m_root), qPrintable(generator.errors().join(QLatin1Char(' '))));
    m_content = readSearchContent(m_root);
    QVERIFY(m_content.readable);
    m_year = QStringLiteral("1956");
    // Known words in known places: the year's description, its options, and a document nothing opens.
    QVERIFY(writeAll(real(yearDocument(YearTextView::Description)),
                     rtf(QStringLiteral("The roadster was racing along the coast, gleaming chrome bumpers "
                                        "catching the light."))));
    QVERIFY(writeAll(real(yearDocument(YearTextView::Options)),
                     rtf(QStringLiteral("Wire wheels and a quokka mascot were offered."))));
    QVERIFY(writeAll(m_root + QStringLiteral("/Text/unlisted.rtf"), rtf(QStringLiteral("A stray wombat."))));
    const SearchIndexUpdate first = update();
    QVERIFY2(first.ok, qPrintable(first.error));
    QVERIFY(first.rebuilt);
    QCOMPARE(first.added, int(m_corpus.size()));
}

void TestSearchIndex::walkIndexesWhatTheProgramOpens_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("indexed");
    QTest::addColumn<int>("via");
    QTest::newRow("description") << "description" << true << int(WalkOpening::Via::YearView);
    QTest::newRow("options") << "options" << true << int(WalkOpening::Via::YearView);
    QTest::newRow("statistics") << "statistics" << true << int(WalkOpening::Via::YearView);
    QTest::newRow("colours") << "colours" << true << int(WalkOpening::Via::YearView);
    QTest::newRow("nostalgia") << "nostalgia" << true << int(WalkOpening::Via::Nostalgia);
    QTest::newRow("details of a photo") << "details" << true << int(WalkOpening::Via::Details);
    QTest::newRow("menu document") << "menu" << true << int(WalkOpening::Via::Menu);
    QTest::newRow("help text") << "help" << true << int(WalkOpening::Via::Menu);
    QTest::newRow("series biography") << "series" << true << int(WalkOpening::Via::Series);
    QTest::newRow("year title") << "year title" << true << int(WalkOpening::Via::Selection);
    QTest::newRow("collection title") << "collection title" << true << int(WalkOpening::Via::Selection);
    QTest::newRow("document nothing opens") << "unlisted" << false << 0;
    QTest::newRow("picture") << "picture" << false << 0;
}

void TestSearchIndex::walkIndexesWhatTheProgramOpens()
{
    QFETCH(QString, what);
    QFETCH(bool, indexed);
    QFETCH(int, via);
    const Manifest &manifest = m_content.manifest;
    QString key;
    if (what == QLatin1String("description"))
        key = keyOf(yearDocument(YearTextView::Description));
    else if (what == QLatin1String("options"))
        key = keyOf(yearDocument(YearTextView::Options));
    else if (what == QLatin1String("statistics"))
        key = keyOf(yearDocument(YearTextView::Statistics));
    else if (what == QLatin1String("colours"))
        key = keyOf(yearDocument(YearTextView::Colors));
    else if (what == QLatin1String("nostalgia"))
        key = keyOf(nostalgiaDocument(m_year));
    else if (what == QLatin1String("details")) {
        for (const CollectionEntry &collection : manifest.collections) {
            // Only a collection with a Statistics button shows its details box.
            if (!isDetailsCollection(collection.title, manifest) ||
                !(rowOfTitle(collection.title, manifest).views & bit(ViewButton::Stats)))
                continue;
            for (const QString &photo : m_content.photos) {
                const QString document = detailsDocument(collection.code, photo);
                if (photoCode(photo) == collection.code && !real(document).isEmpty()) {
                    key = keyOf(document);
                    break;
                }
            }
            if (!key.isEmpty())
                break;
        }
        QVERIFY2(!key.isEmpty(), "the sample has a details document");
    } else if (what == QLatin1String("menu") || what == QLatin1String("help")) {
        const QString menu =
            what == QLatin1String("help") ? QStringLiteral("&Help") : QStringLiteral("&Literature");
        for (const MenuDocument &document : documentMenuEntries(manifest)) {
            if (document.menu.startsWith(menu) && document.shown && !document.file.isEmpty() &&
                document.kind == MenuDocument::Kind::Document &&
                !real(QStringLiteral("Text/") + document.file).isEmpty()) {
                key = keyOf(QStringLiteral("Text/") + document.file);
                break;
            }
        }
        QVERIFY(!key.isEmpty());
    } else if (what == QLatin1String("series"))
        key = keyOf(seriesCreditsDocument());
    else if (what == QLatin1String("year title"))
        key = QStringLiteral("title:") + m_year;
    else if (what == QLatin1String("collection title"))
        key = QStringLiteral("title:") + manifest.collections.first().title;
    else if (what == QLatin1String("unlisted"))
        key = QStringLiteral("doc:Text/unlisted.rtf");
    else if (what == QLatin1String("picture"))
        key = keyOf(QStringLiteral("quelvanes/") + QFileInfo(m_content.photos.first()).fileName());

    const SearchEntry *found = entry(key);
    QCOMPARE(found != nullptr, indexed);
    if (found)
        QCOMPARE(int(found->opening.via), via);
}

void TestSearchIndex::queriesFindStemsPhrasesAndRankTitlesFirst_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("another form of the word") << "races" << true << QStringList{"racing"};
    QTest::newRow("a phrase") << "\"gleaming chrome\"" << true << QStringList{"gleaming", "chrome"};
    QTest::newRow("the phrase's words in another order") << "\"chrome gleaming\"" << false << QStringList{};
    QTest::newRow("a word being typed") << "roadst" << true << QStringList{"roadster"};
    QTest::newRow("a prefix") << "bump*" << true << QStringList{"bumpers"};
    QTest::newRow("all words needed") << "racing quokka" << false << QStringList{};
}

void TestSearchIndex::queriesFindStemsPhrasesAndRankTitlesFirst()
{
    QFETCH(QString, query);
    QFETCH(bool, found);
    QFETCH(QStringList, words);
    const SearchResults results = search(query);
    QVERIFY(results.indexAvailable);
    const QString description = keyOf(yearDocument(YearTextView::Description));
    const qsizetype at = keysOf(results).indexOf(description);
    QCOMPARE(at >= 0, found);
    if (found) {
        const SearchHit &hit = results.hits.at(at);
        QCOMPARE(Searcher::matchedWords(hit.text, query), words);
        QVERIFY2(hit.snippet.contains(QStringLiteral("<b>")), qPrintable(hit.snippet));
        QCOMPARE(hit.opening.windowTitle,
                 yearTextDocument(YearTextView::Description, m_year, m_content.manifest)->title);
    }

    // A word of a document's caption puts that document above one that only mentions it.
    const SearchEntry *nostalgia = entry(keyOf(nostalgiaDocument(m_year)));
    QVERIFY(nostalgia);
    const SearchResults byTitle = search(QStringLiteral("nostalgia"));
    QVERIFY(!byTitle.hits.isEmpty());
    QCOMPARE(int(byTitle.hits.first().opening.via), int(WalkOpening::Via::Nostalgia));

    const SearchResults misspelt = search(QStringLiteral("roadstr "));
    QVERIFY(misspelt.hits.isEmpty());
    QCOMPARE(misspelt.suggestion, QStringLiteral("roadster "));
}

void TestSearchIndex::laterStartsFollowChangedAndRemovedDocuments()
{
    const QString description = real(yearDocument(YearTextView::Description));
    const QString options = real(yearDocument(YearTextView::Options));
    QVERIFY(writeAll(description, rtf(QStringLiteral("A zeppelin flew over the factory."))));
    QFile(description)
        .setFileTime(QDateTime::currentDateTimeUtc().addSecs(60), QFileDevice::FileModificationTime);
    QVERIFY(QFile::remove(options));

    // A run cut short changes nothing.
    const std::atomic_bool cancel{true};
    const QList<SearchEntry> corpus = searchCorpus(m_content, m_files);
    QVERIFY(!SearchIndex(m_root, m_cache).update(corpus, {}, &cancel).ok);
    QVERIFY(SearchIndex(m_root, m_cache).isUsable());
    QVERIFY(!search(QStringLiteral("quokka")).hits.isEmpty());

    const SearchIndexUpdate later = update();
    QVERIFY2(later.ok, qPrintable(later.error));
    QVERIFY(!later.rebuilt);
    QCOMPARE(later.added, 1);
    QCOMPARE(later.removed, 1);
    QCOMPARE(keysOf(search(QStringLiteral("zeppelin"))),
             QStringList{keyOf(yearDocument(YearTextView::Description))});
    QVERIFY(
        !keysOf(search(QStringLiteral("racing"))).contains(keyOf(yearDocument(YearTextView::Description))));
    QVERIFY(search(QStringLiteral("quokka")).hits.isEmpty());

    const SearchIndexUpdate unchanged = update();
    QVERIFY(unchanged.ok);
    QCOMPARE(unchanged.added + unchanged.removed, 0);
}

void TestSearchIndex::aDamagedIndexIsRebuilt()
{
    const SearchIndex index(m_root, m_cache);
    QVERIFY(index.isUsable());
    QFileInfo largest;
    for (const QFileInfo &file : QDir(index.folder()).entryInfoList(QDir::Files)) {
        if (file.size() > largest.size())
            largest = file;
    }
    QFile cut(largest.filePath());
    QVERIFY(cut.resize(largest.size() / 2));
    QVERIFY(!index.isUsable());

    const SearchIndexUpdate repaired = update();
    QVERIFY2(repaired.ok, qPrintable(repaired.error));
    QVERIFY(repaired.rebuilt);
    QVERIFY(SearchIndex(m_root, m_cache).isUsable());
    QVERIFY(!search(QStringLiteral("zeppelin")).hits.isEmpty());
}

QTEST_MAIN(TestSearchIndex)
#include "tst_searchindex.moc"
