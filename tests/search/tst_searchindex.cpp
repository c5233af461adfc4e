/*
 * Tests the full-text search index over a generated sample content tree. It covers which documents
 * the walk indexes and how each one opens, how queries match and rank, spelling corrections, case
 * mappings that change a word's length, and incremental updates. It also covers rebuilding a
 * damaged index, documents that fail alone, failed refreshes that leave the old index working,
 * cache permissions, no writes without a cache folder, and cancelling inside a long document.
 * initTestCase builds one shared index that the member helpers read and change. Later slots make
 * their own small trees in their own temporary directories, with entries built by menuEntry.
 */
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
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <QElapsedTimer>

#include <csignal>
#include <future>
#include <sys/resource.h>

using namespace quelvarium;

namespace {

// Wraps plain text in a minimal RTF document with one font. The text goes through toLatin1 with no
// RTF escaping, so callers pass only plain words without braces or backslashes.
QByteArray rtf(const QString &text)
{
    return "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 " + text.toLatin1() + "\\par}";
}

// True only when the file opens and every byte is written. Truncate keeps a shorter rewrite from
// leaving the old tail behind.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Keeps the searcher's hit order, so a key's indexOf in the list is its rank.
QStringList keysOf(const SearchResults &results)
{
    QStringList keys;
    for (const SearchHit &hit : results.hits)
        keys << hit.key;
    return keys;
}

// Uses Searcher's default limits, unlike the member search(), which passes kMaxHits for both.
QStringList keysFound(const SearchIndex &index, const QString &query)
{
    Searcher searcher(index);
    return keysOf(searcher.search(query));
}

// A document of a small tree of the test's own, as the walk would give it: the file's state when walked.
SearchEntry menuEntry(const QString &root, const QString &relative)
{
    const QFileInfo info(root + QLatin1Char('/') + relative);
    SearchEntry entry;
    // Same "doc:" plus root-relative form as keyOf, so the searches below can expect exact keys.
    entry.key = QStringLiteral("doc:") + relative;
    entry.realPath = info.filePath();
    entry.size = info.size();
    // A missing file gets -1 rather than a time, which is how the "gone before it was read" row
    // produces an entry for a file that is not there.
    entry.modified = info.exists() ? info.lastModified().toMSecsSinceEpoch() : -1;
    entry.opening.command.kind = OpenCommand::Kind::MenuEntry;
    entry.opening.windowTitle = QStringLiteral("Article");
    entry.opening.place = QStringLiteral("Literature");
    return entry;
}

// Rewrites a document so that a later walk sees it changed.
bool rewrite(const QString &path, const QByteArray &bytes)
{
    // Moves the modification time a minute ahead, so the file differs from what the earlier walk
    // recorded even when the rewrite lands within the same timestamp as the first write.
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() &&
           file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(60), QFileDevice::FileModificationTime);
}

// A default QFileInfo has size 0, so only a non-empty file can win. A folder of empty files, or no
// files, gives an empty path.
QString largestFileIn(const QString &folder)
{
    QFileInfo largest;
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files)) {
        if (file.size() > largest.size())
            largest = file;
    }
    return largest.filePath();
}

// All group and other permission bits. A folder passes the ownership check when masking with this
// leaves nothing.
constexpr QFile::Permissions kGroupOrOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                              QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

} // namespace

// The small sample tree, indexed into a cache of the test's own; documents are rewritten to hold known words.
class TestSearchIndex : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs these slots in declaration order. The shared-tree slots rely on it:
    // aDamagedIndexIsRebuilt searches for "zeppelin", which only
    // laterStartsFollowChangedAndRemovedDocuments writes.
    void initTestCase();
    void walkIndexesWhatTheProgramOpens_data();
    void walkIndexesWhatTheProgramOpens();
    void queriesFindStemsAndPhrases_data();
    void queriesFindStemsAndPhrases();
    void aTitleWordOutranksTheSameWordInABody();
    void aMisspeltWordGetsASpelling();
    void caseMappingThatChangesLength_data();
    void caseMappingThatChangesLength();
    void laterStartsFollowChangedAndRemovedDocuments();
    void aDamagedIndexIsRebuilt();
    void aDocumentThatCannotBeIndexedCostsOnlyItself_data();
    void aDocumentThatCannotBeIndexedCostsOnlyItself();
    void aFailedRefreshKeepsTheIndexInService_data();
    void aFailedRefreshKeepsTheIndexInService();
    void theIndexIsTheOwnersAlone_data();
    void theIndexIsTheOwnersAlone();
    void withoutACacheFolderNothingIsWritten();
    void aCancelEndsTheWorkInsideALongDocument_data();
    void aCancelEndsTheWorkInsideALongDocument();

