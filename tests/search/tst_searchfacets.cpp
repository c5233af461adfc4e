/*
 * Checks facet counts, typed filters, accent folding, spelling suggestions and the rebuilding of a
 * stale search index. initTestCase writes each fixture row as a small RTF file with an entry
 * telling how it opens, builds one index in a cache folder, and keeps the entries. Every search
 * then opens that index afresh through a new Searcher, so all tests read the same index, including
 * after the last test rebuilds it. The names and counts helpers sort what a search returns, so
 * comparisons do not depend on the order of hits or facets.
 */
#include "search/searcher.h"
#include "search/searchindex.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quelvarium;

namespace {

// A document of the fixture: what opens it, and its text.
struct Fixture
{
    // Also the file's base name and the part of the index key after "doc:".
    const char *name;
    OpenCommand::Kind kind;
    const char *title; // the year or collection; a menu entry has none
    // The caption of the place where the document opens; a menu document's year is read from it.
    const char *place;
    const char *text;
};

// Known answers: "chrome" stands in four year texts of three generations and decades, a nostalgia page of
// 1970, a press release, a help text and a photo's details of a collection; the accented words, the
// spellings and the rare name each stand where a row below looks for them.
const Fixture kFixture[] = {
    {"y1957a", OpenCommand::Kind::ViewButton, "1957", "1957 / Description",
     "Chrome fins on the Côte d'Azur."},
    {"y1957b", OpenCommand::Kind::ViewButton, "1957", "1957 / Options", "Chrome wheels, a carburettor."},
    {"y1965", OpenCommand::Kind::ViewButton, "1965", "1965 / Description",
     "Chrome and a Vantorello carburettor."},
    {"y1968", OpenCommand::Kind::ViewButton, "1968", "1968 / Description",
     "Less chrome, a cote basque trip, a carburettor."},
    {"n1970", OpenCommand::Kind::ViewButton, "1970", "1970 / Nostalgia", "Chrome at the drive-in."},
    {"press", OpenCommand::Kind::MenuEntry, "", "Literature / Press Releases / 1965 launch",
     "Press: chrome, a carburettor and Vantorello."},
    {"help", OpenCommand::Kind::MenuEntry, "", "Help / Contents", "Search for chrome, carburettor."},
    {"photo", OpenCommand::Kind::Details, "Côte Concours", "Côte Concours / Details",
     "Chrome grille, one carburetor."},
};

// Turns each hit key back into its fixture name: "doc:y1957a" gives "y1957a". The list is sorted
// so that hit order does not matter.
QStringList names(const SearchResults &results)
{
    QStringList found;
    for (const SearchHit &hit : results.hits)
        found << hit.key.section(QLatin1Char(':'), 1);
    found.sort();
    return found;
}

// "kind press 1" for each count, in order.
QStringList counts(const SearchResults &results)
{
    // The lines are sorted, so the comparison ignores the order in which the searcher lists the
    // facets.
    QStringList lines;
    for (const SearchFacetCount &count : results.facets)
        lines << QStringLiteral("%1 %2 %3").arg(facetName(count.facet), count.value).arg(count.count);
    lines.sort();
    return lines;
}

} // namespace

class TestSearchFacets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theMatchesAreCountedPerKindGenerationAndDecade_data();
    void theMatchesAreCountedPerKindGenerationAndDecade();
    void typedFiltersNarrowOrSayWhatIsWrong_data();
    void typedFiltersNarrowOrSayWhatIsWrong();
    void accentsOrNoneFindTheSameWords_data();
    void accentsOrNoneFindTheSameWords();
    void aBetterSpellingShowsItsResults_data();
    void aBetterSpellingShowsItsResults();
    void anIndexOfAnOlderVersionIsRebuilt();

private:
    // A new index and searcher are made for every search, so each one reads the index as it is on
    // disk at that moment.
    SearchResults search(const SearchRequest &request)
    {
        Searcher searcher{SearchIndex(m_root, m_cache)};
        return searcher.search(request);
    }

    QTemporaryDir m_dir;
    QString m_root;
    QString m_cache;
    // Kept so the rebuild test can update the index with the very same entries.
    QList<SearchEntry> m_entries;
};

