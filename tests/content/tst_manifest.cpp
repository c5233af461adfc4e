/*
 * Tests how manifests are read, written and checked for gaps. fullManifest fills every section
 * with values whose blanks and edge indices matter, and completeManifest fills every row the gap
 * finder asks for. readBody wraps a JSON fragment into a format 1 file, and problemTexts turns
 * problems into lines for failure messages. A file that cannot be parsed is refused as a whole
 * (usable false, one problem), while a bad value only drops that field or row and adds a problem.
 * Further tests cover duplicates, file names and web addresses that are refused, exact title
 * lookup, limits on nesting, file size and row counts, and gaps named by path.
 */
#include "content/manifestgaps.h"
#include "content/manifestreader.h"
#include "content/manifestwriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace quelvarium;

namespace {

// A manifest touching every section, with the titles whose blanks matter.
Manifest fullManifest()
{
    Manifest m;
    m.about = {QStringLiteral("The Quelvarium"),
               QStringLiteral("2014"),
               QStringLiteral("QV-2014-01"),
               QStringLiteral("Copyright 2014.\nAll rights reserved."),
               QStringLiteral("Quelvane is a trademark."),
               QStringLiteral("Orlemby Software"),
               {QStringLiteral("12 Harbour Lane"), QStringLiteral("Port Elm"), QStringLiteral("Elmland")}};
    m.webSites = {{QStringLiteral("official"), QStringLiteral("Quelvane Website"),
                   QStringLiteral("https://www.quelvane.example/")},
                  {QStringLiteral("maker"), QStringLiteral("www.orlemby.example"),
                   QStringLiteral("http://www.orlemby.example/path?q=1")},
                  {QStringLiteral("boats"), QStringLiteral("Ski Boat Website "),
                   QStringLiteral("https://boats.example/")}};
    // DP's title and caption end in a blank, which must survive a write and read back;
    // titleLookupIsExact relies on that exact title.
    CollectionEntry dp{
        QStringLiteral("DP"), QStringLiteral("Prototypes "), {}, QStringLiteral("Prototypes "), {}, {}};
    CollectionEntry cv{QStringLiteral("CV"), QStringLiteral("Custom Quelvanes"), {}, {}, {}, {}};
    CollectionEntry ma{QStringLiteral("MA"),
                       QStringLiteral("Quelvane Americana "),
                       {},
                       QStringLiteral("Quelvane Americana Hall of Fame "),
                       {},
                       {}};
    // ES has blanks on both sides and its own web site "boats", which webSiteForTitle looks up by
    // this exact title.
    CollectionEntry es{QStringLiteral("ES"),
                       QStringLiteral("  1997 Ski Boat  "),
                       QStringLiteral("boats"),
                       QStringLiteral("1997 Ski Boat "),
                       {},
                       {}};
    es.pictures.clipArt = QStringLiteral("boats/ski.jpg");
    // AZ's description document name holds a blank, which the reader accepts as a file name.
    CollectionEntry az{QStringLiteral("AZ"),
                       QStringLiteral("1990-1995 HPM "),
                       {},
                       QStringLiteral("HPM "),
                       {QStringLiteral("hpm desc.rtf"), QStringLiteral("hpmopts.rtf"),
                        QStringLiteral("hpmstats.rtf"), QStringLiteral("hpmcolors.rtf")},
                       {QStringLiteral("SCRIhpm.jpg"), QStringLiteral("EMBhpmf.jpg"),
                        QStringLiteral("EMBhpmr.jpg"), QStringLiteral("EMBhpms.jpg"),
                        QStringLiteral("hpm.jpg")}};
    CollectionEntry b0{QStringLiteral("B0"), QStringLiteral("2009 Concept "), {}, {}, {}, {}};
    m.collections = {dp, cv, ma, es, az, b0};
    // Specialty index 4 is hidden and both captions use '&' in their text.
    m.specialtyMenu = {{0, QStringLiteral("Brandt &First"), false}, {4, QStringLiteral("Tuning Firm"), true}};
    m.museumMenu = {{1, QStringLiteral("&Museum"), false}, {2, QStringLiteral("Second"), true}};
    m.insigniaTag = QStringLiteral("hpm");
    m.booklet = {QStringLiteral("HPM"), QStringLiteral("ZR")};
    m.advertisingTabs = {{1, QStringLiteral("Sibling"), QStringLiteral("QuelvaneWithSibling.rtf")}};
    // Press release 11 has no file, because the "fixed press file" row shows that a file given for
    // index 11 is refused.
    m.pressReleases = {
        {0, QStringLiteral("1994-03-01  News"), QStringLiteral("News"), QStringLiteral("PR_1994.rtf")},
        {11, QStringLiteral("2006-07-18  Summer"), QStringLiteral("Summer"), {}}};
    m.articles = {
        {2, QStringLiteral("Long Road"), QStringLiteral("The Long Road"), QStringLiteral("road.rtf")}};
    m.interviews = {{1, QStringLiteral("Interview"), QStringLiteral("Designer"), QStringLiteral("iv1.rtf")},
                    {2, QStringLiteral("Talk"), QStringLiteral("A Talk"), QStringLiteral("iv2.rtf")}};
    // Index 13 is the last magazine index in range; magazine 9 is refused.
    m.magazines = {{13, QStringLiteral("Motor Monthly"), {}, QStringLiteral("magMM.rtf")}};
    m.videos = {
        {0, QStringLiteral("History"), QStringLiteral("Quelvane History.wmv"), QStringLiteral("history")},
        {19, QStringLiteral("1999 Race"), QStringLiteral("1999 Race.AVI"), {}}};
    // Sound 0 has no file, as the "fixed sound file" row refuses one for index 0, while sound 10
    // names its own file.
    m.sounds = {{0, QStringLiteral("Backfiring"), {}},
                {10, QStringLiteral("Passing"), QStringLiteral("pass.wav")}};
    // Drawing 224 is the highest index, the same number completeManifest fills up to.
    m.series = {QStringLiteral("Quelvane Drawings"),
                QStringLiteral("Drawings by A. Illustrator"),
                QStringLiteral("A. Illustrator"),
                {{1, QStringLiteral("1  First Light")}, {224, QStringLiteral("224  Last Lap")}}};
    return m;
}

// A manifest without gaps: every row and name a complete content tree needs.
Manifest completeManifest()
{
    Manifest m = fullManifest();
    // Makes names such as name("entry", 3) == "entry3.x".
    const auto name = [](const QString &what, int i) { return QStringLiteral("%1%2.x").arg(what).arg(i); };
    // Seven named sites plus tuner1 to tuner7; the gap test removes tuner7 and expects exactly one
    // gap for it.
    QStringList sites{
        QStringLiteral("official"),           QStringLiteral("maker"),  QStringLiteral("museum"),
        QStringLiteral("racingTeam"),         QStringLiteral("series"), QStringLiteral("illustratorStudio"),
        QStringLiteral("illustratorArtSales")};
    for (int i = 1; i <= 7; ++i)
        sites << QStringLiteral("tuner%1").arg(i);
    m.webSites.clear();
    for (const QString &id : sites)
        m.webSites.append({id, id + u' ', QStringLiteral("https://%1.example/").arg(id)});
    m.collections.clear();
    const QStringList codes =
        QStringLiteral(
            "BB BC CC CV DM GG GS GU FL FM ES FS DP DR GT AZ BA AR AI AY B0 B1 TT EM MS MN MA PV ZZ TC "
            "TX US TD TR TE TF TI TW TP VM XP ZY ZW ZX ZV GB GD GH GL VR CA")
            .split(u' ');
    for (const QString &code : codes) {
        const QString c = code.toLower();
        // For code "BB" the row has title "BB title ", site "museum", caption "BB ", documents
        // bbdesc.rtf, bbopts.rtf, bbstats.rtf, bbcolors.rtf and pictures bbs.jpg, bbf.jpg,
        // bbr.jpg, bbside.jpg and bb.jpg.
        m.collections.append(
            {code,
             code + QStringLiteral(" title "),
             QStringLiteral("museum"),
             code + u' ',
             {c + QStringLiteral("desc.rtf"), c + QStringLiteral("opts.rtf"), c + QStringLiteral("stats.rtf"),
              c + QStringLiteral("colors.rtf")},
             {c + QStringLiteral("s.jpg"), c + QStringLiteral("f.jpg"), c + QStringLiteral("r.jpg"),
              c + QStringLiteral("side.jpg"), c + QStringLiteral(".jpg")}});
    }
    m.specialtyMenu.clear();
    // Specialty indices 0 to 21, with 4, 6 and 7 hidden; the "specialty 22" row shows 22 is out of
    // range.
    for (int i = 0; i <= 21; ++i)
        m.specialtyMenu.append({i, name(QStringLiteral("entry"), i), i == 4 || i == 6 || i == 7});
    m.museumMenu = {{1, QStringLiteral("One"), false},
                    {2, QStringLiteral("Two"), true},
                    {3, QStringLiteral("Three"), false}};
    m.advertisingTabs.clear();
    for (int i = 1; i <= 3; ++i)
        m.advertisingTabs.append(
            {i, name(QStringLiteral("tab"), i), name(QStringLiteral("QuelvaneWith"), i)});
    // Makes rows first to last, with a file only for indices in withFile; index 9 is skipped only
    // for the call with 1 and 13, the magazine range that leaves out 9.
    const auto documents = [&](int first, int last, QList<int> withFile) {
        QList<DocumentEntry> rows;
        for (int i = first; i <= last; ++i) {
            if (i != 9 || first != 1 || last != 13)
                rows.append({i, name(QStringLiteral("caption"), i), name(QStringLiteral("title"), i),
                             withFile.contains(i) ? name(QStringLiteral("doc"), i) : QString()});
        }
        return rows;
    };
    m.pressReleases = documents(0, 26, {0, 4, 5});
    m.articles = documents(1, 7, {2, 7});
    m.interviews = documents(1, 2, {1, 2});
    m.magazines = documents(1, 13, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13});
    // Magazine rows keep their caption and file but no title.
    for (DocumentEntry &d : m.magazines)
        d.title.clear();
    m.videos.clear();
    // Videos 0 to 71 cover the whole range the reader allows; the gap test removes the last one,
    // index 71.
    for (int i = 0; i <= 71; ++i)
        m.videos.append({i, name(QStringLiteral("video"), i), name(QStringLiteral("film"), i), {}});
    m.sounds.clear();
    // Only sounds 10, 12, 14, 17, 20, 24 and 25 name a file; rows are appended in index order, so
    // m.sounds[25] is index 25.
    for (int i = 0; i <= 28; ++i)
        m.sounds.append(
            {i, name(QStringLiteral("sound"), i),
             QList<int>{10, 12, 14, 17, 20, 24, 25}.contains(i) ? name(QStringLiteral("s"), i) : QString()});
    m.series.drawings.clear();
    for (int i = 1; i <= 224; ++i)
        m.series.drawings.append({i, name(QStringLiteral("drawing"), i)});
    return m;
}

