/*
 * Qt Test cases for loading the photo catalogue from disk and for the lookups run on it. Loading
 * tests lay out files under a CatalogFixture root, call LoadPhotoCatalog with a
 * ScriptedErrorReporter, and read back fixture.state.catalog and fixture.state.clipArt. The
 * reporter's queued answers and its beforeAnswer hook steer the retry and give-up paths. Lookup
 * tests build a catalogue in memory with buildPhotoCatalog and check code runs, neighbours, name
 * lookup and the file-name box text. Photo indices are 1-based throughout, and index 0 or one past
 * the end is expected to find nothing.
 */
#include "catalog/catalogloader.h"
#include "catalog/photobyname.h"
#include "catalog/photocatalog.h"
#include "catalogfixture.h"
#include "platform/contentfiles.h"
#include "scriptederrorreporter.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <unistd.h>

using namespace quelvarium;

// QTest runs each private slot as a test; a slot ending in _data supplies the rows that the slot
// of the same name, without the suffix, fetches.
class TestPhotoCatalog : public QObject
{
    Q_OBJECT

private slots:
    void catalogue_data();
    void catalogue();
    void nonUtf8NameIsKept();
    void fortyThousandPhotos();
    void clipArt();
    void missingFoldersAreEmpty();
    void photoFolderThatIsAFile();
    void unreadablePhotoFolder();
    void lookupCodeCount_data();
    void lookupCodeCount();
    void codeRuns_data();
    void codeRuns();
    void neighbourPhotosCases_data();
    void neighbourPhotosCases();
    void fileNameBoxTextCases_data();
    void fileNameBoxTextCases();
    void photoByNameCases_data();
    void photoByNameCases();
};

// Joins each code with its count text, separated by spaces. The rows show text() padding to two
// digits, so code 53 with two photos and EM with one give "5302 EM01", while a count of 10 stays
// "10".
static QString countsText(const PhotoCatalog &catalog)
{
    QStringList parts;
    for (const CodeCount &entry : catalog.CodeCounts)
        parts << entry.code + entry.text();
    return parts.join(QLatin1Char(' '));
}

// Reduces full paths to file names so expectations do not depend on the fixture's temporary root.
static QStringList fileNames(const QStringList &paths)
{
    QStringList names;
    for (const QString &path : paths)
        names << photoFileName(path);
    return names;
}

// The rows expect names upper-cased and the list sorted by bytes. A photo's code is taken from the
// first two characters of its name, or from the whole name when it is one character long. For
// example, "53A.JPG" and "53B.JPG" are photos 1 and 2 of code 53, and "EM1.JPG" is photo 1 of EM.
void TestPhotoCatalog::catalogue_data()
{
    QTest::addColumn<QStringList>("onDisk");
    QTest::addColumn<QStringList>("photos");
    QTest::addColumn<QStringList>("ordinals");
    QTest::addColumn<QString>("counts");

    QTest::newRow("two codes") << QStringList{"EM1.JPG", "53B.JPG", "53A.JPG"}
                               << QStringList{"53A.JPG", "53B.JPG", "EM1.JPG"} << QStringList{"1", "2", "1"}
                               << "5302 EM01";
    QTest::newRow("lower case upper-cased")
        << QStringList{"a5002.jpg", "A5001.Jpg"} << QStringList{"A5001.JPG", "A5002.JPG"}
        << QStringList{"1", "2"} << "A502";
    QTest::newRow("ten photos") << CatalogFixture::photoNames("57", 10)
                                << CatalogFixture::photoNames("57", 10).replaceInStrings(".jpg", ".JPG")
                                << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"} << "5710";
    // The third bytes decide: '1' (0x31) is below '2' (0x32), so "5910.JPG" comes before "592.JPG"
    // although 10 is larger than 2.
    QTest::newRow("byte order, not numeric")
        << QStringList{"592.jpg", "5910.jpg"} << QStringList{"5910.JPG", "592.JPG"} << QStringList{"1", "2"}
        << "5902";
    // "7" has no extension and is its own one-character code. "60" sorts before "60.TXT" because a
    // name that is a prefix of another comes first.
    QTest::newRow("any extension, one-character name")
        << QStringList{"7", "60.txt", "60"} << QStringList{"60", "60.TXT", "7"} << QStringList{"1", "2", "1"}
        << "6002 701";
    // In UTF-8 the accented capital starts with a byte above every ASCII letter, so its name
    // follows "ZZ1.JPG" in byte order.
    QTest::newRow("non-ASCII upper-cased and after ASCII")
        << QStringList{"\u00e9t\u00e9.jpg", "zz1.jpg"} << QStringList{"ZZ1.JPG", "\u00c9T\u00c9.JPG"}
        << QStringList{"1", "1"} << "ZZ01 \u00c9T01";
}