void TestSearchFacets::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_root = m_dir.filePath(QStringLiteral("content"));
    m_cache = m_dir.filePath(QStringLiteral("cache"));
    QVERIFY(QDir().mkpath(m_root));
    for (const Fixture &row : kFixture) {
        SearchEntry entry;
        entry.realPath = m_root + QStringLiteral("/%1.rtf").arg(QLatin1String(row.name));
        QFile file(entry.realPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The text in RTF's own escapes, as the reference's documents hold accented letters.
        QByteArray body;
        for (const QChar c : QString::fromUtf8(row.text))
            body += c.unicode() < 0x80 ? QByteArray(1, char(c.unicode()))
                                       : "\\u" + QByteArray::number(c.unicode()) + "?";
        // A minimal RTF group, with the text ended by \par.
        file.write("{\\rtf1\\ansi " + body + "\\par}");
        file.close();
        entry.key = QStringLiteral("doc:") + QLatin1String(row.name);
        entry.size = file.size();
        entry.modified = 0;
        entry.opening.command.kind = row.kind;
        entry.opening.command.title = QString::fromUtf8(row.title);
        // The button is decided by how the place ends, so only the 1970 page counts as a nostalgia
        // page.
        entry.opening.command.button =
            QByteArray(row.place).endsWith("Nostalgia") ? ViewButton::Nostalgia : ViewButton::Desc;
        entry.opening.windowTitle = QLatin1String(row.name);
        entry.opening.place = QString::fromUtf8(row.place);
        m_entries << entry;
    }
    // Built once, and shared by every test that follows.
    const SearchIndexUpdate built = SearchIndex(m_root, m_cache).update(m_entries);
    QVERIFY2(built.ok, qPrintable(built.error));
}

void TestSearchFacets::theMatchesAreCountedPerKindGenerationAndDecade_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<SearchFilter>>("chosen");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QStringList>("counts");
    // Worked counts: the four year texts make "kind year 4", while the 1950s get the two 1957
    // texts and the 1960s get 1965, 1968 and the 1965 press release. The help and photo documents
    // carry no decade, so the decade counts add up to six of the eight hits.
    QTest::newRow("every chrome") << "chrome" << QList<SearchFilter>{}
                                  << QStringList{"help",   "n1970",  "photo", "press",
                                                 "y1957a", "y1957b", "y1965", "y1968"}
                                  << QStringList{"decade 1950s 2", "decade 1960s 3", "decade 1970s 1",
                                                 "gen Other 1",    "gen Q1 2",       "gen Q2 2",
                                                 "gen Q3 2",       "kind help 1",    "kind nostalgia 1",
                                                 "kind photo 1",   "kind press 1",   "kind year 4"};
    // Q3 begins with 1968: two generations in one decade.
    QTest::newRow("one generation") << "chrome" << QList<SearchFilter>{{SearchFacet::Generation, "Q3"}}
                                    << QStringList{"n1970", "y1968"}
                                    << QStringList{"decade 1960s 1", "decade 1970s 1", "gen Q3 2",
                                                   "kind nostalgia 1", "kind year 1"};
    // Values of one facet widen the search to either value, while a second facet narrows it: Q1 or
    // Q3, then year texts only, leaves the two 1957 texts and 1968, while the Q3 nostalgia page
    // drops out. The counts cover only those three hits.
    QTest::newRow("two values of a facet, and another facet")
        << "chrome"
        << QList<SearchFilter>{{SearchFacet::Generation, "Q1"},
                               {SearchFacet::Generation, "Q3"},
                               {SearchFacet::Kind, "year"}}
        << QStringList{"y1957a", "y1957b", "y1968"}
        << QStringList{"decade 1950s 2", "decade 1960s 1", "gen Q1 2", "gen Q3 1", "kind year 3"};
    // A library document takes the year its caption or place names.
    QTest::newRow("a generation, then press releases")
        << "chrome" << QList<SearchFilter>{{SearchFacet::Generation, "Q2"}, {SearchFacet::Kind, "press"}}
        << QStringList{"press"} << QStringList{"decade 1960s 1", "gen Q2 1", "kind press 1"};
    // With no words, the filters alone choose the documents.
    QTest::newRow("filters without words")
        << "" << QList<SearchFilter>{{SearchFacet::Decade, "1970s"}} << QStringList{"n1970"}
        << QStringList{"decade 1970s 1", "gen Q3 1", "kind nostalgia 1"};
}

