/*
 * Checks the screen-saver program from its saved settings to what its window shows and which input
 * ends it. readSaverShow turns the saved interval and folder into a SaverShow, saverPictures lists
 * the pictures of a folder, and a SaverShow is then handed to a SaverWindow, which is drawn off
 * screen with grab() or fed mouse and key events. Each test builds its own SaverFixture folder
 * and, where settings are read, its own TempSettingsStore, so no state is shared between tests.
 */
#include "saverfixture.h"
#include "screensaver/saversettings.h"
#include "screensaver/savershow.h"
#include "screensaver/ui/saverwindow.h"
#include "tempsettingsstore.h"

#include <QImage>
#include <QSignalSpy>
#include <QtTest>

using namespace quelvarium;

namespace {

// QVERIFY returns from this helper only: a failed save is recorded as a test failure, but the
// calling test goes on running.
void writePicture(const QString &path, QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QVERIFY(picture.save(path));
}

// A move of the mouse as the window system reports it.
void moveMouse(QWidget &window, QPoint at)
{
    // No button is held, so the event is a pure move; sendEvent delivers it at once, so a
    // QSignalSpy sees its effect on the very next line.
    QMouseEvent move(QEvent::MouseMove, at, window.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&window, &move);
}

} // namespace

// The screen-saver program: what it reads, what it shows and what ends it.
class TestSaverProgram : public QObject
{
    Q_OBJECT

private slots:
    // The problem column is a part of the expected message, and empty when none is expected; the
    // interval is saved as text in seconds, so "60" is read as 60000 ms.
    void readingTheSettings_data()
    {
        QTest::addColumn<QString>("interval");
        QTest::addColumn<bool>("withFolder");
        QTest::addColumn<int>("intervalMs");
        QTest::addColumn<QString>("problem");
        QTest::newRow("installed") << "60" << true << 60000 << "";
        QTest::newRow("never installed") << "" << false << 0 << "has not been installed";
        QTest::newRow("no interval") << "" << true << 0 << "has not been installed";
        QTest::newRow("interval not a number") << "soon" << true << 0 << "has not been installed";
        QTest::newRow("interval of zero") << "0" << true << 0 << "has not been installed";
    }
    void readingTheSettings()
    {
        QFETCH(QString, interval);
        QFETCH(bool, withFolder);
        QFETCH(int, intervalMs);
        QFETCH(QString, problem);
        SaverFixture fixture;
        TempSettingsStore store;
        SaverSettings settings(store);
        const QString folder = fixture.selected();
        QDir().mkpath(folder);
        // The path is the selected folder joined by plain concatenation, the same form the
        // expected picture list uses.
        writePicture(folder + QStringLiteral("57001.JPG"), {8, 8}, Qt::red);
        // Values are written only when there is something to write, so the "never installed" row
        // leaves the store empty, while "no interval" saves an empty interval beside a real
        // folder.
        if (withFolder || !interval.isEmpty())
            settings.writeSaverValues(interval, withFolder ? folder : QString());
        const SaverShow show = readSaverShow(settings);
        QCOMPARE(show.intervalMs, intervalMs);
        if (problem.isEmpty()) {
            QVERIFY(show.problem.isEmpty());
            QCOMPARE(show.pictures, QStringList{folder + QStringLiteral("57001.JPG")});
        } else {
            // On failure the message actually produced is printed.
            QVERIFY2(show.problem.contains(problem), qPrintable(show.problem));
        }
    }