void TestPhotoCatalog::catalogue()
{
    QFETCH(QStringList, onDisk);
    CatalogFixture fixture;
    fixture.addFiles("quelvanes", onDisk);
    ScriptedErrorReporter reporter(fixture.state.browser);
    ContentFiles files;

    QVERIFY(LoadPhotoCatalog(fixture.state, files, reporter));

    const PhotoCatalog &catalog = fixture.state.catalog;
    QFETCH(QStringList, photos);
    QFETCH(QStringList, ordinals);
    QFETCH(QString, counts);
    QCOMPARE(fileNames(catalog.Photos), photos);
    QStringList shownOrdinals;
    // ordinal() takes the same 1-based index as photo(), so the loop runs from 1 to PhotoCount
    // inclusive.
    for (int index = 1; index <= catalog.PhotoCount(); ++index)
        shownOrdinals << catalog.ordinal(index);
    QCOMPARE(shownOrdinals, ordinals);
    QCOMPARE(countsText(catalog), counts);
    // photo(1) is the first entry of Photos, rebuilt as the fixture root plus "/quelvanes/" plus
    // the catalogue's upper-cased name.
    QCOMPARE(catalog.photo(1), fixture.root() + "/quelvanes/" + catalog.Photos.first().section('/', -1));
    // A successful load is expected to leave ER037 pending on the browser state while the reporter
    // receives no report at all.
    QCOMPARE(fixture.state.browser.PendingErrorCode, QString("ER037"));
    QVERIFY(reporter.codes.isEmpty());
}

void TestPhotoCatalog::nonUtf8NameIsKept()
{
    CatalogFixture fixture;
    fixture.addFiles("quelvanes", {"53a.jpg"});
    // The name is built as raw bytes and created with fopen because the two bytes after "53" are
    // not valid UTF-8, so a QString path could not name them exactly.
    const QByteArray raw = QFile::encodeName(fixture.root()) + "/quelvanes/53\xe9\xff.jpg";
    FILE *handle = fopen(raw.constData(), "w");
    QVERIFY(handle);
    fclose(handle);
    ScriptedErrorReporter reporter(fixture.state.browser);
    ContentFiles files;

    QVERIFY(LoadPhotoCatalog(fixture.state, files, reporter));

    // Counted with its code and sorted by its bytes, after the ASCII name.
    QCOMPARE(fixture.state.catalog.PhotoCount(), 2);
    QCOMPARE(fixture.state.catalog.photo(1).section('/', -1), QString("53A.JPG"));
    // Both names start with "53", so one code holds both photos.
    QCOMPARE(countsText(fixture.state.catalog), QString("5302"));
}