void TestSearchFacets::theMatchesAreCountedPerKindGenerationAndDecade()
{
    QFETCH(QString, query);
    QFETCH(QList<SearchFilter>, chosen);
    QFETCH(QStringList, found);
    QFETCH(QStringList, counts);
    SearchRequest request;
    request.query = query;
    request.filters = chosen;
    const SearchResults results = search(request);
    QVERIFY(results.problems.isEmpty());
    QCOMPARE(names(results), found);
    QCOMPARE(::counts(results), counts);
}

void TestSearchFacets::typedFiltersNarrowOrSayWhatIsWrong_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QString>("problem"); // a part of the message; empty when there is none
    // Filters may stand anywhere in the query, and they work without words too.
    QTest::newRow("year") << "chrome year:1957" << QStringList{"y1957a", "y1957b"} << "";
    QTest::newRow("decade") << "decade:1960s chrome" << QStringList{"press", "y1965", "y1968"} << "";
    // A two-digit decade is read as "1970s".
    QTest::newRow("decade in two digits") << "chrome decade:70s" << QStringList{"n1970"} << "";
    QTest::newRow("generation, any case") << "chrome gen:q2" << QStringList{"press", "y1965"} << "";
    QTest::newRow("kind") << "chrome kind:press" << QStringList{"press"} << "";
    // The collection name ignores case and accents, so it matches "Côte Concours".
    QTest::newRow("collection in quotes, without its accent")
        << "chrome in:\"cote concours\"" << QStringList{"photo"} << "";
    QTest::newRow("two filters") << "kind:year gen:Q1" << QStringList{"y1957a", "y1957b"} << "";
    // In every error row the search finds nothing at all rather than ignoring the bad filter.
    QTest::newRow("a misspelt filter name")
        << "chrome yaer:1957" << QStringList{} << "There is no filter yaer:";
    QTest::newRow("an unknown collection")
        << "chrome in:\"Nowhere Special\"" << QStringList{} << "No collection is called \"Nowhere Special\"";
    QTest::newRow("an empty value") << "chrome year:" << QStringList{} << "year: needs a value";
    QTest::newRow("empty quotes") << "in:\"\" chrome" << QStringList{} << "in: needs a value";
    QTest::newRow("no model year") << "year:1920" << QStringList{} << "no model year";
    QTest::newRow("no generation") << "gen:Q9" << QStringList{} << "no generation";
    QTest::newRow("no decade") << "decade:1930s" << QStringList{} << "no decade";
    QTest::newRow("an unknown kind") << "kind:pres" << QStringList{} << "kind:pres is no kind";
}

void TestSearchFacets::typedFiltersNarrowOrSayWhatIsWrong()
{
    QFETCH(QString, query);
    QFETCH(QStringList, found);
    QFETCH(QString, problem);
    SearchRequest request;
    request.query = query;
    const SearchResults results = search(request);
    QCOMPARE(names(results), found);
    if (problem.isEmpty()) {
        QVERIFY2(results.problems.isEmpty(), qPrintable(results.problems.join(QLatin1Char('\n'))));
    } else {
        // Exactly one message is expected for a single bad filter.
        QCOMPARE(results.problems.size(), 1);
        QVERIFY2(results.problems.first().contains(problem), qPrintable(results.problems.first()));
        // A person's words, never Xapian's.
        QVERIFY(!results.problems.first().contains(QLatin1String("Xapian")));
    }
}

void TestSearchFacets::accentsOrNoneFindTheSameWords_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("marked"); // the word as the snippet and the viewer mark it
    // Folding works both ways: a query without an accent finds the accented text, and an accented
    // query finds text without one. The marked word is always spelled as the text spells it.
    QTest::newRow("without the accent") << "cote d'azur"
                                        << "y1957a"
                                        << "Côte";
    QTest::newRow("with an accent the text lacks") << "côte basque"
                                                   << "y1968"
                                                   << "cote";
    QTest::newRow("capitals and an accent") << "CÔTE D'AZUR"
                                            << "y1957a"
                                            << "Côte";
    // The index keeps no positions: a phrase is looked for in the text.
    QTest::newRow("a phrase without the accent") << "\"cote d'azur\""
                                                 << "y1957a"
                                                 << "Côte";
    // Both words stand in the 1968 text, but "basque" lies between them, so the phrase is not
    // found.
    QTest::newRow("a phrase whose words are apart") << "\"cote trip\""
                                                    << ""
                                                    << "";
}