private:
    // The walk and the tests see the same file this way. The details and menu cases treat an empty
    // result as no such file.
    QString real(const QString &contentPath) { return m_files.resolve(m_root, contentPath); }
    QString keyOf(const QString &contentPath)
    {
        // The key comes from the resolved real path, so it matches what the corpus records even
        // where the content path and the file on disk differ.
        return QStringLiteral("doc:") + QDir(m_root).relativeFilePath(real(contentPath));
    }
    QString yearDocument(YearTextView view) const
    {
        // Content path under Text/ of the given view's document for the fixed year m_year.
        return QStringLiteral("Text/") + yearTextDocument(view, m_year, m_content.manifest)->document;
    }
    const SearchEntry *entry(const QString &key) const
    {
        // Linear lookup in the corpus from the last update(). The returned pointer is valid only
        // until m_corpus is reassigned.
        for (const SearchEntry &e : m_corpus) {
            if (e.key == key)
                return &e;
        }
        return nullptr;
    }
    SearchIndexUpdate update()
    {
        // The content is walked again first, so entry() and the update's counts refer to the same
        // corpus the index was given.
        m_corpus = searchCorpus(m_content, m_files);
        return SearchIndex(m_root, m_cache).update(m_corpus);
    }
    SearchResults search(const QString &query)
    {
        // A fresh SearchIndex on each call, so the search reads the cache as it stands on disk
        // after any earlier update or damage.
        Searcher searcher{SearchIndex(m_root, m_cache)};
        return searcher.search(query, Searcher::kMaxHits, Searcher::kMaxHits);
    }

    // Owns the temporary directory. Both the content tree and the cache live under it and go with
    // it when the test object is destroyed.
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
    // The manifest and photo list read here serve every later key and document lookup. readable
    // must hold or those lookups mean nothing.
    m_content = readSearchContent(m_root);
    QVERIFY(m_content.readable);
    // Fixed year whose text documents receive the known words below.
    m_year = QStringLiteral("1956");
    // Known words in known places: the year's description, its options, and a document nothing opens.
    QVERIFY(writeAll(real(yearDocument(YearTextView::Description)),
                     rtf(QStringLiteral("The roadster was racing along the coast, gleaming chrome bumpers "
                                        "catching the light."))));
    QVERIFY(writeAll(real(yearDocument(YearTextView::Options)),
                     rtf(QStringLiteral("Wire wheels and a quokka mascot were offered."))));
    QVERIFY(writeAll(m_root + QStringLiteral("/Text/unlisted.rtf"), rtf(QStringLiteral("A stray wombat."))));
    // "Nostalgia" stands in the caption of the year's nostalgia page and not in its text, and three times in
    // the text of its statistics and not in their caption.
    QVERIFY(writeAll(real(nostalgiaDocument(m_year)), rtf(QStringLiteral("A drive-in at dusk."))));
    QVERIFY(
        writeAll(real(yearDocument(YearTextView::Statistics)),
                 rtf(QStringLiteral("Nostalgia sells: nostalgia for the fins, nostalgia for the roar."))));
    // The cache folder is new, so this first update must build from scratch and add every corpus
    // entry.
    const SearchIndexUpdate first = update();
    QVERIFY2(first.ok, qPrintable(first.error));
    QVERIFY(first.rebuilt);
    QCOMPARE(first.added, int(m_corpus.size()));
}