void TestPhotoCatalog::fortyThousandPhotos()
{
    CatalogFixture fixture;
    QDir().mkpath(fixture.root() + "/quelvanes");
    // 400 codes of 100 photos: beyond a 16-bit count, and counts of three digits.
    QStringList names;
    for (int code = 0; code < 400; ++code) {
        // Two letters from the loop counter in base 26: code 27 gives "BB" and code 399 gives
        // "PJ". The 400 prefixes therefore run from "AA" to "PJ" and are all different.
        const QString prefix = QString(QChar('A' + code / 26 % 26)) + QChar('A' + code % 26);
        for (int i = 0; i < 100; ++i)
            names << prefix + QStringLiteral("%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
    }
    fixture.addFiles("quelvanes", names);
    ScriptedErrorReporter reporter(fixture.state.browser);
    ContentFiles files;

    QVERIFY(LoadPhotoCatalog(fixture.state, files, reporter));

    const PhotoCatalog &catalog = fixture.state.catalog;
    QCOMPARE(catalog.PhotoCount(), 40000);
    // Index 40000 is the 100th photo of the last code, so its ordinal needs three digits.
    QCOMPARE(catalog.ordinal(40000), QString("100"));
    QString count;
    LookupCodeCount(catalog, "AA", count);
    QCOMPARE(count, QString("100"));
    // All names are ASCII, so QString order and byte order agree and std::is_sorted can check the
    // catalogue order.
    QVERIFY(std::is_sorted(catalog.Photos.begin(), catalog.Photos.end()));
}

void TestPhotoCatalog::clipArt()
{
    CatalogFixture fixture;
    // Only the two names ending in ".jpg", in any case, are expected in the list; "notes.txt" and
    // "c57.jpeg" are left out.
    fixture.addFiles("ClipArt", {"b57.jpg", "A57.JPG", "notes.txt", "c57.jpeg"});
    ScriptedErrorReporter reporter(fixture.state.browser);
    ContentFiles files;

    QVERIFY(LoadPhotoCatalog(fixture.state, files, reporter));

    // Names keep their case; the folder is written "clipart" whatever its case on disc.
    const QString folder = fixture.root() + "/clipart/";
    QCOMPARE(fixture.state.clipArt.Paths, (QStringList{folder + "A57.JPG", folder + "b57.jpg"}));
    QCOMPARE(fixture.state.clipArt.ClipArtCount(), 2);
}

void TestPhotoCatalog::missingFoldersAreEmpty()
{
    CatalogFixture fixture;
    // A stale entry is planted so the check shows that the load replaces Photos instead of adding
    // to it.
    fixture.state.catalog.Photos = {"stale"};
    ScriptedErrorReporter reporter(fixture.state.browser);
    ContentFiles files;

    // With neither the photo folder nor the clip-art folder present, the load still succeeds and
    // reports nothing.
    QVERIFY(LoadPhotoCatalog(fixture.state, files, reporter));

    QCOMPARE(fixture.state.catalog.PhotoCount(), 0);
    QVERIFY(fixture.state.catalog.CodeCounts.empty());
    QCOMPARE(fixture.state.clipArt.ClipArtCount(), 0);
    QVERIFY(reporter.codes.isEmpty());
}

void TestPhotoCatalog::photoFolderThatIsAFile()
{
    CatalogFixture fixture;
    // A plain file takes the photo folder's name, so listing that folder fails and ER037 is
    // reported.
    fixture.addFiles(".", {"quelvanes"});
    ScriptedErrorReporter reporter(fixture.state.browser);
    ContentFiles files;

    // Retry lists again: the second try finds the folder mended.
    reporter.answers.enqueue(ErrorChoice::Retry);
    // Runs before the queued Retry is handed back. It swaps the file for a real folder holding one
    // photo, so the retried listing succeeds.
    reporter.beforeAnswer = [&] {
        QFile::remove(fixture.root() + "/quelvanes");
        fixture.addFiles("quelvanes", {"53a.jpg"});
    };
    QVERIFY(LoadPhotoCatalog(fixture.state, files, reporter));
    QCOMPARE(reporter.codes, QStringList{"ER037"});
    QCOMPARE(fixture.state.catalog.PhotoCount(), 1);

    // Cancel ends the process: the load gives up at once.
    QFile::remove(fixture.root() + "/quelvanes/53a.jpg");
    QDir(fixture.root()).rmdir("quelvanes");
    fixture.addFiles(".", {"quelvanes"});
    reporter.beforeAnswer = nullptr;
    // The first failure gets Retry and the second gets Ended, after which the load returns false.
    // Together with the report from the first part, that makes three ER037 entries.
    reporter.answers.enqueue(ErrorChoice::Retry);
    reporter.answers.enqueue(ErrorChoice::Ended);
    QVERIFY(!LoadPhotoCatalog(fixture.state, files, reporter));
    QVERIFY(reporter.answers.isEmpty());
    QCOMPARE(reporter.codes, (QStringList{"ER037", "ER037", "ER037"}));
}

void TestPhotoCatalog::unreadablePhotoFolder()
{
    // Folder permissions do not stop user id 0 from listing a folder, so the test is skipped when
    // run that way.
    if (geteuid() == 0)
        QSKIP("root reads every folder");
    CatalogFixture fixture;
    fixture.addFiles("quelvanes", {"53a.jpg"});
    // Leaves only the owner's write bit; without read and execute the folder cannot be listed.
    QFile::setPermissions(fixture.root() + "/quelvanes", QFileDevice::WriteOwner);
    ScriptedErrorReporter reporter(fixture.state.browser);
    ContentFiles files;

    // No answer is queued, and the test expects one ER037 report and a failed load.
    QVERIFY(!LoadPhotoCatalog(fixture.state, files, reporter));
    QCOMPARE(reporter.codes, QStringList{"ER037"});
    // Gives the owner read, write and execute back so the folder can be listed and removed after
    // the test.
    QFile::setPermissions(fixture.root() + "/quelvanes",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Expected count text for each code of the catalogue built in lookupCodeCount: 2 shows as "02", 10
// as "10", and an unknown code leaves the preset value.
void TestPhotoCatalog::lookupCodeCount_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    QTest::newRow("found") << "53"
                           << "02";
    QTest::newRow("ten") << "57"
                         << "10";
    QTest::newRow("miss keeps the previous count") << "99"
                                                   << "07";
}

void TestPhotoCatalog::lookupCodeCount()
{
    PhotoCatalog catalog;
    catalog.CodeCounts = {{"53", 2}, {"57", 10}, {"EM", 1}};
    // Preset to "07" so a miss can be told from a hit: the miss row expects this old value left
    // untouched.
    QString count = "07";
    QFETCH(QString, code);
    QFETCH(QString, expected);
    LookupCodeCount(catalog, code, count);
    QCOMPARE(count, expected);
}

// In catalogue order, the names used by codeRuns are 52Z (1), 53A (2), 53A1 (3), 53B (4), 54A (5)
// and ZZ1 (6). They are followed by the accented name (7), the full-width name (8) and the two
// names that begin with the character beyond the basic plane (9 and 10). "first" is the 1-based
// index of a code's first photo, or 0 when the code has none.
void TestPhotoCatalog::codeRuns_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");

    QTest::newRow("the first code") << "52" << 1 << 1;
    QTest::newRow("a code of several photos") << "53" << 2 << 3;
    QTest::newRow("a code of one photo in the middle") << "54" << 5 << 1;
    QTest::newRow("before every code") << "50" << 0 << 0;
    // "53A" sorts among the 53 names, but no code is longer than two characters, so it has no run.
    QTest::newRow("between two codes") << "53A" << 0 << 0;
    QTest::newRow("shorter than a code") << "5" << 0 << 0;
    // The catalogue spells this name in lower case and the code spells it in upper case, so the
    // match depends on the load upper-casing non-ASCII letters too.
    QTest::newRow("an accented letter") << QString::fromUtf8("\xC3\x84"
                                                             "B")
                                        << 7 << 1;
    // Full-width letters come before characters beyond the basic plane in the names' order, though their
    // UTF-16 units are larger: a search by plain UTF-16 order would miss them or the code after them.
    QTest::newRow("a full-width letter") << QString::fromUtf8("\xEF\xBC\xA1"
                                                              "1")
                                         << 8 << 1;
    // This character fills both UTF-16 units of a code by itself, so its two names share one code
    // of two photos. Since "1" sorts before "X", the name ending in "1.JPG" comes first, at index
    // 9.
    QTest::newRow("a character beyond the basic plane, the last code")
        << QString::fromUtf8("\xF0\x9D\x94\xB8") << 9 << 2;
    // The code point just after it sorts above every name, so nothing matches.
    QTest::newRow("after every code") << QString::fromUtf8("\xF0\x9D\x94\xB9") << 0 << 0;
    QTest::newRow("no code") << QString() << 0 << 0;
}

void TestPhotoCatalog::codeRuns()
{
    QFETCH(QString, code);
    QFETCH(int, first);
    QFETCH(int, count);
    const PhotoCatalog catalog =
        buildPhotoCatalog("/c/quelvanes/", {"\xF0\x9D\x94\xB8X.JPG", "53B.JPG",
                                            "\xEF\xBC\xA1"
                                            "1.JPG",
                                            "54A.JPG", "ZZ1.JPG", "52z.jpg", "53A1.JPG",
                                            "\xC3\xA4"
                                            "b.jpg",
                                            "53A.JPG",
                                            "\xF0\x9D\x94\xB8"
                                            "1.JPG"});
    QCOMPARE(firstPhotoOfCode(catalog, code), first);
    const CodeCount *entry = findCode(catalog, code);
    QCOMPARE(entry ? entry->count : 0, count);
    // Every photo of the run, and only those, belongs to the code.
    for (int index = 0; index <= catalog.PhotoCount() + 1; ++index) {
        const CodeCount *owner = codeOfPhoto(catalog, index);
        const bool inRun = first > 0 && index >= first && index < first + count;
        QCOMPARE(owner != nullptr && owner == entry, inRun);
        // For each index that has an owner, the photo's own code must equal the owner's code.
        if (owner)
            QCOMPARE(photoCode(catalog.photo(index)), owner->code);
    }
}

// neighbourPhotos is expected to return the other photos of the given photo's code. It starts
// beside the photo in the chosen direction, wraps round the code, and leaves out the photo itself.
// The indices here are 52Z=1, 53A=2, 53A1=3, 53B=4 and 54A=5.
void TestPhotoCatalog::neighbourPhotosCases_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QStringList>("expected");

    // 53 has three photos between the others, 54 one.
    QTest::newRow("forward, inside the code") << 3 << true << QStringList{"53B.JPG", "53A.JPG"};
    QTest::newRow("backward, inside the code") << 3 << false << QStringList{"53A.JPG", "53B.JPG"};
    // From 53B (4), nothing of code 53 lies further forward, so the list wraps to 53A and then
    // 53A1.
    QTest::newRow("forward from the last wraps to the first")
        << 4 << true << QStringList{"53A.JPG", "53A1.JPG"};
    QTest::newRow("backward from the first wraps to the last")
        << 2 << false << QStringList{"53B.JPG", "53A1.JPG"};
    QTest::newRow("a code of one photo") << 5 << true << QStringList{};
    // Index 0 is no photo, so there are no neighbours.
    QTest::newRow("before the first photo") << 0 << true << QStringList{};
}