// Reads a manifest whose top level is `{"format": 1, <body>}`, or `body` itself when it is an object.
ManifestLoad readBody(const QByteArray &body)
{
    // A body that starts with '{' is already a whole file and is read as it is; for example "{}"
    // has no format key at all.
    if (body.startsWith('{'))
        return ManifestReader::fromJson(body, QStringLiteral("manifest.json"));
    // Otherwise the body is put after "format": 1, so "\"videos\": {}" becomes {"format": 1,
    // "videos": {}}, and an empty body gives just {"format": 1}. The label manifest.json is what
    // badValueIsReported expects in each problem's file.
    return ManifestReader::fromJson("{\"format\": 1" + (body.isEmpty() ? QByteArray() : ", " + body) + "}",
                                    QStringLiteral("manifest.json"));
}

QStringList problemTexts(const ManifestLoad &load)
{
    QStringList texts;
    for (const ManifestProblem &p : load.problems)
        texts << p.text();
    return texts;
}

} // namespace

class TestManifest : public QObject
{
    Q_OBJECT

private slots:
    void unusableFile_data();
    void unusableFile();
    void oversizedFileIsRefused();
    void writtenManifestReadsBackUnchanged();
    void emptyManifestIsValid();
    void badValueIsReported_data();
    void badValueIsReported();
    void badFieldKeepsRowBadKeyDropsIt();
    void duplicatesKeepTheFirst();
    void unsafeFileNames_data();
    void unsafeFileNames();
    void webAddresses_data();
    void webAddresses();
    void titleLookupIsExact_data();
    void titleLookupIsExact();
    void webSiteForTitle();
    void deepNestingDoesNotCrash();
    void byteOrderMarkIsAccepted();
    void floodOfRowsIsBounded();
    void completeManifestHasNoGaps();
    void gapsAreNamed_data();
    void gapsAreNamed();
};

