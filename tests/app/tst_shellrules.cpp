/*
 * Checks the rules behind the program's shell, each called directly with no window shown:
 * ampersand escaping for labels, how the program and start folders are found, the maintenance
 * argument, the booklet's year list, year-button geometry and the reduced layout for small
 * screens, the low-resolution threshold, Windows version naming and the OS line, the instructions
 * address and the repair of a saved window position. Most cases are data rows pairing an input
 * with its expected result. Only the start-folder case touches the disk, building a small tree in
 * a temporary directory. The suite runs under QTEST_GUILESS_MAIN.
 */
#include "app/reducedlayout.h"
#include "app/resolutioninfo.h"
#include "app/shellservices.h"
#include "app/windowgeometry.h"
#include "app/yearbuttonlayout.h"
#include "catalog/contentpaths.h"
#include "platform/escapeampersands.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quelvarium;

class TestShellRules : public QObject
{
    Q_OBJECT

private slots:
    void escapeAmpersands_data();
    void escapeAmpersands();
    void programFolder_data();
    void programFolder();
    void startFolderPrefersHome();
    void startFolderFindsInstalledContent_data();
    void startFolderFindsInstalledContent();
    void maintenanceCommandLine_data();
    void maintenanceCommandLine();
    void bookletYearList();
    void yearButtonGeometry_data();
    void yearButtonGeometry();
    void exitFollowsLastYearButton();
    void reducedRows();
    void reducedColumn_data();
    void reducedColumn();
    void reducedViewButtons();
    void lowResolution_data();
    void lowResolution();
    void windowsVersionName_data();
    void windowsVersionName();
    void operatingSystemLineCases();
    void instructionsAddressCases_data();
    void instructionsAddressCases();
    void mendedPosition_data();
    void mendedPosition();
};

void TestShellRules::escapeAmpersands_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("none") << "Road & Track"
                          << "Road && Track";
    // Every ampersand is doubled with no check for pairs already doubled, so "A&&B" becomes
    // "A&&&&B", and one at either end is doubled too.
    QTest::newRow("already doubled") << "A&&B"
                                     << "A&&&&B";
    QTest::newRow("at both ends") << "&x&"
                                  << "&&x&&";
}

void TestShellRules::escapeAmpersands()
{
    QFETCH(QString, text);
    QTEST(EscapeAmpersands(text), "escaped");
}

void TestShellRules::programFolder_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("program");
    QTest::newRow("folder") << "/opt/quelvarium"
                            << "/opt/quelvarium";
    QTest::newRow("trailing separator") << "/media/disc/"
                                        << "/media/disc";
    // One trailing separator is dropped and the root becomes the empty string, so appending
    // "/quelvanes/" gives "/quelvanes/" rather than "//quelvanes/".
    QTest::newRow("root") << "/"
                          << "";
}

void TestShellRules::programFolder()
{
    QFETCH(QString, start);
    QFETCH(QString, program);
    QCOMPARE(ContentPaths::programFolderOf(start), program);
    // The photo folder is written with single separators even from a root.
    QVERIFY(!(ContentPaths::programFolderOf(start) + QStringLiteral("/quelvanes/"))
                 .contains(QStringLiteral("//")));
}

void TestShellRules::startFolderPrefersHome()
{
    // A non-empty home folder is returned as given; an empty one falls back to the program folder.
    QCOMPARE(startFolderFrom(QStringLiteral("/data/q"), QStringLiteral("/usr/bin")),
             QStringLiteral("/data/q"));
    QCOMPARE(startFolderFrom(QString(), QStringLiteral("/usr/bin")), QStringLiteral("/usr/bin"));
}

void TestShellRules::startFolderFindsInstalledContent_data()
{
    // Which of the two folders holds a content tree, and how it shows: a manifest or a photo folder.
    QTest::addColumn<QString>("besideProgram");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("expected");
    // A manifest.json file in the installed folder is enough to make it the start folder.
    QTest::newRow("installed only") << ""
                                    << "manifest.json"
                                    << ""
                                    << "installed";
    // The photo folder also counts when named in upper case, as QUELVANES.
    QTest::newRow("installed photos in upper case") << ""
                                                    << "QUELVANES/"
                                                    << ""
                                                    << "installed";
    // Content beside the program is preferred over installed content.
    QTest::newRow("beside the program wins") << "quelvanes/"
                                             << "manifest.json"
                                             << ""
                                             << "program";
    QTest::newRow("nowhere: the program folder") << ""
                                                 << ""
                                                 << ""
                                                 << "program";
    // A folder holding only unrelated files does not count as content, so the program folder is
    // used.
    QTest::newRow("installed folder with other files") << ""
                                                       << "readme.txt"
                                                       << ""
                                                       << "program";
    // A set home folder wins even where both other folders hold a manifest; the home folder itself
    // is never created here.
    QTest::newRow("home wins over both") << "manifest.json"
                                         << "manifest.json"
                                         << "home"
                                         << "home";
}

