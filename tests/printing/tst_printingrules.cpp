/*
 * Checks the printing and photo-copy rules as plain functions. It covers how list rows become year
 * numbers and document keys, which documents a booklet choice plans and which stop code it ends
 * with, where the cover and photo page draw, which copy targets are refused, and the file name for
 * each print job. The booklet tests build a BookletChoice from a short string of ticked letters
 * plus year texts, turn years into list rows with rowOf, and compare planBooklet's jobs, flattened
 * by documentsOf, with expected paths. The drawing tests render into a RecordingCanvas and compare
 * what it captured. The copy tests run against real folders in a temporary directory.
 */
#include "catalog/browserstate.h"
#include "catalog/contentpaths.h"
#include "platform/qt/devices/qtprinters.h"
#include "printing/bookletprinter.h"
#include "printing/bookletrules.h"
#include "printing/photorules.h"
#include "recordingcanvas.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace quelvarium;

namespace {

// The row of a year list: the year's text, or the last row for "AZ".
int rowOf(const QString &entry)
{
    // The entry after the years gets the last row, which the year tests show carries the key
    // passed in rather than a computed one.
    if (entry == QLatin1String("AZ"))
        return kBookletYearRows - 1;
    const int year = entry.toInt();
    // The list has no row for 1983, so later years move up one: 1982 gives 1982 - 1953 = 29, and
    // 1984 gives 1984 - 1953 - 1 = 30, matching the rows in yearNumbersAndKeys_data.
    return year - 1953 - (year > 1983 ? 1 : 0);
}

// Flattens a plan into one text per job so whole plans compare with a QStringList; cover jobs
// become the word cover, the same way the texts helper writes them.
QStringList documentsOf(const BookletPlan &plan)
{
    QStringList documents;
    for (const BookletJob &job : plan.jobs)
        documents << (job.kind == BookletJob::Kind::Cover ? QStringLiteral("cover") : job.document);
    return documents;
}

} // namespace

class TestPrintingRules : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs each slot once per row that its _data slot adds, fetching the columns by name.
    void yearNumbersAndKeys_data();
    void yearNumbersAndKeys();
    void bookletPlan_data();
    void bookletPlan();
    void everyYearOfTheListsHasAKey();
    void coverPicturesAtTheirPlaces();
    void photoPage_data();
    void photoPage();
    void copyRefusals_data();
    void copyRefusals();
    void copySourceAndFolder();
    void jobFileNames_data();
    void jobFileNames();
};

void TestPrintingRules::yearNumbersAndKeys_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("key");
    // Before 2000 the number is the year's last two digits, and the key is those same two digits.
    QTest::newRow("1953") << 0 << 53 << "53";
    QTest::newRow("1982") << 29 << 82 << "82";
    QTest::newRow("1984 follows 1982") << 30 << 84 << "84";
    QTest::newRow("1999") << 45 << 99 << "99";
    // From 2000 on, the number is 100 plus the last two digits, and the key is A plus one digit
    // that continues with letters after 9: 110 gives AA and 114 gives AE.
    QTest::newRow("2000") << 46 << 100 << "A0";
    QTest::newRow("2005") << 51 << 105 << "A5";
    QTest::newRow("2009") << 55 << 109 << "A9";
    QTest::newRow("2010") << 56 << 110 << "AA";
    QTest::newRow("2014") << 60 << 114 << "AE";
    // Row 61 is the last row; it gets number 115 and takes the key passed in, here ZR.
    QTest::newRow("high-performance") << 61 << 115 << "ZR";
    // Rows outside 0..61, here -1 for no choice and 62 past the end, give number 0 and an empty
    // key.
    QTest::newRow("nothing chosen") << -1 << 0 << "";
    QTest::newRow("past the list") << 62 << 0 << "";
}

void TestPrintingRules::yearNumbersAndKeys()
{
    QFETCH(int, row);
    QFETCH(int, number);
    QFETCH(QString, key);
    QCOMPARE(bookletYearNumber(row), number);
    // bookletYearKey is fed the number from bookletYearNumber, so each row checks both steps in
    // sequence.
    QCOMPARE(bookletYearKey(number, QStringLiteral("ZR")), key);
}