void TestSearchIndex::walkIndexesWhatTheProgramOpens_data()
{
    // Kind and button are stored as ints and compared as ints. Rows expected to be absent give
    // kind 0, which is never checked.
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("indexed");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("button"); // the view button pressed, -1 for a command that presses none
    using Kind = OpenCommand::Kind;
    QTest::newRow("description") << "description" << true << int(Kind::ViewButton) << int(ViewButton::Desc);
    QTest::newRow("options") << "options" << true << int(Kind::ViewButton) << int(ViewButton::Options);
    QTest::newRow("statistics") << "statistics" << true << int(Kind::ViewButton) << int(ViewButton::Stats);
    QTest::newRow("colours") << "colours" << true << int(Kind::ViewButton) << int(ViewButton::Colors);
    QTest::newRow("nostalgia") << "nostalgia" << true << int(Kind::ViewButton) << int(ViewButton::Nostalgia);
    QTest::newRow("details of a photo") << "details" << true << int(Kind::Details) << -1;
    QTest::newRow("menu document") << "menu" << true << int(Kind::MenuEntry) << -1;
    QTest::newRow("help text") << "help" << true << int(Kind::MenuEntry) << -1;
    QTest::newRow("series biography") << "series" << true << int(Kind::SeriesCredits) << -1;
    QTest::newRow("year title") << "year title" << true << int(Kind::Select) << -1;
    QTest::newRow("collection title") << "collection title" << true << int(Kind::Select) << -1;
    QTest::newRow("document nothing opens") << "unlisted" << false << 0 << -1;
    QTest::newRow("picture") << "picture" << false << 0 << -1;
}

// Each row's key is built as the corpus would build it, then looked up in the corpus from
// initTestCase.
void TestSearchIndex::walkIndexesWhatTheProgramOpens()
{
    QFETCH(QString, what);
    QFETCH(bool, indexed);
    QFETCH(int, kind);
    QFETCH(int, button);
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
        // Searches for a collection that shows a details box and a photo of that same collection
        // whose details document exists. The first such pair gives the key.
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
        // Menu names carry the accelerator marker, hence the "&" in the prefix match.
        const QString menu =
            what == QLatin1String("help") ? QStringLiteral("&Help") : QStringLiteral("&Literature");
        for (const MenuDocument &document : documentMenuEntries(manifest)) {
            // Only a shown document entry with a file that exists on disk qualifies.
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
    // Presence must match the row. Only present entries go on to have their opening command
    // checked.
    QCOMPARE(found != nullptr, indexed);
    if (!found)
        return;
    QCOMPARE(int(found->opening.command.kind), kind);
    // The button is compared only for view-button commands, which are the rows whose button column
    // is not -1.
    if (button >= 0)
        QCOMPARE(int(found->opening.command.button), button);
}

void TestSearchIndex::queriesFindStemsAndPhrases_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("another form of the word") << "races" << true << QStringList{"racing"};
    QTest::newRow("a phrase") << "\"gleaming chrome\"" << true << QStringList{"gleaming", "chrome"};
    // Phrases keep their word order, so the reversed pair must not match the description.
    QTest::newRow("the phrase's words in another order") << "\"chrome gleaming\"" << false << QStringList{};
    QTest::newRow("a word being typed") << "roadst" << true << QStringList{"roadster"};
    QTest::newRow("a prefix") << "bump*" << true << QStringList{"bumpers"};
    // "racing" is only in the description and "quokka" only in the options. With every word
    // required, no single document holds both, so the description must not appear.
    QTest::newRow("all words needed") << "racing quokka" << false << QStringList{};
}

void TestSearchIndex::queriesFindStemsAndPhrases()
{
    QFETCH(QString, query);
    QFETCH(bool, found);
    QFETCH(QStringList, words);
    // The description's own hit is found by key, not taken as the first hit, because other
    // documents may also match.
    const SearchResults results = search(query);
    QVERIFY(results.indexAvailable);
    const QString description = keyOf(yearDocument(YearTextView::Description));
    const qsizetype at = keysOf(results).indexOf(description);
    QCOMPARE(at >= 0, found);
    if (found) {
        const SearchHit &hit = results.hits.at(at);
        // matchedWords gives the words as they stand in the hit's text. For example, "races"
        // yields "racing", the form the viewer can mark.
        QCOMPARE(Searcher::matchedWords(hit.text, query), words);
        // The snippet must carry bold markup around at least one match.
        QVERIFY2(hit.snippet.contains(QStringLiteral("<b>")), qPrintable(hit.snippet));
        QCOMPARE(hit.opening.windowTitle,
                 yearTextDocument(YearTextView::Description, m_year, m_content.manifest)->title);
    }
}