void TestShellRules::startFolderFindsInstalledContent()
{
    QFETCH(QString, besideProgram);
    QFETCH(QString, installed);
    QFETCH(QString, home);
    QFETCH(QString, expected);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir dir(root.path());
    const QString program = dir.filePath(QStringLiteral("usr/bin"));
    const QString share = dir.filePath(QStringLiteral("usr/share/quelvarium"));
    // Creates the folder, then a subfolder when the entry ends in '/', an empty file otherwise,
    // and nothing more for an empty entry.
    const auto place = [](const QString &folder, const QString &entry) {
        QVERIFY(QDir().mkpath(folder));
        if (entry.endsWith(u'/'))
            QVERIFY(QDir(folder).mkpath(entry));
        else if (!entry.isEmpty())
            QVERIFY(QFile(QDir(folder).filePath(entry)).open(QIODevice::WriteOnly));
    };
    place(program, besideProgram);
    place(share, installed);
    // An empty home column stands for an unset home variable and becomes a null string.
    const QString homeFolder = home.isEmpty() ? QString() : dir.filePath(home);
    const QString folders[] = {program, share, homeFolder};
    // Maps the expected keyword onto the very paths passed to startFolderFrom, so the comparison
    // is an exact string match.
    const QString want = expected == QLatin1String("program")     ? folders[0]
                         : expected == QLatin1String("installed") ? folders[1]
                                                                  : folders[2];
    QCOMPARE(startFolderFrom(homeFolder, program, share), want);
    // Without an installed folder to look at, only the home variable can move the start folder.
    QCOMPARE(startFolderFrom(homeFolder, program), home.isEmpty() ? program : homeFolder);
}

void TestShellRules::maintenanceCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("maintenance");
    // Only a single argument that is exactly "HWI" after the program name turns maintenance on;
    // lower case, a leading blank or an extra word each turn it off.
    QTest::newRow("HWI") << QStringList{"quelvarium", "HWI"} << true;
    QTest::newRow("no argument") << QStringList{"quelvarium"} << false;
    QTest::newRow("lower case") << QStringList{"quelvarium", "hwi"} << false;
    QTest::newRow("leading blank") << QStringList{"quelvarium", " HWI"} << false;
    QTest::newRow("more words") << QStringList{"quelvarium", "HWI", "x"} << false;
}

void TestShellRules::maintenanceCommandLine()
{
    QFETCH(QStringList, arguments);
    QTEST(isMaintenanceCommandLine(arguments), "maintenance");
}

void TestShellRules::bookletYearList()
{
    const QStringList years = quelvarium::bookletYearList(QStringLiteral("Q-Max"));
    // Sixty-one years plus the caption: 1953 to 1982 fill indices 0 to 29, 1983 is left out so
    // 1984 sits at 30, 2000 at 46 and 2014 at 60, and the caption passed in is entry 61.
    QCOMPARE(years.size(), 62);
    QCOMPARE(years.first(), QStringLiteral("1953"));
    QCOMPARE(years.at(29), QStringLiteral("1982"));
    QCOMPARE(years.at(30), QStringLiteral("1984"));
    QCOMPARE(years.at(46), QStringLiteral("2000"));
    QCOMPARE(years.at(60), QStringLiteral("2014"));
    QCOMPARE(years.last(), QStringLiteral("Q-Max"));
}