void TestPrintingRules::bookletPlan_data()
{
    QTest::addColumn<QString>("ticked"); // c cover, i introduction, d description, t details
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("documents");
    QTest::addColumn<QString>("stopCode");
    // Turns bare file names into the expected /Text/ paths and leaves the cover marker as it is,
    // so each row lists its documents briefly.
    const auto texts = [](std::initializer_list<const char *> names) {
        QStringList list;
        for (const char *name : names)
            list << (QLatin1String(name) == QLatin1String("cover")
                         ? QStringLiteral("cover")
                         : QStringLiteral("/Text/") + QLatin1String(name));
        return list;
    };
    // With 1983 skipped, the range 1982 to 1985 holds three years, each giving one description
    // file named by its key plus desc.rtf.
    QTest::newRow("1982-1985 description, 1983 skipped")
        << "d"
        << "1982"
        << "1985" << texts({"82desc.rtf", "84desc.rtf", "85desc.rtf"}) << "";
    // With both ticked, each year's description comes before its details file, which is named by
    // the key alone.
    QTest::newRow("2005 both, description first") << "dt"
                                                  << "2005"
                                                  << "2005" << texts({"A5desc.rtf", "A5.rtf"}) << "";
    QTest::newRow("2010-2012 details") << "t"
                                       << "2010"
                                       << "2012" << texts({"AA.rtf", "AB.rtf", "AC.rtf"}) << "";
    // The cover needs no year range: empty From and To become row -1, and the cover is still
    // planned.
    QTest::newRow("cover only, no range") << "c"
                                          << ""
                                          << "" << texts({"cover"}) << "";
    QTest::newRow("cover, introduction, then a year")
        << "cid"
        << "1957"
        << "1957" << texts({"cover", "intro.rtf", "57desc.rtf"}) << "";
    // The cover and introduction are planned before the range is checked, so a reversed range
    // keeps them and then stops with ER036.
    QTest::newRow("To before From after cover and introduction")
        << "cid"
        << "1970"
        << "1960" << texts({"cover", "intro.rtf"}) << "ER036";
    // A missing To year stops with ER059, keeping what was planned before the years, here the
    // introduction.
    QTest::newRow("no To year") << "it"
                                << "1970"
                                << "" << texts({"intro.rtf"}) << "ER059";
    // The same stop code with a missing From year, and nothing ticked comes before the years.
    QTest::newRow("no From year") << "d"
                                  << ""
                                  << "1970" << QStringList() << "ER059";
    // Nothing ticked plans nothing and gives no stop code, even though the range is valid.
    QTest::newRow("nothing ticked") << ""
                                    << "1970"
                                    << "1980" << QStringList() << "";
    // The range runs from the two-digit keys into the A keys without a gap.
    QTest::newRow("1999 to 2000 crosses the century") << "d"
                                                      << "1999"
                                                      << "2000" << texts({"99desc.rtf", "A0desc.rtf"}) << "";
}

void TestPrintingRules::bookletPlan()
{
    QFETCH(QString, ticked);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, documents);
    QFETCH(QString, stopCode);
    BookletChoice choice;
    choice.cover = ticked.contains(QLatin1Char('c'));
    choice.introduction = ticked.contains(QLatin1Char('i'));
    choice.description = ticked.contains(QLatin1Char('d'));
    choice.details = ticked.contains(QLatin1Char('t'));
    // Empty year text becomes row -1, which the plan treats as no year chosen.
    choice.fromRow = from.isEmpty() ? -1 : rowOf(from);
    choice.toRow = to.isEmpty() ? -1 : rowOf(to);
    // ZR is the key passed for the last row of the list.
    const BookletPlan plan = planBooklet(choice, QStringLiteral("ZR"));
    QCOMPARE(documentsOf(plan), documents);
    QCOMPARE(plan.stopCode, stopCode);
}

// From 1999 to the high-performance entry: 99, A0 to A9, AA to AE and the collection's key.
void TestPrintingRules::everyYearOfTheListsHasAKey()
{
    BookletChoice choice;
    choice.description = true;
    choice.fromRow = rowOf(QStringLiteral("1999"));
    choice.toRow = rowOf(QStringLiteral("AZ"));
    const QStringList documents = documentsOf(planBooklet(choice, QStringLiteral("ZR")));
    // 99, then A0..A9 (10), AA..AE (5) and ZR make 1 + 10 + 5 + 1 = 17 documents; indices 1, 11
    // and 15 check the A0, AA and AE boundaries.
    QCOMPARE(documents.size(), 17);
    QCOMPARE(documents.first(), QStringLiteral("/Text/99desc.rtf"));
    QCOMPARE(documents.at(1), QStringLiteral("/Text/A0desc.rtf"));
    QCOMPARE(documents.at(11), QStringLiteral("/Text/AAdesc.rtf"));
    QCOMPARE(documents.at(15), QStringLiteral("/Text/AEdesc.rtf"));
    QCOMPARE(documents.last(), QStringLiteral("/Text/ZRdesc.rtf"));

    // From row 0, every one of the 62 rows yields one description.
    choice.fromRow = 0;
    QCOMPARE(documentsOf(planBooklet(choice, QStringLiteral("ZR"))).size(), 62);
}