void TestManifest::unusableFile_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file at all
    QTest::addColumn<QString>("fragment");
    // A null array writes no file; QByteArray("") is empty but not null, so the "empty" row writes
    // a file of zero length.
    QTest::newRow("missing") << QByteArray() << QStringLiteral("not found");
    QTest::newRow("empty") << QByteArray("") << QStringLiteral("not valid JSON");
    QTest::newRow("corrupt") << QByteArray("{\"format\": 1, \"videos\": [")
                             << QStringLiteral("not valid JSON");
    QTest::newRow("not json") << QByteArray("format = 1\n") << QStringLiteral("not valid JSON");
    QTest::newRow("array at top") << QByteArray("[{\"format\": 1}]") << QStringLiteral("not a JSON object");
    // Text that is not valid UTF-8 inside a string refuses the whole file, not just that field.
    QTest::newRow("bad utf-8") << QByteArray("{\"format\": 1, \"about\": {\"makerName\": \"\xff\xfe\"}}")
                               << QStringLiteral("not valid JSON");
}

// Each row leaves the file unusable: an empty manifest and exactly one problem naming the path it
// was loaded from.
void TestManifest::unusableFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, fragment);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("manifest.json"));
    if (!content.isNull()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    const ManifestLoad load = loadManifest(path);
    QVERIFY(!load.usable);
    QVERIFY(load.manifest.isEmpty());
    QCOMPARE(load.problems.size(), 1);
    QCOMPARE(load.problems[0].file, path);
    QVERIFY2(load.problems[0].message.contains(fragment), qPrintable(load.problems[0].text()));
}

// The file is one byte over ManifestReader::MaxFileSize and holds only zero bytes; the message
// says "larger than" rather than "not valid JSON", so size is checked before parsing.
void TestManifest::oversizedFileIsRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("manifest.json"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.resize(ManifestReader::MaxFileSize + 1)); // sparse: no 16 MB written
    f.close();
    const ManifestLoad load = loadManifest(path);
    QVERIFY(!load.usable);
    QCOMPARE(load.problems.size(), 1);
    QVERIFY(load.problems[0].message.contains(QLatin1String("larger than")));
}

