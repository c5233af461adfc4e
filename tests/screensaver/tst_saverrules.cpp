/*
 * Checks the screen-saver rules that need no window: the ring of delays that the up and down steps
 * move around, the interval and caption texts, which folder the saver uses, whether a folder holds
 * a JPEG, which picture is offered for saving, copying a file with a progress gauge, and the
 * stored settings. Most rules are plain functions checked row by row through QTest data tables.
 * The copy tests share a SaverFixture browser state, whose PendingErrorCode and RecordingReporter
 * show what a copy reports.
 */
#include "harddrive/copyfilewithgauge.h"
#include "platform/contentfiles.h"
#include "saverfixture.h"
#include "screensaver/saverrules.h"
#include "screensaver/saversettings.h"
#include "tempsettingsstore.h"

#include <QtTest>

using namespace quelvarium;

class TestSaverRules : public QObject
{
    Q_OBJECT

private slots:
    // The steps are one second apart up to 5 s and five seconds apart from 5 s to 60 s, and they
    // wrap: up from 60 s gives 1 s and down from 1 s gives 60 s.
    void delayRing_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("up");
        QTest::addColumn<int>("down");
        QTest::newRow("1 s") << 1000 << 2000 << 60000;
        QTest::newRow("2 s") << 2000 << 3000 << 1000;
        QTest::newRow("4 s") << 4000 << 5000 << 3000;
        QTest::newRow("5 s") << 5000 << 10000 << 4000;
        QTest::newRow("10 s") << 10000 << 15000 << 5000;
        QTest::newRow("55 s") << 55000 << 60000 << 50000;
        QTest::newRow("60 s") << 60000 << 1000 << 55000;
    }
    void delayRing()
    {
        QFETCH(int, delay);
        QFETCH(int, up);
        QFETCH(int, down);
        QCOMPARE(saverDelayUp(delay), up);
        QCOMPARE(saverDelayDown(delay), down);
    }

    // Sixteen values, and a full turn either way comes back to the start.
    void delayRingHasSixteenStops()
    {
        // The check on size stops the walk after 100 values when the ring never returns to its
        // first value; the count comparison then fails.
        int delay = kFirstSaverDelay;
        QSet<int> seen;
        do {
            seen.insert(delay);
            delay = saverDelayUp(delay);
        } while (delay != kFirstSaverDelay && seen.size() < 100);
        // Worked count: 1 to 5 s gives 5 values, and 10 to 60 s in steps of 5 gives 11, so 16 in
        // all.
        QCOMPARE(seen.size(), 16);
        for (int i = 0; i < 16; ++i)
            delay = saverDelayDown(delay);
        QCOMPARE(delay, kFirstSaverDelay);
    }

    // The interval text is the number of whole seconds, and the caption keeps "Seconds" even for
    // one.
    void intervalTexts_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("caption");
        QTest::newRow("1 s") << 1000 << "1"
                             << "1 Seconds";
        QTest::newRow("60 s") << 60000 << "60"
                              << "60 Seconds";
        QTest::newRow("15 s") << 15000 << "15"
                              << "15 Seconds";
    }
    void intervalTexts()
    {
        QFETCH(int, delay);
        QFETCH(QString, interval);
        QFETCH(QString, caption);
        QCOMPARE(saverIntervalText(delay), interval);
        QCOMPARE(saverDelayCaption(delay), caption);
    }

    // Selected photos always win, whether or not a copy exists; with all photos the copy on the
    // hard drive is used when there is one, and otherwise the user is asked to copy.
    void folderChoice_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("copyExists");
        QTest::addColumn<int>("choice");
        QTest::newRow("selected photos") << true << false << int(SaverFolderChoice::SelectedPhotos);
        QTest::newRow("selected photos beside a copy")
            << true << true << int(SaverFolderChoice::SelectedPhotos);
        QTest::newRow("all photos, copy on the hard drive")
            << false << true << int(SaverFolderChoice::HardDriveCopy);
        QTest::newRow("all photos, no copy yet") << false << false << int(SaverFolderChoice::AskToCopy);
    }
    void folderChoice()
    {
        QFETCH(bool, selected);
        QFETCH(bool, copyExists);
        QFETCH(int, choice);
        // The enum is compared as int because the data column holds ints.
        QCOMPARE(int(chooseSaverFolder(selected ? SaverSource::SelectedPhotos : SaverSource::AllPhotos,
                                       copyExists)),
                 choice);
    }

    // The match is on the file's last extension and ignores letter case: "57001.JPG" counts, but
    // "57001.jpg.txt" does not, and a BMP alone does not either.
    void onlyAJpegEnablesSelectedPhotos_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("holdsJpeg");
        QTest::newRow("missing folder") << QStringList() << false;
        QTest::newRow("only the opening picture") << QStringList{"Opening.bmp"} << false;
        QTest::newRow("a photo") << QStringList{"Opening.bmp", "57001.jpg"} << true;
        QTest::newRow("upper-case extension") << QStringList{"57001.JPG"} << true;
        QTest::newRow("a name that only ends like one") << QStringList{"57001.jpg.txt"} << false;
    }
    void onlyAJpegEnablesSelectedPhotos()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, holdsJpeg);
        SaverFixture fixture;
        // The folder is created only when there are names to write, so the first row checks a
        // folder that does not exist.
        if (!names.isEmpty())
            QDir().mkpath(fixture.selected());
        for (const QString &name : names)
            SaverFixture::write(fixture.selected(name), "x");
        ContentFiles files;
        QCOMPARE(folderHoldsJpeg(files, selectedPhotosFolder(fixture.state.paths)), holdsJpeg);
    }

    // With no photo on show the candidate is the opening picture from the program folder's
    // graphics; once a photo is shown, it is that photo, under its own file name and path.
    void candidate()
    {
        SaverFixture fixture;
        SaverCandidate opening = saverCandidateFor(fixture.state.browser, fixture.state.paths);
        QVERIFY(opening.opening);
        QCOMPARE(opening.name, QStringLiteral("Opening.bmp"));
        QCOMPARE(opening.source, fixture.state.paths.ProgramFolder + QStringLiteral("/graphics/Opening.bmp"));

        fixture.showPhoto(QStringLiteral("1957"), QStringLiteral("57002.JPG"));
        const SaverCandidate photo = saverCandidateFor(fixture.state.browser, fixture.state.paths);
        QVERIFY(!photo.opening);
        QCOMPARE(photo.name, QStringLiteral("57002.JPG"));
        QCOMPARE(photo.source, fixture.state.browser.CurrentPhotoPath);
    }

    // The gauge reports 0, then once per 1000-byte chunk, then 100 at the end; for 2500 bytes that
    // is 0, 40 after 1000 bytes, 80 after 2000, and 100 once the last 500 are written. For exactly
    // 1000 bytes, 100 therefore appears twice.
    void copyWithGaugeSteps_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("gauge");
        QTest::newRow("empty source: straight to full") << 0 << QList<int>{0, 100};
        QTest::newRow("999 bytes: only the rest") << 999 << QList<int>{0, 100};
        QTest::newRow("1000 bytes: one chunk") << 1000 << QList<int>{0, 100, 100};
        QTest::newRow("2500 bytes") << 2500 << QList<int>{0, 40, 80, 100};
    }
    void copyWithGaugeSteps()
    {
        QFETCH(int, size);
        QFETCH(QList<int>, gauge);
        SaverFixture fixture;
        RecordingReporter reporter(fixture.state.browser);
        const QString source = fixture.dir.filePath(QStringLiteral("source.jpg"));
        const QString target = fixture.dir.filePath(QStringLiteral("target.jpg"));
        SaverFixture::write(source, QByteArray(size, 's'));
        QList<int> seen;
        // The single space is set beforehand so the test can see that a successful copy leaves the
        // pending code as it was.
        fixture.state.browser.PendingErrorCode = QStringLiteral(" ");
        QCOMPARE(CopyFileWithGauge(
                     source, target, [&](double percent) { seen << int(percent); }, fixture.state.browser,
                     reporter),
                 GaugeCopy::Copied);
        QCOMPARE(seen, gauge);
        QCOMPARE(QFileInfo(target).size(), qint64(size));
        QCOMPARE(fixture.state.browser.PendingErrorCode, QStringLiteral(" "));
        QVERIFY(reporter.codes.isEmpty());
    }

    void failedCopyWithGaugeReportsER060AndKeepsTheCode()
    {
        SaverFixture fixture;
        RecordingReporter reporter(fixture.state.browser);
        const QString target = fixture.dir.filePath(QStringLiteral("target.jpg"));
        // The target already holds "old", which a failed copy must leave untouched.
        SaverFixture::write(target, "old");
        fixture.state.browser.PendingErrorCode = QStringLiteral(" ");
        QCOMPARE(CopyFileWithGauge(fixture.dir.filePath(QStringLiteral("missing.jpg")), target, {},
                                   fixture.state.browser, reporter),
                 GaugeCopy::Failed);
        // A missing source is reported once, as ER060, and that code is also left as the pending
        // code.
        QCOMPARE(reporter.codes, QStringList{QStringLiteral("ER060")});
        QCOMPARE(fixture.state.browser.PendingErrorCode, QStringLiteral("ER060"));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old"));
    }

    void settings()
    {
        TempSettingsStore store;
        SaverSettings settings(store);
        // The default position comes back both when nothing is stored and when the stored value is
        // not a number.
        QCOMPARE(settings.photoToolsPositionTwips(), QPoint(7040, 1000));
        store.write(QStringLiteral("The Quelvarium 2014"), QStringLiteral("Settings"),
                    QStringLiteral("SSTop"), QStringLiteral("not a number"));
        QCOMPARE(settings.photoToolsPositionTwips(), QPoint(7040, 1000));
        settings.savePhotoToolsPositionTwips({1500, 3000});
        QCOMPARE(settings.photoToolsPositionTwips(), QPoint(1500, 3000));

        // The interval is stored as the text given, in a section of its own, and the folder reads
        // back exactly as written, trailing slash included.
        QVERIFY(settings.writeSaverValues(QStringLiteral("60"), QStringLiteral("/home/me/ssbrints/")));
        QCOMPARE(store.read(QStringLiteral("SCRNSAVE: Quelvane"), QStringLiteral("Settings"),
                            QStringLiteral("Interval"), {}),
                 QStringLiteral("60"));
        QCOMPARE(settings.folder(), QStringLiteral("/home/me/ssbrints/"));
    }
};

// No widgets are used, so the test runs under a QCoreApplication.
QTEST_GUILESS_MAIN(TestSaverRules)
#include "tst_saverrules.moc"