    // Pictures in name order whatever the letter case; other files and folders are not pictures.
    void picturesOfTheFolder()
    {
        SaverFixture fixture;
        const QString folder = fixture.selected();
        // A folder whose name ends like a picture must not be counted as one.
        QDir().mkpath(folder + QStringLiteral("sub.jpg"));
        for (const char *name : {"65001.jpg", "Opening.bmp", "57001.JPG", "notes.txt"})
            SaverFixture::write(folder + QLatin1String(name), "x");
        // "notes.txt" and the folder are left out, and the three pictures come back ordered by
        // name.
        QCOMPARE(saverPictures(folder),
                 (QStringList{folder + "57001.JPG", folder + "65001.jpg", folder + "Opening.bmp"}));

        TempSettingsStore store;
        SaverSettings settings(store);
        // The "empty/" folder is never created, and reading the show still gives the no-photos
        // message rather than an empty list of pictures.
        settings.writeSaverValues(QStringLiteral("5"), fixture.dir.filePath(QStringLiteral("empty/")));
        QVERIFY(readSaverShow(settings).problem.startsWith(QStringLiteral("There are no photos in ")));
    }

    // Each picture fills as much of the black screen as it can without changing its shape; the pictures
    // follow one another and start again after the last.
    void showingThePictures()
    {
        // Worked sizes: the 200 x 100 red picture is doubled to 400 x 200 in the 400 x 400 window
        // and centred, covering rows 100 to 299; the 50 x 100 green one becomes 200 x 400,
        // covering columns 100 to 299.
        SaverFixture fixture;
        const QString folder = fixture.selected();
        QDir().mkpath(folder);
        // Lossless pictures, so the colours on screen can be compared exactly.
        writePicture(folder + QStringLiteral("1.png"), {200, 100}, Qt::red);
        writePicture(folder + QStringLiteral("2.BMP"), {50, 100}, Qt::green);
        // The fields are the folder, an interval of 5000 ms, the picture list and an empty
        // problem.
        SaverWindow window(SaverShow{folder, 5000, saverPictures(folder), {}});
        window.resize(400, 400);
        QCOMPARE(window.currentIndex(), 0);
        // grab() renders the widget without it ever being shown.
        QImage screen = window.grab().toImage();
        QCOMPARE(screen.pixelColor(200, 200), QColor(Qt::red));
        QCOMPARE(screen.pixelColor(200, 50), QColor(Qt::black)); // above the 400 x 200 picture
        QCOMPARE(screen.pixelColor(2, 200).red(), 255);          // it reaches the sides

        window.showNext();
        QCOMPARE(window.currentIndex(), 1);
        screen = window.grab().toImage();
        QCOMPARE(screen.pixelColor(200, 200), QColor(Qt::green));
        QCOMPARE(screen.pixelColor(50, 200), QColor(Qt::black)); // beside the 200 x 400 picture
        // After the second and last picture the index goes back to 0.
        window.showNext();
        QCOMPARE(window.currentIndex(), 0);
    }

    void inputEndsIt()
    {
        // A window showing only a problem text still reacts to input in the same way.
        SaverWindow window(SaverShow{{}, 1000, {}, QStringLiteral("There are no photos in /nowhere.")});
        window.resize(300, 300);
        // The window is shown and events are processed so that it is on screen before any input is
        // sent to it.
        window.show();
        QCoreApplication::processEvents();
        QSignalSpy ended(&window, &SaverWindow::inputSeen);
        // The first move only sets a starting point; a move of 4 by 3 pixels from it does not
        // count, while a move of 60 pixels does.
        moveMouse(window, QPoint(100, 100));
        moveMouse(window, QPoint(104, 103)); // jitter
        QCOMPARE(ended.count(), 0);
        moveMouse(window, QPoint(160, 100));
        QCOMPARE(ended.count(), 1);
        // Even a lone modifier key counts as input.
        QTest::keyClick(&window, Qt::Key_Shift);
        QCOMPARE(ended.count(), 2);
        QTest::mouseClick(&window, Qt::LeftButton);
        QCOMPARE(ended.count(), 3);

        // Inside another program's window, that program decides.
        window.setEmbedded(true);
        QTest::keyClick(&window, Qt::Key_A);
        QCOMPARE(ended.count(), 3);
    }
};

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(TestSaverProgram)
#include "tst_saverprogram.moc"