void TestManifest::writtenManifestReadsBackUnchanged()
{
    const Manifest written = fullManifest();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("manifest.json"));
    QVERIFY(writeManifest(written, path));
    const ManifestLoad load = loadManifest(path);
    QVERIFY2(load.problems.isEmpty(), qPrintable(problemTexts(load).join(u'\n')));
    QVERIFY(load.usable);
    // The collections are compared on their own first, so a difference there is shown more
    // narrowly than by the whole-manifest comparison below.
    QCOMPARE(load.manifest.collections, written.collections);
    QCOMPARE(load.manifest.collection(u"DP")->title, QStringLiteral("Prototypes "));
    QCOMPARE(load.manifest.collection(u"ES")->title, QStringLiteral("  1997 Ski Boat  "));
    QCOMPARE(load.manifest.collection(u"MA")->descriptionCaption,
             QStringLiteral("Quelvane Americana Hall of Fame "));
    QVERIFY(load.manifest == written);
}

void TestManifest::emptyManifestIsValid()
{
    // An empty body gives {"format": 1}, which is usable with no problems and no content.
    const ManifestLoad load = readBody({});
    QVERIFY(load.usable);
    QVERIFY(load.problems.isEmpty());
    QVERIFY(load.manifest.isEmpty());
    // With no sites at all there is nothing to fall back to, so the lookup gives nullptr; with
    // sites, webSiteForTitle falls back to "official".
    QCOMPARE(load.manifest.webSiteForTitle(u"1965"), nullptr);
}

void TestManifest::badValueIsReported_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fragment");

    // "{}" starts with '{', so readBody does not add the format key and its absence is reported.
    QTest::newRow("format missing") << QByteArray("{}") << QStringLiteral("format")
                                    << QStringLiteral("missing");
    QTest::newRow("format 2") << QByteArray("{\"format\": 2}") << QStringLiteral("format")
                              << QStringLiteral("unsupported format");
    QTest::newRow("empty file name") << QByteArray("\"videos\": [{\"index\": 1, \"file\": \"\"}]")
                                     << QStringLiteral("videos[0].file") << QStringLiteral("empty file name");
    QTest::newRow("section of wrong type") << QByteArray("\"videos\": {}") << QStringLiteral("videos")
                                           << QStringLiteral("expected an array, found an object");
    QTest::newRow("row of wrong type") << QByteArray("\"videos\": [3]") << QStringLiteral("videos[0]")
                                       << QStringLiteral("expected an object, found a number");
    QTest::newRow("caption a number")
        << QByteArray("\"videos\": [{\"index\": 2, \"caption\": 5}]") << QStringLiteral("videos[0].caption")
        << QStringLiteral("expected a text");
    QTest::newRow("index a text") << QByteArray("\"sounds\": [{\"index\": \"3\"}]")
                                  << QStringLiteral("sounds[0].index") << QStringLiteral("whole number");
    QTest::newRow("index fraction") << QByteArray("\"sounds\": [{\"index\": 3.5}]")
                                    << QStringLiteral("sounds[0].index") << QStringLiteral("whole number");
    QTest::newRow("index missing") << QByteArray("\"sounds\": [{\"caption\": \"x\"}]")
                                   << QStringLiteral("sounds[0].index")
                                   << QStringLiteral("missing required key");
    // Video indices run from 0 to 71, so 72 is one past the end.
    QTest::newRow("video 72") << QByteArray("\"videos\": [{\"index\": 72}]")
                              << QStringLiteral("videos[0].index")
                              << QStringLiteral("out of range (0 to 71)");
    QTest::newRow("magazine 9") << QByteArray("\"magazines\": [{\"index\": 9}]")
                                << QStringLiteral("magazines[0].index")
                                << QStringLiteral("out of range (1 to 8, 10 to 13)");
    QTest::newRow("specialty 22") << QByteArray("\"menus\": {\"specialty\": [{\"index\": 22}]}")
                                  << QStringLiteral("menus.specialty[0].index")
                                  << QStringLiteral("out of range");
    QTest::newRow("hidden not boolean")
        << QByteArray("\"menus\": {\"museums\": [{\"index\": 2, \"hidden\": \"yes\"}]}")
        << QStringLiteral("menus.museums[0].hidden") << QStringLiteral("boolean");
    QTest::newRow("unknown key") << QByteArray("\"about\": {\"makerNmae\": \"x\"}")
                                 << QStringLiteral("about.makerNmae") << QStringLiteral("unknown key");
    // 257 characters are one over the limit of 256.
    QTest::newRow("caption too long")
        << QByteArray("\"about\": {\"productName\": \"" + QByteArray(257, 'x') + "\"}")
        << QStringLiteral("about.productName") << QStringLiteral("longer than 256");
    QTest::newRow("control character")
        << QByteArray("\"about\": {\"makerName\": \"a\\u0007b\"}") << QStringLiteral("about.makerName")
        << QStringLiteral("control character");
    QTest::newRow("line break in caption")
        << QByteArray("\"series\": {\"name\": \"a\\nb\"}") << QStringLiteral("series.name")
        << QStringLiteral("control character");
    QTest::newRow("two address lines")
        << QByteArray("\"about\": {\"makerAddress\": [\"a\", \"b\"]}") << QStringLiteral("about.makerAddress")
        << QStringLiteral("expected 3 lines");
    // Lower-case "bb" and three-letter "BBB" are refused as collection codes, while "B0" in
    // fullManifest is accepted.
    QTest::newRow("code lower case") << QByteArray("\"collections\": [{\"code\": \"bb\", \"title\": \"B \"}]")
                                     << QStringLiteral("collections[0].code")
                                     << QStringLiteral("not a collection code");
    QTest::newRow("code three letters")
        << QByteArray("\"collections\": [{\"code\": \"BBB\", \"title\": \"B \"}]")
        << QStringLiteral("collections[0].code") << QStringLiteral("not a collection code");
    QTest::newRow("year code") << QByteArray("\"collections\": [{\"code\": \"A5\", \"title\": \"B \"}]")
                               << QStringLiteral("collections[0].code") << QStringLiteral("model-year code");
    QTest::newRow("title missing") << QByteArray("\"collections\": [{\"code\": \"BB\"}]")
                                   << QStringLiteral("collections[0].title")
                                   << QStringLiteral("missing required key");
    QTest::newRow("title a year") << QByteArray("\"collections\": [{\"code\": \"BB\", \"title\": \"1965\"}]")
                                  << QStringLiteral("collections[0].title")
                                  << QStringLiteral("cannot be a collection title");
    QTest::newRow("unknown site")
        << QByteArray("\"collections\": [{\"code\": \"BB\", \"title\": \"B \", \"webSite\": \"x\"}]")
        << QStringLiteral("collections[0].webSite") << QStringLiteral("no web site 'x'");
    // "zr" has two characters, and the tag needs three letters or digits, as "ZR1" in
    // byteOrderMarkIsAccepted has.
    QTest::newRow("tag of two") << QByteArray("\"insignia\": {\"specialSetTag\": \"zr\"}")
                                << QStringLiteral("insignia.specialSetTag")
                                << QStringLiteral("three letters or digits");
    QTest::newRow("key with a slash")
        << QByteArray("\"booklet\": {\"key\": \"/x\"}") << QStringLiteral("booklet.key")
        << QStringLiteral("two letters or digits");
    // Press release 11's document is fixed by the program, so the manifest may not name one.
    QTest::newRow("fixed press file")
        << QByteArray("\"pressReleases\": [{\"index\": 11, \"file\": \"x.rtf\"}]")
        << QStringLiteral("pressReleases[0].file") << QStringLiteral("program fixes");
    QTest::newRow("fixed sound file") << QByteArray("\"sounds\": [{\"index\": 0, \"file\": \"x.wav\"}]")
                                      << QStringLiteral("sounds[0].file") << QStringLiteral("program fixes");
}