void TestSearchIndex::aTitleWordOutranksTheSameWordInABody()
{
    // "nostalgia" appears zero times in the nostalgia page's text but in its caption, and three
    // times in the statistics text. The caption hit must still come first.
    const QStringList keys = keysOf(search(QStringLiteral("nostalgia")));
    const qsizetype inCaption = keys.indexOf(keyOf(nostalgiaDocument(m_year)));
    const qsizetype inText = keys.indexOf(keyOf(yearDocument(YearTextView::Statistics)));
    QVERIFY2(inCaption >= 0 && inText >= 0, qPrintable(keys.join(QLatin1Char(' '))));
    QVERIFY2(inCaption < inText, qPrintable(keys.join(QLatin1Char(' '))));
}

void TestSearchIndex::aMisspeltWordGetsASpelling()
{
    // The results of the spelling the index knows, with what it was.
    const SearchResults misspelt = search(QStringLiteral("roadstr "));
    // The corrected query keeps the trailing space of what was typed.
    QCOMPARE(misspelt.corrected, QStringLiteral("roadster "));
    // The results are those of the corrected spelling, so the description is found even though
    // "roadstr" is in no document.
    QVERIFY(keysOf(misspelt).contains(keyOf(yearDocument(YearTextView::Description))));
}

void TestSearchIndex::caseMappingThatChangesLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("words");
    // "İ" lower-cases to two units, "ß" and "ﬁ" upper-case to two letters, "Σ" lower-cases by its place.
    QTest::newRow("dotted capital I") << "Through İstanbul at dawn"
                                      << "İstanbul" << QStringList{"İstanbul"};
    // Eight dotted capitals each lower-case to two units, so any offset taken from the lowered
    // query runs eight units past the original. "1956" must still be the word reported.
    QTest::newRow("dotted capitals before the words") << "The 1956 hardtop"
                                                      << "İİİİİİİİ OR 1956" << QStringList{"1956"};
    QTest::newRow("dotted capital being typed") << "Through İstanbul at dawn"
                                                << "İst" << QStringList{"İstanbul"};
    QTest::newRow("sharp s") << "Along the Straße"
                             << "STRAßE" << QStringList{"Straße"};
    QTest::newRow("ligature") << "A ﬁne finish"
                              << "ﬁne" << QStringList{"ﬁne"};
    QTest::newRow("final sigma") << "ΟΔΟΣ"
                                 << "ΟΔΟΣ" << QStringList{"ΟΔΟΣ"};
}

void TestSearchIndex::caseMappingThatChangesLength()
{
    QFETCH(QString, text);
    QFETCH(QString, query);
    QFETCH(QStringList, words);
    // Only matchedWords is exercised here, with no index, so these rows depend on nothing the
    // shared tree holds.
    QCOMPARE(Searcher::matchedWords(text, query), words);
    // What the viewer is given to mark is in the text as it stands.
    for (const QString &word : words)
        QVERIFY(text.contains(word));
}