void TestShellRules::yearButtonGeometry_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("place");
    // Row one starts at x 8 and y 781 with a wider first button of 59 pixels; each next button
    // starts one pixel inside the one before, so button 2 starts at 8 + 59 - 1 = 66 and button 3
    // at 66 + 39 - 1 = 104.
    QTest::newRow("1") << 1 << QRect(8, 781, 59, 22);
    QTest::newRow("2 overlaps 1") << 2 << QRect(66, 781, 39, 22);
    QTest::newRow("3") << 3 << QRect(104, 781, 39, 22);
    // From button 3 on the step is 38, so button 31 starts at 104 + 28 × 38 = 1168.
    QTest::newRow("31 ends the first row") << 31 << QRect(1168, 781, 39, 22);
    // The second row repeats the pattern 22 pixels lower, at y 803, beginning with button 32.
    QTest::newRow("32") << 32 << QRect(8, 803, 59, 22);
    QTest::newRow("33") << 33 << QRect(66, 803, 39, 22);
    // Button 61 lies 28 steps after button 33: 66 + 28 × 38 = 1130.
    QTest::newRow("61") << 61 << QRect(1130, 803, 39, 22);
}

void TestShellRules::yearButtonGeometry()
{
    QFETCH(int, index);
    QFETCH(QRect, place);
    QCOMPARE(YearButtonLayout::design().buttons.at(index), place);
}

void TestShellRules::exitFollowsLastYearButton()
{
    const YearButtonLayout layout = YearButtonLayout::design();
    QCOMPARE(layout.exit.width(), 39);
    QCOMPARE(layout.exit.height(), 22);
    QCOMPARE(layout.exit.top(), layout.buttons[61].top());
    // right() is left plus width minus one, so Exit starts at 1130 + 39 - 1 = 1168, on button 61's
    // last column, and takes a year button's 39 x 22 size.
    QCOMPARE(layout.exit.left(), layout.buttons[61].right()); // one pixel of overlap
}

void TestShellRules::reducedRows()
{
    YearButtonLayout layout = reducedYearRows(YearButtonLayout::design());
    // The places below hold after chain() has run on the reduced layout, not straight from
    // reducedYearRows.
    layout.chain();
    // The reduced rows sit at y 664 and 686 with a 100-pixel first button, so button 2 starts at 8
    // + 100 - 1 = 107.
    QCOMPARE(layout.buttons[1], QRect(8, 664, 100, 22));
    QCOMPARE(layout.buttons[32], QRect(8, 686, 100, 22));
    QCOMPARE(layout.buttons[2], QRect(107, 664, 39, 22));
    QCOMPARE(layout.buttons[33], QRect(107, 686, 39, 22));
    // With the same 38-pixel step, button 31 starts at 107 + 29 × 38 = 1209 and ends one pixel
    // before 1209 + 39 = 1248.
    QCOMPARE(layout.buttons[31].right() + 1, 1248);
    // Buttons 40 and 61 confirm that the whole second row shares the top at 686.
    QCOMPARE(layout.buttons[40].top(), 686);
    QCOMPARE(layout.buttons[61].top(), 686);
    // Exit follows "14", overlapping it by one pixel, in the second row.
    QCOMPARE(layout.exit, QRect(layout.buttons[61].right(), 686, 39, 22));
}

void TestShellRules::reducedColumn_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("top");
    // In the column's order, from the design heights: 23 for every shown button, 24 for the hidden one.
    QTest::newRow("File") << 0 << 12;
    QTest::newRow("Videos") << 1 << 35;
    QTest::newRow("Literature") << 2 << 58;
    QTest::newRow("Miscellaneous") << 3 << 81;
    QTest::newRow("Specialty") << 4 << 104;
    QTest::newRow("web link") << 5 << 127;
    QTest::newRow("maker") << 10 << 150;
    // The column order is indices 0 to 5, then 10, then 6 to 8, with 9 last; tops rise from 12 by
    // 23 up to the maker's button at 150, Copy Photo sits 19 lower at 169, and the hidden button
    // lies 33 below Help at 248.
    QTest::newRow("Copy Photo, under the maker's") << 6 << 169;
    QTest::newRow("Slide Show") << 7 << 192;
    QTest::newRow("Help") << 8 << 215;
    QTest::newRow("hidden") << 9 << 248;
}

void TestShellRules::reducedColumn()
{
    QFETCH(int, button);
    std::array<QRect, 11> design;
    // Somewhere along the design row; only the heights carry over.
    for (int i = 0; i < 11; ++i)
        design[i] = QRect(8 + 100 * i, 1, 90, i == 9 ? 24 : 23);
    const std::array<QRect, 11> column = ReducedBarButtonPlaces(design);
    QTEST(column[button].top(), "top");
    // The design's lefts, 8 + 100 × i, and its width of 90 are replaced by 8 and 137 for every
    // button.
    QCOMPARE(column[button].left(), 8);
    QCOMPARE(column[button].width(), 137);
    QCOMPARE(column[button].height(), design[button].height());
}