void TestPrintingRules::coverPicturesAtTheirPlaces()
{
    RecordingCanvas canvas;
    // Each picture has its own size, so the recorded sizes show that each was drawn unstretched,
    // at its natural size, in the order passed.
    std::array<QImage, 4> pictures{QImage(10, 11, QImage::Format_RGB32), QImage(20, 21, QImage::Format_RGB32),
                                   QImage(30, 31, QImage::Format_RGB32),
                                   QImage(40, 41, QImage::Format_RGB32)};
    printBookletCover(canvas, pictures);
    // Expected top-left corners of the four pictures, in the order they are passed.
    const QList<QPoint> places{{1200, 1600}, {1000, 4300}, {500, 8800}, {2800, 12000}};
    QCOMPARE(canvas.pictures.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(canvas.pictures.at(i).place.topLeft(), places.at(i));
        QCOMPARE(canvas.pictures.at(i).size, pictures.at(std::size_t(i)).size());
        QVERIFY(!canvas.pictures.at(i).stretched);
    }
    // The cover ends with one new page and draws no text lines.
    QCOMPARE(canvas.newPages, 1);
    QVERIFY(canvas.lines.isEmpty());
}

void TestPrintingRules::photoPage_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("caption");
    // A year or collection title is used as the caption unchanged, trailing blank included;
    // panYear, the nothing-chosen title, is captioned with fixed text instead.
    QTest::newRow("a year") << "1957"
                            << "1957";
    QTest::newRow("a collection") << "Brandt First "
                                  << "Brandt First ";
    QTest::newRow("nothing chosen") << "panYear"
                                    << "2005 Quelvane Emblem";
}

void TestPrintingRules::photoPage()
{
    QFETCH(QString, title);
    QFETCH(QString, caption);
    BrowserState browser;
    browser.Title = title;
    QCOMPARE(printedPhotoCaption(browser), caption);
    // Only the panYear title prints the opening picture.
    QCOMPARE(printsOpeningPicture(browser), title == QLatin1String("panYear"));

    RecordingCanvas canvas;
    const QImage picture(64, 40, QImage::Format_RGB32);
    printPhotoPage(canvas, printedPhotoCaption(browser), picture);
    // The expected page is eight blank lines, the heading indented by twelve spaces, a blank, the
    // caption with the same indent, and a closing blank.
    const QString twelve(12, QLatin1Char(' '));
    QStringList expected(8, QStringLiteral(" "));
    expected << twelve + QStringLiteral("The Quelvarium") << QStringLiteral(" ") << twelve + caption
             << QStringLiteral(" ");
    QCOMPARE(canvas.lines, expected);
    QCOMPARE(canvas.pictures.size(), 1);
    // The photo is stretched into a fixed rectangle whatever its own 64 by 40 size, and this page
    // adds no new page.
    QVERIFY(canvas.pictures.first().stretched);
    QCOMPARE(canvas.pictures.first().place, QRect(300, 3000, 11058, 6698));
    QCOMPARE(canvas.pictures.first().size, picture.size());
    QCOMPARE(canvas.newPages, 0);
}