void TestManifest::badValueIsReported()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, path);
    QFETCH(QString, fragment);
    const ManifestLoad load = readBody(body);
    // A bad value never makes the whole file unusable; only the problem list grows.
    QVERIFY(load.usable);
    const auto hit =
        std::find_if(load.problems.cbegin(), load.problems.cend(), [&](const ManifestProblem &p) {
            // The path must match exactly, the message only by the row's fragment, and the file by
            // the label readBody passes.
            return p.path == path && p.message.contains(fragment) && p.file == u"manifest.json";
        });
    QVERIFY2(hit != load.problems.cend(), qPrintable(problemTexts(load).join(u'\n')));
}

void TestManifest::badFieldKeepsRowBadKeyDropsIt()
{
    // Video 3's file climbs out of the tree and video 4's caption is a number, so those fields are
    // dropped but the rows are kept; video 5's index is a text, so that row is dropped; BB's
    // absolute script path is dropped while its clip art stays. That makes four problems.
    const ManifestLoad load = readBody(R"("videos": [
        {"index": 3, "caption": "Three", "file": "../x.wmv"},
        {"index": 4, "caption": 4, "file": "four.wmv"},
        {"index": "5", "caption": "Five"}],
      "collections": [{"code": "BB", "title": "Brandt ", "pictures": {"script": "/etc/x.jpg", "clipArt": "b.jpg"}}])");
    QVERIFY(load.usable);
    QCOMPARE(load.problems.size(), 4);
    QCOMPARE(load.manifest.videos.size(), 2);
    QCOMPARE(load.manifest.video(3)->caption, QStringLiteral("Three"));
    QVERIFY(load.manifest.video(3)->file.isEmpty());
    QVERIFY(load.manifest.video(4)->caption.isEmpty());
    QCOMPARE(load.manifest.video(4)->file, QStringLiteral("four.wmv"));
    QCOMPARE(load.manifest.video(5), nullptr);
    const CollectionEntry *bb = load.manifest.collection(u"BB");
    QVERIFY(bb);
    QVERIFY(bb->pictures.script.isEmpty());
    QCOMPARE(bb->pictures.clipArt, QStringLiteral("b.jpg"));
}