void TestSearchIndex::laterStartsFollowChangedAndRemovedDocuments()
{
    const QString description = real(yearDocument(YearTextView::Description));
    const QString options = real(yearDocument(YearTextView::Options));
    // The new text drops "racing" and adds "zeppelin". The time a minute ahead makes the walk see
    // the change.
    QVERIFY(writeAll(description, rtf(QStringLiteral("A zeppelin flew over the factory."))));
    QFile(description)
        .setFileTime(QDateTime::currentDateTimeUtc().addSecs(60), QFileDevice::FileModificationTime);
    // Removing options takes "quokka" out of the tree.
    QVERIFY(QFile::remove(options));

    // A run cut short changes nothing.
    const std::atomic_bool cancel{true};
    const QList<SearchEntry> corpus = searchCorpus(m_content, m_files);
    // A cancelled update must report failure, leave the existing index usable, and keep the old
    // words searchable.
    QVERIFY(!SearchIndex(m_root, m_cache).update(corpus, {}, &cancel).ok);
    QVERIFY(SearchIndex(m_root, m_cache).isUsable());
    QVERIFY(!search(QStringLiteral("quokka")).hits.isEmpty());

    const SearchIndexUpdate later = update();
    QVERIFY2(later.ok, qPrintable(later.error));
    QVERIFY(!later.rebuilt);
    // One added for the changed description and one removed for the deleted options document.
    QCOMPARE(later.added, 1);
    QCOMPARE(later.removed, 1);
    QCOMPARE(keysOf(search(QStringLiteral("zeppelin"))),
             QStringList{keyOf(yearDocument(YearTextView::Description))});
    QVERIFY(
        !keysOf(search(QStringLiteral("racing"))).contains(keyOf(yearDocument(YearTextView::Description))));
    QVERIFY(search(QStringLiteral("quokka")).hits.isEmpty());

    // With nothing changed since, a further update must add and remove nothing.
    const SearchIndexUpdate unchanged = update();
    QVERIFY(unchanged.ok);
    QCOMPARE(unchanged.added + unchanged.removed, 0);
}

void TestSearchIndex::aDamagedIndexIsRebuilt()
{
    const SearchIndex index(m_root, m_cache);
    QVERIFY(index.isUsable());
    QFileInfo largest;
    // Halving the largest file in the index folder gives the most damage that still leaves a file
    // in place. isUsable must notice it.
    for (const QFileInfo &file : QDir(index.folder()).entryInfoList(QDir::Files)) {
        if (file.size() > largest.size())
            largest = file;
    }
    QFile cut(largest.filePath());
    QVERIFY(cut.resize(largest.size() / 2));
    QVERIFY(!index.isUsable());

    // The damaged index must be rebuilt, not updated, and must hold the text written by the
    // previous slot.
    const SearchIndexUpdate repaired = update();
    QVERIFY2(repaired.ok, qPrintable(repaired.error));
    QVERIFY(repaired.rebuilt);
    QVERIFY(SearchIndex(m_root, m_cache).isUsable());
    QVERIFY(!search(QStringLiteral("zeppelin")).hits.isEmpty());
}

void TestSearchIndex::aDocumentThatCannotBeIndexedCostsOnlyItself_data()
{
    QTest::addColumn<QString>("name");
    // A null array means no file is written, so the walk's entry points at a file that is absent.
    QTest::addColumn<QByteArray>("bytes"); // null: the file went after the walk
    QTest::addColumn<bool>("indexed");
    // Name of 236 'n' plus ".rtf", which makes 240 characters.
    QTest::newRow("a name of 240 characters") << QString(236, QLatin1Char('n')) + QStringLiteral(".rtf")
                                              << rtf(QStringLiteral("A walrus.")) << true;
    // Relative path "Text/" plus 200 'd', a slash, 200 'n' and ".rtf": 410 characters, 414 with
    // the "doc:" key prefix. It must still be indexed and found.
    QTest::newRow("a path longer than a term may be")
        << QString(200, QLatin1Char('d')) + QLatin1Char('/') + QString(200, QLatin1Char('n')) +
               QStringLiteral(".rtf")
        << rtf(QStringLiteral("A walrus.")) << true;
    QTest::newRow("not RTF") << QStringLiteral("plain.rtf") << QByteArray("Just words.") << false;
    QTest::newRow("gone before it was read") << QStringLiteral("gone.rtf") << QByteArray() << false;
}