void TestPhotoCatalog::neighbourPhotosCases()
{
    QFETCH(int, index);
    QFETCH(bool, forward);
    QFETCH(QStringList, expected);
    const PhotoCatalog catalog =
        buildPhotoCatalog("/c/quelvanes/", {"52Z.JPG", "53A.JPG", "53A1.JPG", "53B.JPG", "54A.JPG"});
    QCOMPARE(fileNames(neighbourPhotos(catalog, index, forward)), expected);
}

// The box holds 12 characters. "57003ABC.JPG" is exactly 12 and is kept whole, while
// "57003ABCD.JPG" has 13 and loses its last one.
void TestPhotoCatalog::fileNameBoxTextCases_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a content photo") << "/c/quelvanes/57003.JPG"
                                     << "57003.JPG";
    QTest::newRow("exactly the box") << "/c/quelvanes/57003ABC.JPG"
                                     << "57003ABC.JPG";
    QTest::newRow("longer than the box") << "/c/quelvanes/57003ABCD.JPG"
                                         << "57003ABCD.JP";
    QTest::newRow("folder names never count") << "/a-very-long-folder/57001.JPG"
                                              << "57001.JPG";
}

void TestPhotoCatalog::fileNameBoxTextCases()
{
    QFETCH(QString, path);
    QFETCH(QString, shown);
    QCOMPARE(fileNameBoxText(path), shown);
}