void TestManifest::duplicatesKeepTheFirst()
{
    // The problems come in document order: sites, then collections, then sounds. The second DP is
    // refused for its code, and DR for reusing DP's exact title, so one collection is left.
    const ManifestLoad load = readBody(R"(
      "webSites": [{"id": "official", "address": "https://a.example/"},
                   {"id": "official", "address": "https://b.example/"}],
      "collections": [{"code": "DP", "title": "Prototypes "},
                      {"code": "DP", "title": "Other "},
                      {"code": "DR", "title": "Prototypes "}],
      "sounds": [{"index": 1, "caption": "one"}, {"index": 1, "caption": "again"}])");
    QVERIFY(load.usable);
    const QStringList texts = problemTexts(load);
    QCOMPARE(load.problems.size(), 4);
    QVERIFY(texts[0].contains(QLatin1String("webSites[1].id: duplicate site id")));
    QVERIFY(texts[1].contains(QLatin1String("collections[1].code: duplicate code 'DP'")));
    QVERIFY(texts[2].contains(
        QLatin1String("collections[2].title: title 'Prototypes ' already belongs to 'DP'")));
    QVERIFY(texts[3].contains(QLatin1String("sounds[1].index: duplicate index 1")));
    QCOMPARE(load.manifest.webSite(u"official")->address, QStringLiteral("https://a.example/"));
    QCOMPARE(load.manifest.collections.size(), 1);
    QCOMPARE(load.manifest.codeForTitle(u"Prototypes "), QStringLiteral("DP"));
    QCOMPARE(load.manifest.sound(1)->caption, QStringLiteral("one"));
}

void TestManifest::unsafeFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << QStringLiteral("1953 Intro.wmv") << true;
    QTest::newRow("sub-folder") << QStringLiteral("extra/1953 Intro.wmv") << true;
    QTest::newRow("dots inside a name") << QStringLiteral("a..b.wmv") << true;
    QTest::newRow("dot-dot") << QStringLiteral("..") << false;
    QTest::newRow("climbing") << QStringLiteral("../secret.wmv") << false;
    QTest::newRow("climbing later") << QStringLiteral("a/../../secret.wmv") << false;
    QTest::newRow("dot component") << QStringLiteral("./a.wmv") << false;
    QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << false;
    QTest::newRow("drive letter") << QStringLiteral("C:film.wmv") << false;
    QTest::newRow("drive root") << QStringLiteral("C:/film.wmv") << false;
    QTest::newRow("backslash climbing") << QStringLiteral("..\\..\\film.wmv") << false;
    QTest::newRow("unc") << QStringLiteral("\\\\server\\share\\film.wmv") << false;
    QTest::newRow("empty component") << QStringLiteral("a//b.wmv") << false;
    QTest::newRow("trailing slash") << QStringLiteral("a/") << false;
    QTest::newRow("scheme") << QStringLiteral("file:film.wmv") << false;
    // A name of 256 characters is refused.
    QTest::newRow("too long") << QString(256, u'a') << false;
}

void TestManifest::unsafeFileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    Manifest m;
    // The same name goes into three fields, so a refused name gives three problems, and the test
    // expects the collection's field to be reported first.
    m.videos = {{7, QStringLiteral("Seven"), name, {}}};
    m.interviews = {{1, {}, {}, name}};
    m.collections = {{QStringLiteral("CC"), QStringLiteral("Twin "), {}, {}, {name, {}, {}, {}}, {}}};
    // Written with manifestToJson and read back; the three problems for a refused name show that
    // the name reached the JSON, and only the reader drops it.
    const ManifestLoad load = ManifestReader::fromJson(manifestToJson(m), QStringLiteral("m.json"));
    QCOMPARE(load.manifest.video(7)->file, accepted ? name : QString());
    QCOMPARE(load.manifest.interview(1)->file, accepted ? name : QString());
    QCOMPARE(load.manifest.collection(u"CC")->documents.description, accepted ? name : QString());
    QCOMPARE(load.problems.size(), accepted ? 0 : 3);
    if (!accepted)
        QCOMPARE(load.problems[0].path, QStringLiteral("collections[0].documents.description"));
}