void TestSearchIndex::aDocumentThatCannotBeIndexedCostsOnlyItself()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, indexed);
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("tree"));
    const QString relative = QStringLiteral("Text/") + name;
    QVERIFY(QDir().mkpath(QFileInfo(root + QLatin1Char('/') + relative).path()));
    QVERIFY(writeAll(root + QStringLiteral("/Text/before.rtf"), rtf(QStringLiteral("An otter."))));
    QVERIFY(writeAll(root + QStringLiteral("/Text/after.rtf"), rtf(QStringLiteral("A heron."))));
    // A null array means no file is written, which is the gone case.
    if (!bytes.isNull())
        QVERIFY(writeAll(root + QLatin1Char('/') + relative, bytes));
    // Its neighbours are added in the same batch: a document refused by the index would take them along.
    QList<SearchEntry> entries{menuEntry(root, QStringLiteral("Text/before.rtf")), menuEntry(root, relative),
                               menuEntry(root, QStringLiteral("Text/after.rtf"))};
    const SearchIndex index(root, dir.filePath(QStringLiteral("cache")));

    // One bad document must not fail the update or drop the two documents beside it in the same
    // batch.
    const SearchIndexUpdate first = SearchIndex(index).update(entries);
    QVERIFY2(first.ok, qPrintable(first.error));
    QCOMPARE(keysFound(index, QStringLiteral("otter")), QStringList{"doc:Text/before.rtf"});
    QCOMPARE(keysFound(index, QStringLiteral("heron")), QStringList{"doc:Text/after.rtf"});
    if (indexed) {
        QVERIFY(first.failed.isEmpty());
        QCOMPARE(keysFound(index, QStringLiteral("walrus")), QStringList{QStringLiteral("doc:") + relative});
        return;
    }
    // Only the two neighbours are added. The bad one is reported in failed under its relative
    // name, with a reason.
    QCOMPARE(first.added, 2);
    QCOMPARE(first.failed.size(), 1);
    QCOMPARE(first.failed.first().name(), relative);
    QVERIFY(!first.failed.first().reason.isEmpty());

    // A later start does not read it again while it is as it was, and still names it.
    const SearchIndexUpdate again = SearchIndex(index).update(entries);
    QVERIFY2(again.ok, qPrintable(again.error));
    QCOMPARE(again.added, 0);
    // All three entries count as unchanged, the failed one included. It is not read again, yet it
    // is still listed in failed.
    QCOMPARE(again.unchanged, 3);
    QCOMPARE(again.failed.size(), 1);

    // Mended, it is indexed.
    QVERIFY(rewrite(root + QLatin1Char('/') + relative, rtf(QStringLiteral("A badger."))));
    // The entry must be built again, because the old one holds the size and time recorded before
    // the rewrite.
    entries[1] = menuEntry(root, relative);
    const SearchIndexUpdate mended = SearchIndex(index).update(entries);
    QVERIFY2(mended.ok, qPrintable(mended.error));
    // Only the mended document is added, and nothing is listed as failed any more.
    QCOMPARE(mended.added, 1);
    QVERIFY(mended.failed.isEmpty());
    QCOMPARE(keysFound(index, QStringLiteral("badger")), QStringList{QStringLiteral("doc:") + relative});
}

void TestSearchIndex::aFailedRefreshKeepsTheIndexInService_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::newRow("the disk fills while the index is copied") << true;
    QTest::newRow("the copy's place cannot be made") << false;
}