void TestShellRules::reducedViewButtons()
{
    const QRect design(8, 760, 110, 21);
    // The tops step by 21 per index from 322, so 322 + 5 × 21 = 427 and 322 + 10 × 21 = 532, while
    // the left edge becomes 8 and the width 137, as in the bar column.
    QCOMPARE(reducedViewButtonPlace(0, design), QRect(8, 322, 137, 21));  // Description
    QCOMPARE(reducedViewButtonPlace(5, design), QRect(8, 427, 137, 21));  // Rear Emblem
    QCOMPARE(reducedViewButtonPlace(10, design), QRect(8, 532, 137, 21)); // Nostalgia
    // The column ends above the file-name box, and the window is 19100 x 11200 twips.
    QVERIFY(reducedViewButtonPlace(10, design).bottom() < reduced::kFileNameTop);
    // At 15 twips to the pixel, 19100 and 11200 twips come to about 1273.3 and 746.7, which gives
    // the 1273 x 747 checked here.
    QCOMPARE(reduced::kOuterSize, QSize(1273, 747));
}

void TestShellRules::lowResolution_data()
{
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<bool>("low");
    QTest::newRow("768") << 768 << true;
    // The limit is inclusive: 800 still counts as low and 801 does not.
    QTest::newRow("800 exactly") << 800 << true;
    QTest::newRow("801") << 801 << false;
    QTest::newRow("900 on a narrow screen") << 900 << false;
}

void TestShellRules::lowResolution()
{
    QFETCH(int, screenHeight);
    // Both calls expect the same answer with 1274 and 640 as first argument, so in these rows only
    // the screen height decides.
    QTEST(IsLowResolution(1274, 800, screenHeight), "low");
    QTEST(IsLowResolution(640, 800, screenHeight), "low");
}

void TestShellRules::windowsVersionName_data()
{
    QTest::addColumn<bool>("queried");
    QTest::addColumn<int>("platformId");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QString>("name");
    // A failed query gives the failure text whatever the numbers; otherwise platform ids 0, 1 and
    // 2 choose among the names below.
    QTest::newRow("query failed") << false << 2 << 6 << 1 << "Unable to identify your version of Windows.";
    QTest::newRow("Win32s") << true << 0 << 3 << 10 << "Win32s on Windows 3.1";
    QTest::newRow("95") << true << 1 << 4 << 0 << "Windows 95";
    QTest::newRow("98") << true << 1 << 4 << 10 << "Windows 98";
    QTest::newRow("Me") << true << 1 << 4 << 90 << "Windows Me";
    QTest::newRow("NT 3.5") << true << 2 << 3 << 51 << "Windows NT 3.5";
    QTest::newRow("NT 4.0") << true << 2 << 4 << 0 << "Windows NT 4.0";
    QTest::newRow("2000") << true << 2 << 5 << 0 << "Windows 2000";
    QTest::newRow("XP") << true << 2 << 5 << 1 << "Windows XP";
    QTest::newRow("Server 2003") << true << 2 << 5 << 2 << "Windows Server 2003";
    // A version pair the table does not name on platform 2 falls back to plain "Windows NT", as do
    // 5.3, 6.2 and 10.0 below.
    QTest::newRow("5.3 unknown") << true << 2 << 5 << 3 << "Windows NT";
    QTest::newRow("Vista") << true << 2 << 6 << 0 << "Windows Vista/Server 2008";
    QTest::newRow("7") << true << 2 << 6 << 1 << "Windows 7/Server 2008 R2";
    QTest::newRow("8 is past the table") << true << 2 << 6 << 2 << "Windows NT";
    QTest::newRow("10") << true << 2 << 10 << 0 << "Windows NT";
    // A platform id outside 0 to 2 yields an empty name.
    QTest::newRow("unknown platform") << true << 3 << 10 << 0 << "";
}

void TestShellRules::windowsVersionName()
{
    QFETCH(bool, queried);
    QFETCH(int, platformId);
    QFETCH(int, major);
    QFETCH(int, minor);
    OsVersionRecord record;
    record.queried = queried;
    record.platformId = platformId;
    record.majorVersion = major;
    record.minorVersion = minor;
    QTEST(WindowsVersionName(record), "name");
}