void TestManifest::webAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("accepted");
    // Only http and https addresses with a host and no blank are accepted, and the scheme may be
    // in upper case.
    QTest::newRow("https") << QStringLiteral("https://www.quelvane.example/") << true;
    QTest::newRow("http with path") << QStringLiteral("http://museum.example/visit?day=1#top") << true;
    QTest::newRow("upper-case scheme") << QStringLiteral("HTTPS://museum.example/") << true;
    QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << false;
    QTest::newRow("javascript with slashes")
        << QStringLiteral("javascript://museum.example/%0Aalert(1)") << false;
    QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
    QTest::newRow("mailto") << QStringLiteral("mailto:a@example.com") << false;
    QTest::newRow("ftp") << QStringLiteral("ftp://museum.example/") << false;
    QTest::newRow("relative") << QStringLiteral("www.museum.example") << false;
    QTest::newRow("no host") << QStringLiteral("http:///path") << false;
    QTest::newRow("blank inside") << QStringLiteral("https://a.example/ x") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestManifest::webAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, accepted);
    Manifest m;
    m.webSites = {{QStringLiteral("museum"), QStringLiteral("Museum"), address}};
    const ManifestLoad load = ManifestReader::fromJson(manifestToJson(m), QStringLiteral("m.json"));
    // A refused address drops the whole site, not only the field, so webSite("museum") is nullptr
    // and the single problem points at the address.
    QCOMPARE(load.manifest.webSite(u"museum") != nullptr, accepted);
    QCOMPARE(load.problems.size(), accepted ? 0 : 1);
    if (!accepted)
        QCOMPARE(load.problems[0].path, QStringLiteral("webSites[0].address"));
}

void TestManifest::titleLookupIsExact_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("code");
    // The lookup matches blanks and case exactly: "Prototypes " finds DP, while one blank less or
    // more, or a lower-case first letter, finds nothing.
    QTest::newRow("with its blank") << QStringLiteral("Prototypes ") << QStringLiteral("DP");
    QTest::newRow("one blank less") << QStringLiteral("Prototypes") << QString();
    QTest::newRow("one blank more") << QStringLiteral("Prototypes  ") << QString();
    QTest::newRow("other case") << QStringLiteral("prototypes ") << QString();
    QTest::newRow("without a blank") << QStringLiteral("Custom Quelvanes") << QStringLiteral("CV");
    QTest::newRow("blank added") << QStringLiteral("Custom Quelvanes ") << QString();
    QTest::newRow("model year") << QStringLiteral("1965") << QString();
}

void TestManifest::titleLookupIsExact()
{
    QFETCH(QString, title);
    QFETCH(QString, code);
    // fullManifest goes through JSON first, so the blanks in titles must also survive the writer
    // and the reader.
    const ManifestLoad load =
        ManifestReader::fromJson(manifestToJson(fullManifest()), QStringLiteral("m.json"));
    QCOMPARE(load.manifest.codeForTitle(title), code);
    // For a found code the reverse lookup must give back the same title, blanks included.
    if (!code.isEmpty())
        QCOMPARE(load.manifest.titleForCode(code), title);
}

void TestManifest::webSiteForTitle()
{
    const Manifest m = fullManifest();
    // ES's exact title gives its own site; DP has no site and "1965" is not a collection title, so
    // both fall back to "official", as does ES's title without its trailing blanks.
    QCOMPARE(m.webSiteForTitle(u"  1997 Ski Boat  ")->id, QStringLiteral("boats"));
    QCOMPARE(m.webSiteForTitle(u"Prototypes ")->id, QStringLiteral("official"));
    QCOMPARE(m.webSiteForTitle(u"1965")->id, QStringLiteral("official"));
    QCOMPARE(m.webSiteForTitle(u"  1997 Ski Boat")->id, QStringLiteral("official"));
}

void TestManifest::deepNestingDoesNotCrash()
{
    // Too deep for the parser: refused as a whole.
    QByteArray deep = "{\"format\": 1, \"about\": ";
    // 100000 nested objects, closed by as many braces plus the outer one.
    for (int i = 0; i < 100000; ++i)
        deep += "{\"a\": ";
    deep += "1" + QByteArray(100000, '}') + "}";
    ManifestLoad load = ManifestReader::fromJson(deep, QStringLiteral("m.json"));
    QVERIFY(!load.usable);
    QCOMPARE(load.problems.size(), 1);

    // Deep but within the parser's limit, where a text is expected: a type problem, nothing more.
    QByteArray nested = QByteArray(500, '[') + QByteArray(500, ']');
    load = readBody("\"series\": {\"name\": " + nested + "}");
    QVERIFY(load.usable);
    QCOMPARE(problemTexts(load),
             QStringList{QStringLiteral("manifest.json: series.name: expected a text, found an array")});
}

void TestManifest::byteOrderMarkIsAccepted()
{
    // The file starts with the UTF-8 byte order mark before the object.
    const ManifestLoad load = ManifestReader::fromJson(
        "\xEF\xBB\xBF{\"format\": 1, \"insignia\": {\"specialSetTag\": \"ZR1\"}}", QStringLiteral("m.json"));
    QVERIFY(load.usable);
    QVERIFY(load.problems.isEmpty());
    QCOMPARE(load.manifest.insigniaTag, QStringLiteral("ZR1"));
}

