#include "app/shellservices.h"
#include "app/windowgeometry.h"
#include "app/yearbuttonlayout.h"
#include "catalog/contentpaths.h"
#include "platform/escapeampersands.h"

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
    void maintenanceCommandLine_data();
    void maintenanceCommandLine();
    void bookletYearList();
    void yearButtonGeometry_data();
    void yearButtonGeometry();
    void exitFollowsLastYearButton();
    void reducedRowsEndAt1248();
    void lowResolution_data();
    void lowResolution();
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
    QCOMPARE(startFolderFrom(QStringLiteral("/data/q"), QStringLiteral("/usr/bin")),
             QStringLiteral("/data/q"));
    QCOMPARE(startFolderFrom(QString(), QStringLiteral("/usr/bin")), QStringLiteral("/usr/bin"));
}

void TestShellRules::maintenanceCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("maintenance");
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
    QTest::newRow("1") << 1 << QRect(8, 781, 59, 22);
    QTest::newRow("2 overlaps 1") << 2 << QRect(66, 781, 39, 22);
    QTest::newRow("3") << 3 << QRect(104, 781, 39, 22);
    QTest::newRow("31 ends the first row") << 31 << QRect(1168, 781, 39, 22);
    QTest::newRow("32") << 32 << QRect(8, 803, 59, 22);
    QTest::newRow("33") << 33 << QRect(66, 803, 39, 22);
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
    QCOMPARE(layout.exit.left(), layout.buttons[61].right()); // one pixel of overlap
}

void TestShellRules::reducedRowsEndAt1248()
{
    YearButtonLayout layout = YearButtonLayout::design();
    layout.buttons[1] = QRect(8, 664, 100, 22);
    layout.buttons[2].moveTop(664);
    layout.buttons[32] = QRect(8, 686, 100, 22);
    layout.buttons[33].moveTop(686);
    layout.exit.moveTop(686);
    layout.chain();
    QCOMPARE(layout.buttons[31].right() + 1, 1248);
    QCOMPARE(layout.buttons[40].top(), 686);
    QCOMPARE(layout.exit.left(), layout.buttons[61].right());
    QCOMPARE(layout.exit.top(), 686);
}

void TestShellRules::lowResolution_data()
{
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<bool>("low");
    QTest::newRow("768") << 768 << true;
    QTest::newRow("800 exactly") << 800 << true;
    QTest::newRow("801") << 801 << false;
    QTest::newRow("900 on a narrow screen") << 900 << false;
}

void TestShellRules::lowResolution()
{
    QFETCH(int, screenHeight);
    QTEST(IsLowResolution(1274, 800, screenHeight), "low");
    QTEST(IsLowResolution(640, 800, screenHeight), "low");
}

void TestShellRules::mendedPosition_data()
{
    QTest::addColumn<QPoint>("saved");
    QTest::addColumn<QPoint>("placed");
    QTest::newRow("first run") << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("on screen") << QPoint(200, 50) << QPoint(200, 50);
    QTest::newRow("partly off to the left") << QPoint(-1000, 100) << QPoint(-1000, 100);
    QTest::newRow("partly below") << QPoint(100, 990) << QPoint(100, 990);
    QTest::newRow("on the left monitor") << QPoint(-1800, 100) << QPoint(-1800, 100);
    QTest::newRow("beyond the left monitor") << QPoint(-5000, 100) << QPoint(0, 100);
    QTest::newRow("far right and below") << QPoint(5000, 5000) << QPoint(1600 - 1232, 1000 - 875);
    QTest::newRow("minimised position") << QPoint(-32000, -32000) << QPoint(0, 0);
}

void TestShellRules::mendedPosition()
{
    QFETCH(QPoint, saved);
    const QRect primary(0, 0, 1600, 1000);
    const QList<QRect> screens{primary, QRect(-1920, 0, 1920, 1080)};
    QTEST(mendedWindowPosition(saved, kMainWindowOuterSize, screens, primary), "placed");
}

QTEST_GUILESS_MAIN(TestShellRules)
#include "tst_shellrules.moc"