void TestShellRules::operatingSystemLineCases()
{
    OsVersionRecord ten;
    ten.queried = true;
    ten.platformId = 2;
    ten.majorVersion = 10;
    // With a record present, the line is "Microsoft " followed by the version name and the OS
    // string is ignored, so a Windows 10 string still reads "Microsoft Windows NT".
    QCOMPARE(operatingSystemLine(ten, QStringLiteral("Windows 10 Version 2009")),
             QStringLiteral("Microsoft Windows NT"));
    // A default record counts as a failed query, so the failure text is prefixed as well.
    QCOMPARE(operatingSystemLine(OsVersionRecord{}, QString()),
             QStringLiteral("Microsoft Unable to identify your version of Windows."));
    // Without a record the OS string is used as given, but one holding only spaces gives the
    // generic failure text.
    QCOMPARE(operatingSystemLine(std::nullopt, QStringLiteral("Debian GNU/Linux 12 (bookworm)")),
             QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
    QCOMPARE(operatingSystemLine(std::nullopt, QStringLiteral(" ")),
             QStringLiteral("Unable to identify your operating system."));
    // resolutionText joins width and height with " x ".
    QCOMPARE(resolutionText(QSize(1024, 768)), QStringLiteral("1024 x 768"));
}

void TestShellRules::instructionsAddressCases_data()
{
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("address");
    // The address keeps the site's scheme and host, drops any path and query, and adds this fixed
    // PDF path.
    const QString path = QStringLiteral("/Miscellaneous/How%20to%20change%20your%20screen%20resolution.pdf");
    QTest::newRow("site root") << "https://www.orlemby.example/"
                               << "https://www.orlemby.example" + path;
    QTest::newRow("no slash") << "http://www.orlemby.example"
                              << "http://www.orlemby.example" + path;
    QTest::newRow("a page of the site") << "https://www.orlemby.example/en/index.html?x=1"
                                        << "https://www.orlemby.example" + path;
    // An empty site, or one with no host such as a bare word, gives an empty address.
    QTest::newRow("no site") << ""
                             << "";
    QTest::newRow("no host") << "orlemby"
                             << "";
}

void TestShellRules::instructionsAddressCases()
{
    QFETCH(QString, site);
    QTEST(instructionsAddress(site), "address");
}

void TestShellRules::mendedPosition_data()
{
    QTest::addColumn<QPoint>("saved");
    QTest::addColumn<QPoint>("placed");
    // A saved (0, 0) is returned unchanged.
    QTest::newRow("first run") << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("on screen") << QPoint(200, 50) << QPoint(200, 50);
    QTest::newRow("partly off to the left") << QPoint(-1000, 100) << QPoint(-1000, 100);
    QTest::newRow("partly below") << QPoint(100, 990) << QPoint(100, 990);
    // Positions partly off the primary screen, or lying on the second monitor that spans x -1920
    // to -1, are all kept.
    QTest::newRow("on the left monitor") << QPoint(-1800, 100) << QPoint(-1800, 100);
    // At x -5000 the window is far past the left monitor's edge at -1920, so x snaps to 0 while y
    // stays at 100.
    QTest::newRow("beyond the left monitor") << QPoint(-5000, 100) << QPoint(0, 100);
    // Far right and below, the point is pulled back by 1232 and 875 from the primary's far corner,
    // so the window ends at that corner.
    QTest::newRow("far right and below") << QPoint(5000, 5000) << QPoint(1600 - 1232, 1000 - 875);
    // The -32000 corner, the position Windows gives minimised windows, goes back to (0, 0).
    QTest::newRow("minimised position") << QPoint(-32000, -32000) << QPoint(0, 0);
}

void TestShellRules::mendedPosition()
{
    QFETCH(QPoint, saved);
    const QRect primary(0, 0, 1600, 1000);
    // The second screen lies to the left of the primary, from x -1920 to -1, and is 80 pixels
    // taller.
    const QList<QRect> screens{primary, QRect(-1920, 0, 1920, 1080)};
    QTEST(mendedWindowPosition(saved, kMainWindowOuterSize, screens, primary), "placed");
}

QTEST_GUILESS_MAIN(TestShellRules)
#include "tst_shellrules.moc"