// photoIndexByName is expected to match on the last path component only, ignoring letter case, and
// to return the 1-based index or 0. For example, "53a1.jpg" finds 53A1.JPG at index 2.
void TestPhotoCatalog::photoByNameCases_data()
{
    QTest::addColumn<QString>("photo");
    QTest::addColumn<int>("index");
    QTest::newRow("the name as the catalogue spells it") << "53B.JPG" << 3;
    QTest::newRow("another letter case") << "53a1.jpg" << 2;
    // A search index made before the photos were copied names them by their old full path.
    QTest::newRow("a path in another photo folder") << "/old/root/quelvanes/54A.JPG" << 4;
    QTest::newRow("a name that is not a whole file name") << "53A" << 0;
    // The path ends in a slash, so its last component is empty and matches nothing.
    QTest::newRow("no name") << "/c/quelvanes/" << 0;
}

void TestPhotoCatalog::photoByNameCases()
{
    QFETCH(QString, photo);
    QFETCH(int, index);
    const PhotoCatalog catalog =
        buildPhotoCatalog("/c/quelvanes/", {"53A.JPG", "53A1.JPG", "53B.JPG", "54A.JPG"});
    QCOMPARE(photoIndexByName(catalog, photo), index);
}

// Builds a main() that runs the slots under QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestPhotoCatalog)
#include "tst_photocatalog.moc"