void TestManifest::floodOfRowsIsBounded()
{
    QByteArray collections, sites, videos;
    for (int i = 0; i < 10000; ++i) {
        // The codes are two upper-case letters: the first runs from B to U with i % 20, the second
        // from A to Z with (i / 20) % 26, so i = 0 gives "BA" and i = 21 gives "CB".
        const QByteArray code = QByteArray(1, char('B' + i % 20)) + char('A' + (i / 20) % 26);
        collections += "{\"code\": \"" + code + "\", \"title\": \"T" + QByteArray::number(i) + "\"},";
        sites += "{\"id\": \"s" + QByteArray::number(i) + "\", \"address\": \"https://a.example/\"},";
        videos += "{\"index\": " + QByteArray::number(i) + "},";
    }
    // Drops the comma left after the last row, since JSON arrays allow no trailing comma.
    collections.chop(1);
    sites.chop(1);
    videos.chop(1);
    const ManifestLoad load = readBody("\"collections\": [" + collections + "], \"webSites\": [" + sites +
                                       "], \"videos\": [" + videos + "]");
    QVERIFY(load.usable);
    // Sites and collections stop at 256 rows each, and videos at 72, one for each index from 0 to
    // 71; the rest are dropped.
    QCOMPARE(load.manifest.webSites.size(), 256);
    QCOMPARE(load.manifest.collections.size(), 256);
    QCOMPARE(load.manifest.videos.size(), 72);
    // The list holds 201 entries, and the last one says that further problems were not listed.
    QCOMPARE(load.problems.size(), 201);
    QVERIFY(load.problems.last().message.endsWith(QLatin1String("further problems not listed")));
}

void TestManifest::completeManifestHasNoGaps()
{
    const Manifest m = completeManifest();
    const ManifestLoad load = ManifestReader::fromJson(manifestToJson(m), QStringLiteral("m.json"));
    QVERIFY2(load.problems.isEmpty(), qPrintable(problemTexts(load).join(u'\n')));
    // The complete manifest must read back equal and without problems, so it is a valid starting
    // point for the gap tests.
    QVERIFY(load.manifest == m);
    const QList<ManifestProblem> gaps = findManifestGaps(load.manifest, QStringLiteral("m.json"));
    QVERIFY2(gaps.isEmpty(), qPrintable(gaps.value(0).text()));

    // The second of a pair sharing a description document may leave it to the first.
    Manifest shared = m;
    for (CollectionEntry &c : shared.collections) {
        // TI, TR and BA may leave their description empty without a gap being found.
        if (c.code == u"TI" || c.code == u"TR" || c.code == u"BA")
            c.documents.description.clear();
    }
    QVERIFY(findManifestGaps(shared, QStringLiteral("m.json")).isEmpty());
}

void TestManifest::gapsAreNamed_data()
{
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("path");
    // Gaps are named by key, such as the code or index, rather than by position, for example
    // "collections(code DP)".
    QTest::newRow("collection") << QStringLiteral("collection DP") << QStringLiteral("collections(code DP)");
    QTest::newRow("own web site") << QStringLiteral("web of FS")
                                  << QStringLiteral("collections(code FS).webSite");
    QTest::newRow("shared side emblem")
        << QStringLiteral("side of DM") << QStringLiteral("collections(code DM).pictures.sideEmblem");
    QTest::newRow("tuner site") << QStringLiteral("site tuner7") << QStringLiteral("webSites(id tuner7)");
    QTest::newRow("video row") << QStringLiteral("video 71") << QStringLiteral("videos(index 71)");
    QTest::newRow("content sound file")
        << QStringLiteral("sound file 25") << QStringLiteral("sounds(index 25).file");
    QTest::newRow("address line") << QStringLiteral("address line") << QStringLiteral("about.makerAddress");
}

void TestManifest::gapsAreNamed()
{
    QFETCH(QString, removed);
    QFETCH(QString, path);
    Manifest m = completeManifest();
    // Finds a collection by code; every code used below is one of those that completeManifest
    // creates.
    const auto of = [&m](const char *code) {
        return std::find_if(m.collections.begin(), m.collections.end(),
                            [code](const CollectionEntry &c) { return c.code == QLatin1String(code); });
    };
    if (removed == u"collection DP")
        m.collections.erase(of("DP"));
    else if (removed == u"web of FS")
        of("FS")->webSite.clear();
    else if (removed == u"side of DM")
        of("DM")->pictures.sideEmblem.clear();
    else if (removed == u"site tuner7")
        m.webSites.removeIf([](const WebSite &w) { return w.id == u"tuner7"; });
    else if (removed == u"video 71")
        m.videos.removeLast();
    else if (removed == u"sound file 25")
        m.sounds[25].file.clear();
    else if (removed == u"address line")
        m.about.makerAddress.removeLast();
    // Each removal must yield exactly one gap, with that path and the message "missing".
    const QList<ManifestProblem> gaps = findManifestGaps(m, QStringLiteral("m.json"));
    QCOMPARE(gaps.size(), 1);
    QCOMPARE(gaps[0].path, path);
    QCOMPARE(gaps[0].message, QStringLiteral("missing"));
}

QTEST_GUILESS_MAIN(TestManifest)
#include "tst_manifest.moc"