void TestSearchIndex::aFailedRefreshKeepsTheIndexInService()
{
    QFETCH(bool, diskFull);
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("tree"));
    const QString path = root + QStringLiteral("/Text/a.rtf");
    QVERIFY(QDir().mkpath(root + QStringLiteral("/Text")));
    QVERIFY(writeAll(path, rtf(QStringLiteral("A marmot."))));
    const SearchIndex index(root, dir.filePath(QStringLiteral("cache")));
    // The index first holds "marmot". The rewrite then puts "lemming" in its place for the refresh
    // that is meant to fail.
    QVERIFY(SearchIndex(index).update({menuEntry(root, QStringLiteral("Text/a.rtf"))}).ok);
    QVERIFY(rewrite(path, rtf(QStringLiteral("A lemming."))));
    const QList<SearchEntry> changed{menuEntry(root, QStringLiteral("Text/a.rtf"))};

    SearchIndexUpdate failed;
    if (diskFull) {
        // A limit on the size of the files this process writes stands in for a full disk, even for root.
        const QFileInfo largest(largestFileIn(index.folder()));
        QVERIFY(largest.size() > 1024);
        // Exceeding RLIMIT_FSIZE sends SIGXFSZ, which by default ends the process. Ignoring it
        // turns the oversized write into an ordinary write error.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit before{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit limit = before;
        limit.rlim_cur = rlim_t(largest.size() / 2);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        failed = SearchIndex(index).update(changed);
        // Restored at once, so the later writes in this test and in other slots are not limited.
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &before), 0);
    } else {
        // A plain file at buildingFolder() takes the path the refresh needs for its folder. It is
        // removed again before the later update.
        QVERIFY(writeAll(index.buildingFolder(), "in the way"));
        failed = SearchIndex(index).update(changed);
        QVERIFY(QFile::remove(index.buildingFolder()));
    }
    QVERIFY(!failed.ok);
    // The error must name the index folder, and the old index must still answer with the old word
    // and not the new one.
    QVERIFY2(failed.error.contains(index.folder()), qPrintable(failed.error));
    QVERIFY(index.isUsable());
    QCOMPARE(keysFound(index, QStringLiteral("marmot")), QStringList{"doc:Text/a.rtf"});
    QVERIFY(keysFound(index, QStringLiteral("lemming")).isEmpty());

    // With the obstacle gone, the same entries must now be indexed.
    const SearchIndexUpdate later = SearchIndex(index).update(changed);
    QVERIFY2(later.ok, qPrintable(later.error));
    QCOMPARE(keysFound(index, QStringLiteral("lemming")), QStringList{"doc:Text/a.rtf"});
}

void TestSearchIndex::theIndexIsTheOwnersAlone_data()
{
    QTest::addColumn<bool>("cacheThere");
    QTest::newRow("a cache folder the index makes") << false;
    QTest::newRow("a cache folder open to all") << true;
}

void TestSearchIndex::theIndexIsTheOwnersAlone()
{
    QFETCH(bool, cacheThere);
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("tree"));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/Text")));
    QVERIFY(writeAll(root + QStringLiteral("/Text/a.rtf"), rtf(QStringLiteral("A secret."))));
    const QString cache = dir.filePath(QStringLiteral("home/.cache/quelvarium"));
    // The open-to-all row makes the cache beforehand with read and search bits for others, to
    // check that the index folder inside is still closed.
    if (cacheThere) {
        QVERIFY(QDir().mkpath(cache));
        QVERIFY(QFile::setPermissions(cache, QFile::permissions(cache) | QFile::ReadOther | QFile::ExeOther));
    }
    const SearchIndex index(root, cache);
    const SearchIndexUpdate built =
        SearchIndex(index).update({menuEntry(root, QStringLiteral("Text/a.rtf"))});
    QVERIFY2(built.ok, qPrintable(built.error));
    // No group or other bit may be set on the index folder in either row.
    QCOMPARE(QFile::permissions(index.folder()) & kGroupOrOthers, QFile::Permissions());
    // The cache folder's own bits are checked only when the index made it.
    if (!cacheThere)
        QCOMPARE(QFile::permissions(cache) & kGroupOrOthers, QFile::Permissions());
}

void TestSearchIndex::withoutACacheFolderNothingIsWritten()
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("tree"));
    const QString work = dir.filePath(QStringLiteral("work"));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/Text")));
    QVERIFY(QDir().mkpath(work));
    QVERIFY(writeAll(root + QStringLiteral("/Text/a.rtf"), rtf(QStringLiteral("A vole."))));
    // The root directory is listed before and after, and the working directory is moved to an
    // empty folder. A relative write from an empty cache path would then show up in one of them.
    const QStringList atRootBefore = QDir::root().entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    const QString current = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work));
    // The guard restores the working directory even when a QVERIFY returns early.
    const auto back = qScopeGuard([&current] { QDir::setCurrent(current); });

    const SearchIndex index(root, QString());
    QVERIFY(index.folder().isEmpty());
    const SearchIndexUpdate none = SearchIndex(index).update({menuEntry(root, QStringLiteral("Text/a.rtf"))});
    // An update with no cache folder must fail and say why, and must leave both directories as
    // they were.
    QVERIFY(!none.ok);
    QVERIFY(!none.error.isEmpty());
    QVERIFY(QDir(work).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    QCOMPARE(QDir::root().entryList(QDir::AllEntries | QDir::Hidden | QDir::System), atRootBefore);
    Searcher searcher(index);
    // A searcher over the same folderless index must report that no index is available.
    QVERIFY(!searcher.search(QStringLiteral("vole")).indexAvailable);
}