void TestPrintingRules::copyRefusals_data()
{
    QTest::addColumn<QString>("target"); // below the temporary folder
    QTest::addColumn<int>("refusal");
    // Refusals are compared as ints because the data table stores them in an int column.
    const int none = int(CopyRefusal::None);
    const int same = int(CopyRefusal::SameAsSource);
    const int inside = int(CopyRefusal::InsidePhotoFolder);
    QTest::newRow("elsewhere") << "out/57001.jpg" << none;
    QTest::newRow("the source") << "content/quelvanes/57001.jpg" << same;
    // Matching ignores letter case: the source is stored as 57001.JPG, and targets spelled in
    // other cases still count as the same file.
    QTest::newRow("the source in another letter case") << "CONTENT/Quelvanes/57001.JPG" << same;
    // The .. step is resolved before the paths are compared, so this target ends at the source.
    QTest::newRow("the source through ..") << "out/../content/quelvanes/57001.jpg" << same;
    QTest::newRow("a new name in the photo folder") << "content/quelvanes/mine.jpg" << inside;
    QTest::newRow("photo folder in another case") << "content/QUELVANES/mine.jpg" << inside;
    QTest::newRow("below the photo folder") << "content/quelvanes/sub/mine.jpg" << inside;
    // Folders match by whole path components, so quelvanes2 is not inside quelvanes.
    QTest::newRow("a folder beginning like it") << "content/quelvanes2/57001.jpg" << none;
    // This row depends on the symbolic link made in copyRefusals, which is resolved to the photo
    // folder.
    QTest::newRow("through a link to the photo folder") << "link/mine.jpg" << inside;
}

void TestPrintingRules::copyRefusals()
{
    QFETCH(QString, target);
    QFETCH(int, refusal);
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("content/quelvanes")));
    QDir().mkpath(dir.filePath(QStringLiteral("out")));
    // QFile::link makes a symbolic link named link that points at the photo folder, so targets
    // reached through it can be checked.
    QFile::link(dir.filePath(QStringLiteral("content/quelvanes")), dir.filePath(QStringLiteral("link")));
    // The source sits in the photo folder with an upper-case suffix, which the letter-case rows
    // compare against.
    const QString source = dir.filePath(QStringLiteral("content/quelvanes/57001.JPG"));
    QCOMPARE(
        int(copyRefusal(dir.filePath(target), {source}, dir.filePath(QStringLiteral("content/quelvanes/")))),
        refusal);
}

void TestPrintingRules::copySourceAndFolder()
{
    ContentPaths paths;
    paths.ProgramFolder = QStringLiteral("/prog");
    paths.ContentRoot = QStringLiteral("/prog");
    BrowserState browser;
    // An empty browser state gives the opening picture in the graphics folder under the program
    // folder.
    const PhotoCopySource opening = photoCopySource(browser, paths);
    QCOMPARE(opening.source, QStringLiteral("/prog/graphics/Opening.bmp"));
    QCOMPARE(opening.suggestedName, QStringLiteral("Opening.bmp"));
    browser.Title = QStringLiteral("1957");
    browser.CurrentPhotoPath = QStringLiteral("/prog/quelvanes/57001.JPG");
    // Once a year is shown, the suggested name is the current photo's file name, with its case
    // kept.
    QCOMPARE(photoCopySource(browser, paths).suggestedName, QStringLiteral("57001.JPG"));

    // folderOfTarget keeps the trailing separator, and a file at the root yields just /.
    QCOMPARE(folderOfTarget(QStringLiteral("/home/me/Pictures/57001.jpg")),
             QStringLiteral("/home/me/Pictures/"));
    QCOMPARE(folderOfTarget(QStringLiteral("/57001.jpg")), QStringLiteral("/"));
    // The message puts two CR LF pairs between the label and the path.
    QCOMPARE(photoCopiedMessage(QStringLiteral("/tmp/a.jpg")),
             QStringLiteral("Photo copied to: \r\n\r\n/tmp/a.jpg"));
}

void TestPrintingRules::jobFileNames_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("job");
    QTest::addColumn<QString>("file");
    // Job 1 keeps the chosen name; later jobs insert -N before the suffix, or append it when there
    // is no suffix.
    QTest::newRow("first job") << "/d/Quelvarium.pdf" << 1 << "/d/Quelvarium.pdf";
    QTest::newRow("second job") << "/d/Quelvarium.pdf" << 2 << "/d/Quelvarium-2.pdf";
    QTest::newRow("no suffix") << "/d/booklet" << 3 << "/d/booklet-3";
    // A dot in a folder name is not taken as the start of a suffix.
    QTest::newRow("dot in a folder") << "/d.x/booklet" << 2 << "/d.x/booklet-2";
}

void TestPrintingRules::jobFileNames()
{
    QFETCH(QString, chosen);
    QFETCH(int, job);
    QFETCH(QString, file);
    QCOMPARE(QtPrinters::jobFileName(chosen, job), file);
}

// Runs the slots under a QCoreApplication, with no windowing.
QTEST_GUILESS_MAIN(TestPrintingRules)
#include "tst_printingrules.moc"
