/*
 * Qt Test cases for LocateVideoFolder. It goes through the disc drives that FixedSystemInfo lists,
 * looks in each for a Videos folder holding a .wmv file, and records the first hit as DiscRoot and
 * VideoFolder. When no drive qualifies, it keeps DiscRoot, clears VideoFolder and reports ER555.
 * Maintenance mode skips the search, and a completed photo copy in the user folder is expected to
 * become ContentRoot.
 */
#include "catalog/photocopyrecord.h"
#include "catalog/videolocator.h"
#include "catalogfixture.h"
#include "fixedsysteminfo.h"
#include "platform/contentfiles.h"
#include "scriptederrorreporter.h"

#include <QtTest>

using namespace quelvarium;

class TestVideoLocator : public QObject
{
    Q_OBJECT

private slots:
    void search_data();
    void search();
    void maintenanceModeNeverSearches();
    void photoCopyOnTheHardDriveBecomesContentRoot_data();
    void photoCopyOnTheHardDriveBecomesContentRoot();
};

// Each row lists the drive folders offered, in order, and the drive expected to be chosen.
void TestVideoLocator::search_data()
{
    QTest::addColumn<QStringList>("drives");
    QTest::addColumn<QString>("disc"); // empty: none found

    // D and E stand for drives without a medium (missing, or a file where a folder should be).
    QTest::newRow("disc in F after empty drives") << QStringList{"D", "E", "F"} << "F";
    QTest::newRow("first drive with a video wins") << QStringList{"F", "G"} << "F";
    QTest::newRow("Videos folder and extension in any case") << QStringList{"H"} << "H";
    QTest::newRow("videos folder without a wmv") << QStringList{"D", "G"} << "G";
    QTest::newRow("no disc") << QStringList{"D", "E", "I"} << "";
    QTest::newRow("no drives at all") << QStringList{} << "";
}

void TestVideoLocator::search()
{
    QFETCH(QStringList, drives);
    QFETCH(QString, disc);
    CatalogFixture fixture;
    fixture.addFiles("E", {"Videos"});
    fixture.addFiles("F/Videos", {"intro.wmv"});
    fixture.addFiles("G/Videos", {"race.wmv"});
    fixture.addFiles("H/VIDEOS", {"LAP.WMV"});
    fixture.addFiles("I/Videos", {"clip.avi"});
    FixedSystemInfo system;
    QStringList mounts;
    for (const QString &drive : drives)
        mounts << fixture.root() + '/' + drive;
    system.setDiscDrives(mounts);
    ScriptedErrorReporter reporter(fixture.state.browser);
    ContentFiles files;
    const QString before = fixture.state.paths.DiscRoot;

    const bool found = LocateVideoFolder(fixture.state, files, system, reporter);

    QCOMPARE(found, !disc.isEmpty());
    if (found) {
        QCOMPARE(fixture.state.paths.DiscRoot, fixture.root() + '/' + disc);
        // VideoFolder is expected to be spelt "/Videos/" with a trailing slash, even for the
        // upper-case folder on H.
        QCOMPARE(fixture.state.paths.VideoFolder, fixture.root() + '/' + disc + "/Videos/");
        QCOMPARE(fixture.state.browser.PendingErrorCode, QString());
        QVERIFY(reporter.codes.isEmpty());
    } else {
        QCOMPARE(fixture.state.paths.DiscRoot, before);
        QCOMPARE(fixture.state.paths.VideoFolder, QString());
        // Failure leaves ER555 pending on the browser state and also reports it once, with
        // inProgress false.
        QCOMPARE(fixture.state.browser.PendingErrorCode, QString("ER555"));
        QCOMPARE(reporter.codes, QStringList{"ER555"});
        QCOMPARE(reporter.inProgress, QList<bool>{false});
    }
}

void TestVideoLocator::maintenanceModeNeverSearches()
{
    CatalogFixture fixture;
    // A pending ER012 is planted to show that maintenance mode leaves it alone.
    fixture.state.browser.MaintenanceMode = true;
    fixture.state.browser.PendingErrorCode = "ER012";
    FixedSystemInfo system;
    system.setDiscDrives({fixture.root() + "/nothing"});
    ScriptedErrorReporter reporter(fixture.state.browser);
    ContentFiles files;

    // The only drive does not exist, yet the call succeeds: no search is made and the fixture root
    // serves as the disc root.
    QVERIFY(LocateVideoFolder(fixture.state, files, system, reporter));

    QCOMPARE(fixture.state.paths.VideoFolder, fixture.root() + "/Videos/");
    QCOMPARE(fixture.state.paths.DiscRoot, fixture.root());
    QCOMPARE(fixture.state.browser.PendingErrorCode, QString("ER012"));
    QVERIFY(reporter.codes.isEmpty());
}

void TestVideoLocator::photoCopyOnTheHardDriveBecomesContentRoot_data()
{
    QTest::addColumn<bool>("complete");
    QTest::newRow("copied whole") << true;
    QTest::newRow("copy never completed") << false;
}

void TestVideoLocator::photoCopyOnTheHardDriveBecomesContentRoot()
{
    QFETCH(bool, complete);
    CatalogFixture fixture;
    fixture.state.paths.UserFolder = fixture.root() + "/user";
    // One photo is copied into quelvanes under the user folder; only the first row marks the copy
    // as complete.
    fixture.addFiles("user/quelvanes", {"53001.JPG"});
    if (complete)
        QVERIFY(markPhotoCopyComplete(fixture.state.paths));
    const QString before = fixture.state.paths.ContentRoot;
    FixedSystemInfo system;
    ScriptedErrorReporter reporter(fixture.state.browser);
    ContentFiles files;

    // The return value is not checked here. Only ContentRoot matters, and it moves to the user
    // folder only for a completed copy.
    LocateVideoFolder(fixture.state, files, system, reporter);

    QCOMPARE(fixture.state.paths.ContentRoot, complete ? fixture.root() + "/user" : before);
}

QTEST_GUILESS_MAIN(TestVideoLocator)
#include "tst_videolocator.moc"