void TestSearchIndex::aCancelEndsTheWorkInsideALongDocument_data()
{
    QTest::addColumn<bool>("reading");
    QTest::newRow("while it is read") << true;
    QTest::newRow("while its words are indexed") << false;
}

void TestSearchIndex::aCancelEndsTheWorkInsideALongDocument()
{
    QFETCH(bool, reading);
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("tree"));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/Text")));
    // Seconds of reading and then of indexing, even on a quick machine: paragraphs of words, many of
    // them different. A few short documents before it are added and not yet committed when it is cut.
    QByteArray chronicle("{\\rtf1\\ansi ");
    // 100000 paragraphs, each with i, i*7 and i*13 as numbers, so the document is long and has
    // many different words. The bold group gives the reader nested braces.
    for (int i = 0; i < 100000; ++i) {
        chronicle += "Entry " + QByteArray::number(i) + " of the chronicle: lap " +
                     QByteArray::number(i * 7) + " in {\\b " + QByteArray::number(i * 13) +
                     "} seconds, with more words.\\par\n";
    }
    QList<SearchEntry> entries;
    // The eight short notes come before the long copies in the entries, so they are added but not
    // yet committed when the cancel lands.
    for (int i = 0; i < 8; ++i) {
        const QString name = QStringLiteral("Text/short%1.rtf").arg(i);
        QVERIFY(writeAll(root + QLatin1Char('/') + name, rtf(QStringLiteral("A short note."))));
        entries << menuEntry(root, name);
    }
    // Copies of it after it, so that the work cannot end between the look below and the cancel on a
    // machine that indexes one quicker than expected: the cancel then lands in a later copy.
    for (int i = 0; i < 4; ++i) {
        const QString name =
            i == 0 ? QStringLiteral("Text/long.rtf") : QStringLiteral("Text/long%1.rtf").arg(i);
        QVERIFY(writeAll(root + QLatin1Char('/') + name, chronicle + "}"));
        entries << menuEntry(root, name);
    }
    // How long reading it takes here: past that, the worker is indexing its words.
    QElapsedTimer readingTime;
    // One read of the long document, timed in this thread. Waiting past that time puts the worker
    // inside the indexing of its words, not its reading.
    readingTime.start();
    QVERIFY(!SearchIndex::documentText(root + QStringLiteral("/Text/long.rtf")).isEmpty());
    const qint64 readingMs = readingTime.elapsed();
    const SearchIndex index(root, dir.filePath(QStringLiteral("cache")));

    std::atomic_bool cancel{false};
    std::future<SearchIndexUpdate> running =
        std::async(std::launch::async, [&] { return SearchIndex(index).update(entries, {}, &cancel); });
    // For example, if one read took 2000 ms, the indexing row waits 2100 ms. The reading row waits
    // 300 ms, well inside the first read.
    QTest::qWait(reading ? 300 : int(readingMs) + 100);
    // An update that already finished can only be excused in the indexing row, where the test is
    // skipped.
    if (running.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) {
        QVERIFY2(!reading, "reading it alone takes seconds");
        QSKIP("the document was indexed before it could be cancelled");
    }
    QElapsedTimer clock;
    clock.start();
    // The clock started just before this assignment measures how long the worker takes to notice
    // the cancel.
    cancel = true;
    const SearchIndexUpdate result = running.get();
    const qint64 elapsed = clock.elapsed();
    // Nothing was committed before the cancel, so no usable index may exist, and the building
    // folder must have been removed.
    QVERIFY(!result.ok);
    QVERIFY(!index.isUsable());
    QVERIFY(!QFileInfo::exists(index.buildingFolder()));
    // A second is the aim; the bound leaves room for a loaded machine and the sanitizer build.
    QVERIFY2(elapsed < 3000, qPrintable(QStringLiteral("%1 ms after the cancel").arg(elapsed)));
}

// QTEST_MAIN supplies main and the application object. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestSearchIndex)
#include "tst_searchindex.moc"