void TestSearchFacets::accentsOrNoneFindTheSameWords()
{
    QFETCH(QString, query);
    QFETCH(QString, document);
    QFETCH(QString, marked);
    SearchRequest request;
    // The trailing space makes the last word complete, rather than the start of a word still being
    // typed.
    request.query = query + QLatin1Char(' ');
    const SearchResults results = search(request);
    QCOMPARE(names(results), document.isEmpty() ? QStringList{} : QStringList{document});
    if (document.isEmpty())
        return;
    const SearchHit &hit = results.hits.first();
    // A phrase is marked whole: its mark begins at the accented word.
    QVERIFY2(hit.snippet.contains(QStringLiteral("<b>%1").arg(marked)), qPrintable(hit.snippet));
    // matchedWords gives the words of the hit's text that the query matches, in the text's own
    // spelling.
    QVERIFY(Searcher::matchedWords(hit.text, request.query).contains(marked));
}

void TestSearchFacets::aBetterSpellingShowsItsResults_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("corrected"); // empty: the query's own results
    QTest::addColumn<QStringList>("found");
    // A name that stands in only two documents, one letter wrong.
    QTest::newRow("a rare name") << "Vantorelo "
                                 << "Vantorello " << QStringList{"press", "y1965"};
    QTest::newRow("a rare name being typed") << "Vantorelo"
                                             << "Vantorello" << QStringList{"press", "y1965"};
    // Found once as typed, and five times as the reference spells it.
    QTest::newRow("much less than the better spelling")
        << "carburetor "
        << "carburettor " << QStringList{"help", "press", "y1957b", "y1965", "y1968"};
    QTest::newRow("a word that is right") << "chrome year:1965"
                                          << "" << QStringList{"press", "y1965"};
    // An unfinished word matches as the start of both spellings, giving six documents and no
    // correction.
    QTest::newRow("the start of a known word")
        << "carbu"
        << "" << QStringList{"help", "photo", "press", "y1957b", "y1965", "y1968"};
}

void TestSearchFacets::aBetterSpellingShowsItsResults()
{
    QFETCH(QString, query);
    QFETCH(QString, corrected);
    QFETCH(QStringList, found);
    SearchRequest request;
    request.query = query;
    const SearchResults results = search(request);
    // The comparison ignores letter case, so only the suggested words themselves matter.
    QCOMPARE(results.corrected.toLower(), corrected.toLower());
    QCOMPARE(names(results), found);
    if (corrected.isEmpty())
        return;
    // "Search instead for" the query as typed: its own results, however few.
    request.correct = false;
    const SearchResults asTyped = search(request);
    QVERIFY(asTyped.corrected.isEmpty());
    QVERIFY(asTyped.hits.size() < results.hits.size());
}

// Stamps the index's seal with an older version number, then checks that the index is no longer
// usable and that an update rebuilds it into one that answers queries.
void TestSearchFacets::anIndexOfAnOlderVersionIsRebuilt()
{
    const SearchIndex index(m_root, m_cache);
    QVERIFY(index.isUsable());
    // What an index of the version before kept in its seal: its files are read as that version's.
    QFile seal(index.folder() + QStringLiteral("/quelvarium.seal"));
    QVERIFY(seal.open(QIODevice::ReadOnly));
    QByteArray bytes = seal.readAll();
    seal.close();
    // The current version's text is swapped for "version 3", so the seal now reads as the older
    // version's.
    bytes.replace(QByteArray("version ") + QByteArray::number(SearchIndex::kVersion), "version 3");
    QVERIFY(seal.open(QIODevice::WriteOnly | QIODevice::Truncate));
    seal.write(bytes);
    seal.close();
    // The same index object reads the seal again and now refuses the index.
    QVERIFY(!index.isUsable());
    const SearchIndexUpdate update = SearchIndex(m_root, m_cache).update(m_entries);
    QVERIFY2(update.ok, qPrintable(update.error));
    QVERIFY(update.rebuilt);
    SearchRequest request;
    request.query = QStringLiteral("kind:press");
    // After the rebuild, a filter with no words still finds the press release alone.
    QCOMPARE(names(search(request)), QStringList{"press"});
}

// No widgets are used, so the test runs under a QCoreApplication.
QTEST_GUILESS_MAIN(TestSearchFacets)
#include "tst_searchfacets.moc"
