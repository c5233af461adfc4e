/*
 * Starts the whole program through AppShell on a fixture content tree with a scripted platform,
 * using a fresh Run for each test or data row. Each test then checks the resulting AppContext, the
 * main window's widgets and what the platform recorded: messages asked, settings written, audio
 * commands and whether the process was ended. Window positions are stored in settings as pixel
 * values times 15, so the position tests divide saved numbers by 15 to get pixels. Modal windows
 * are read and closed from a zero-delay timer that fires inside their own event loop, so the call
 * that opens them returns only after they close.
 */
#include "app/appcontext.h"
#include "app/contentreadahead.h"
#include "app/ui/appshell.h"
#include "app/ui/mainwindow.h"
#include "app/ui/resolutionwindow.h"
#include "catalog/folderlisting.h"
#include "content/manifestreader.h"
#include "fakeplatform.h"
#include "library/ui/mainmenus.h"
#include "shellrun.h"
#include "views/controls/picturebox.h"

#include "platform/controls/panel3d.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace quelvarium;

namespace {

// One run of the program on a fixture tree with a scripted platform.
struct Run : ShellRun
{
    // Reads one key from the program's Settings section. "absent" is the default, so a test can
    // tell a key that was never written from one written with an empty value.
    QString setting(const QString &key) const
    {
        return platform.settings.read(QStringLiteral("The Quelvarium 2014"), QStringLiteral("Settings"), key,
                                      QStringLiteral("absent"));
    }
    // Called before start, so start reads the key as if an earlier run had saved it.
    void saveSetting(const QString &key, const QString &value)
    {
        platform.settings.write(QStringLiteral("The Quelvarium 2014"), QStringLiteral("Settings"), key,
                                value);
    }
    // True once anything, file or folder, exists in the settings folder. A run that ends before
    // its window must leave the folder empty.
    bool settingsWritten() const
    {
        return !QDir(platform.settings.folder()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty() ||
               !QDir(platform.settings.folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty();
    }
};

// Makes the parent folders, then saves a solid-colour JPEG of the given size. Only the picture's
// pixel size matters to the layout tests that use it.
void writePicture(const QString &path, QSize size)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 40));
    QVERIFY(image.save(path, "JPEG"));
}

} // namespace

// Each slot builds its own Run, so no files, settings or queued answers carry from one test to the
// next.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void firstYearOnShow();
    void contentReadAhead();
    void secondInstanceNoEndsAtOnce();
    void secondInstanceYesRuns();
    void catalogueCancelEndsBeforeTheWindow();
    void maintenanceMode_data();
    void maintenanceMode();
    void bookletYearLists();
    void firstRunAtOrigin();
    void savedPositionRestored();
    void offScreenPositionPulledBack();
    void closingSavesOuterGeometry();
    void minimisedClosingSavesNothing();
    void exitButtonRunsTheClosingStep();
    void showFileNames();
    void lowScreenDecidedOnceAtTheTop();
    void reducedLayout();
    void normalLayoutOnATallScreen();
    void resolutionWindowFromHelpMenu();
    void returnToMainWindow();
    void slideShowHandBack();
};

void TestStartup::firstYearOnShow()
{
    Run run;
    QVERIFY(run.start());
    MainWindow *form = run.shell->mainWindow();
    QVERIFY(form->isVisible());
    QCOMPARE(form->windowTitle(), QStringLiteral("The Quelvarium  2014"));
    QCOMPARE(form->titlePanel()->caption(), QStringLiteral("1953"));
    QCOMPARE(form->counterPanel()->caption(), QStringLiteral("1 of 03"));
    QVERIFY(form->titlePanel()->isVisible());
    QVERIFY(form->advanceButton()->isVisible());
    // A 640 x 400 photo centred in the 1200 x 730 area at 8, 26.
    QCOMPARE(form->photo()->geometry(), QRect(288, 191, 640, 400));
    // Year buttons count from 1, and button 1 is the year shown in the title, 1953.
    QCOMPARE(run.context.catalog.browser.CurrentYearButton, 1);
    QCOMPARE(form->yearButton(1)->height(), 30); // marked
    QVERIFY(!run.context.LowResMode);
    QCOMPARE(run.context.catalog.paths.ProgramFolder, run.content.root());
    QCOMPARE(run.context.catalog.paths.ContentRoot, run.content.root());
    QCOMPARE(run.context.catalog.paths.DiscRoot, run.content.root());
    QCOMPARE(run.platform.messages.count(), 0);
    QVERIFY(!run.context.catalog.browser.MaintenanceMode);
    // Outside maintenance mode the kill-photo buttons stay hidden.
    QVERIFY(!form->killPhotoButton(0)->isVisible());
}

// What main reads ahead (the manifest, the photo folder's listing) is what the start takes when it is the
// file or folder the start reads; read ahead from elsewhere (a guess gone wrong), it is left alone and the
// start reads its own.
void TestStartup::contentReadAhead()
{
    // When samePlace is true, the read-ahead covers the very manifest and photo folder the start
    // uses. When it is false, it covers a sibling folder, so the start must ignore it and read the
    // real files itself. Both cases must end with the same manifest caption and photo count.
    for (const bool samePlace : {true, false}) {
        Run run;
        const QString manifest = run.content.root() + QStringLiteral("/manifest.json");
        const QString photos = run.content.root() + QStringLiteral("/quelvanes");
        const QString other = run.content.root() + QStringLiteral("/other");
        ContentReadAhead ahead(samePlace ? manifest : other + QStringLiteral("/manifest.json"),
                               samePlace ? photos : other);
        // The shell is built here rather than through Run::start, so the read-ahead object can be
        // passed in the start parameters.
        run.shell = std::make_unique<AppShell>(run.platform.services(), run.context);
        QVERIFY(run.shell->start(
            {run.content.root(), run.content.userFolder(), {QStringLiteral("quelvarium")}, {}, &ahead}));
        QCOMPARE(run.context.manifest.booklet.caption,
                 ManifestReader::fromFile(manifest).manifest.booklet.caption);
        QVERIFY(!run.context.manifest.booklet.caption.isEmpty());
        // In either case the catalogue's photo count must equal a fresh listing of the real photo
        // folder.
        QCOMPARE(run.context.catalog.catalog.PhotoCount(), int(listFiles(photos).names.size()));
        QCOMPARE(run.shell->mainWindow()->counterPanel()->caption(), QStringLiteral("1 of 03"));
        // Taken once by the start, or never what the start read.
        QVERIFY(!ahead.takeManifest(manifest));
        QVERIFY(!ahead.takeListing(photos));
        QCOMPARE(run.platform.messages.count(), 0);
    }
}

void TestStartup::secondInstanceNoEndsAtOnce()
{
    Run run;
    // When another instance is reported, the start asks first. No ends the process before any
    // window or catalogue exists and before any setting is written.
    run.platform.system.setOtherInstanceRunning(true);
    run.platform.messages.answer(MessageAnswer::No);
    QVERIFY(!run.start());
    QCOMPARE(run.platform.messages.count(), 1);
    const MessageRequest &question = run.platform.messages.last();
    QCOMPARE(question.title, QStringLiteral("The Quelvarium"));
    QCOMPARE(question.text,
             QStringLiteral(
                 "The Quelvarium is already running!\r\n\r\nAre you sure you want to run another copy?"));
    QCOMPARE(question.buttons, MessageButtons::YesNo);
    QVERIFY(run.platform.desktop.processEnded());
    QVERIFY(!run.shell->mainWindow());
    QCOMPARE(run.context.catalog.catalog.Photos.size(), 0);
    QVERIFY(!run.settingsWritten());
}

void TestStartup::secondInstanceYesRuns()
{
    Run run;
    run.platform.system.setOtherInstanceRunning(true);
    run.platform.messages.answer(MessageAnswer::Yes);
    QVERIFY(run.start());
    QVERIFY(!run.platform.desktop.processEnded());
    QVERIFY(run.shell->mainWindow()->isVisible());
}

void TestStartup::catalogueCancelEndsBeforeTheWindow()
{
    Run run;
    // A photo folder that can never be listed, even by root: a link to a device.
    const QString photos = run.content.root() + QStringLiteral("/quelvanes");
    QVERIFY(QDir(photos).removeRecursively());
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), photos));
    // The first error is answered Retry, which lists again and fails again. The second is answered
    // Cancel. That gives exactly two messages, with the process ended once and no main window
    // built.
    run.platform.messages.answer({MessageAnswer::Retry, MessageAnswer::Cancel});
    const bool started = run.start();
    QVERIFY(!started);
    QCOMPARE(run.platform.messages.count(), 2);
    QVERIFY(run.platform.messages.last().text.startsWith(QStringLiteral("Error number: ER037\r\n")));
    QCOMPARE(run.platform.messages.last().buttons, MessageButtons::RetryCancel);
    QCOMPARE(run.platform.desktop.endProcessCalls(), 1);
    QVERIFY(!run.shell->mainWindow());
}

void TestStartup::maintenanceMode_data()
{
    // Only the exact argument HWI turns on maintenance mode. The lowercase row shows that the
    // match is case-sensitive.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("maintenance");
    QTest::newRow("HWI") << QStringList{"quelvarium", "HWI"} << true;
    QTest::newRow("none") << QStringList{"quelvarium"} << false;
    QTest::newRow("hwi") << QStringList{"quelvarium", "hwi"} << false;
}

void TestStartup::maintenanceMode()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, maintenance);
    Run run;
    QVERIFY(run.start(arguments));
    MainWindow *form = run.shell->mainWindow();
    QCOMPARE(run.context.catalog.browser.MaintenanceMode, maintenance);
    QCOMPARE(form->killPhotoButton(0)->isVisible(), maintenance);
    QCOMPARE(form->killPhotoButton(1)->isVisible(), maintenance);
    // The caption is checked even while the button is hidden. In a Qt button caption, the doubled
    // ampersand shows one literal & instead of marking a shortcut.
    QCOMPARE(form->killPhotoButton(0)->text(), QStringLiteral("Kill photo && Reload"));
    if (maintenance) // the maintenance buttons must be inside the window to be pressed
        QVERIFY(form->rect().contains(form->killPhotoButton(1)->geometry()));
}

void TestStartup::bookletYearLists()
{
    Run run;
    QVERIFY(run.start());
    // The year lists hold 62 entries, from 1953 to the manifest's booklet caption as the last. The
    // To list is an identical copy of the From list.
    QCOMPARE(run.context.BookletFromYears.size(), 62);
    QCOMPARE(run.context.BookletFromYears.first(), QStringLiteral("1953"));
    QCOMPARE(run.context.BookletFromYears.last(), run.context.manifest.booklet.caption);
    QCOMPARE(run.context.BookletToYears, run.context.BookletFromYears);
}

void TestStartup::firstRunAtOrigin()
{
    Run run;
    QVERIFY(run.start());
    // With no saved position, the window's outer frame sits at the screen origin.
    QCOMPARE(run.shell->mainWindow()->frameGeometry().topLeft(), QPoint(0, 0));
}

void TestStartup::savedPositionRestored()
{
    Run run;
    // Saved values are divided by 15 on start: 1500 / 15 = 100 and 750 / 15 = 50.
    run.saveSetting(QStringLiteral("MainLeft"), QStringLiteral("1500"));
    run.saveSetting(QStringLiteral("MainTop"), QStringLiteral("750"));
    QVERIFY(run.start());
    QCOMPARE(run.shell->mainWindow()->frameGeometry().topLeft(), QPoint(100, 50));
}

void TestStartup::offScreenPositionPulledBack()
{
    Run run;
    // -480000 / 15 = -32000 pixels would put the window far off screen. The start must move it
    // until its frame overlaps the screen. The test checks only the overlap, not the final place.
    run.saveSetting(QStringLiteral("MainLeft"), QStringLiteral("-480000"));
    run.saveSetting(QStringLiteral("MainTop"), QStringLiteral("-480000"));
    QVERIFY(run.start());
    MainWindow *form = run.shell->mainWindow();
    QVERIFY(form->screen()->geometry().intersects(form->frameGeometry()));
}

void TestStartup::closingSavesOuterGeometry()
{
    Run run;
    run.saveSetting(QStringLiteral("MainLeft"), QStringLiteral("300"));
    QVERIFY(run.start());
    MainWindow *form = run.shell->mainWindow();
    // Closing emits finished once, sends a single close command to audio, and saves all four
    // outer-frame values, each times 15.
    QSignalSpy finished(run.shell.get(), &AppShell::finished);
    form->close();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(run.platform.audio.commands(), QStringList{QStringLiteral("close")});
    const QRect outer = form->frameGeometry();
    QCOMPARE(run.setting(QStringLiteral("MainLeft")), QString::number(outer.x() * 15));
    QCOMPARE(run.setting(QStringLiteral("MainTop")), QString::number(outer.y() * 15));
    QCOMPARE(run.setting(QStringLiteral("MainWidth")), QString::number(outer.width() * 15));
    QCOMPARE(run.setting(QStringLiteral("MainHeight")), QString::number(outer.height() * 15));
    // The saved 300 loads as 20 pixels and is written back as 20 * 15 = 300. The width 18480 is
    // 1232 pixels times 15.
    QCOMPARE(run.setting(QStringLiteral("MainLeft")), QStringLiteral("300"));
    QCOMPARE(run.setting(QStringLiteral("MainWidth")), QStringLiteral("18480"));
}

void TestStartup::minimisedClosingSavesNothing()
{
    Run run;
    run.saveSetting(QStringLiteral("MainLeft"), QStringLiteral("300"));
    QVERIFY(run.start());
    MainWindow *form = run.shell->mainWindow();
    // The geometry of a minimised window is not saved. Audio is still closed, but MainLeft keeps
    // its earlier value and MainWidth stays unwritten, so it reads "absent".
    form->setWindowState(Qt::WindowMinimized);
    QVERIFY(form->isMinimized());
    form->close();
    QCOMPARE(run.platform.audio.commands(), QStringList{QStringLiteral("close")});
    QCOMPARE(run.setting(QStringLiteral("MainLeft")), QStringLiteral("300"));
    QCOMPARE(run.setting(QStringLiteral("MainWidth")), QStringLiteral("absent"));
}

void TestStartup::exitButtonRunsTheClosingStep()
{
    Run run;
    QVERIFY(run.start());
    MainWindow *form = run.shell->mainWindow();
    QCOMPARE(form->exitButton()->text(), QStringLiteral("Exit"));
    QSignalSpy finished(run.shell.get(), &AppShell::finished);
    // The Exit button takes the same closing path as closing the window: finished fires, the
    // window hides, and the height is saved as 13125 = 875 * 15.
    form->exitButton()->click();
    QCOMPARE(finished.count(), 1);
    QVERIFY(!form->isVisible());
    QCOMPARE(run.setting(QStringLiteral("MainHeight")), QStringLiteral("13125"));
}

void TestStartup::showFileNames()
{
    Run run;
    QVERIFY(run.start());
    MainWindow *form = run.shell->mainWindow();
    QVERIFY(form->showFileNamesAction()->isEnabled());
    // Triggering the action shows the file name box with the current photo's name, puts the full
    // path in its tooltip, and changes the caption to Hide. A left click on the box hides it
    // again, restores the Show caption and clears ShowFileNames.
    form->showFileNamesAction()->trigger();
    QVERIFY(form->fileNameBox()->isVisible());
    QCOMPARE(form->fileNameBox()->text(), QStringLiteral("53001.JPG"));
    QCOMPARE(form->fileNameBox()->toolTip(), run.content.root() + QStringLiteral("/quelvanes/53001.JPG"));
    QCOMPARE(form->showFileNamesAction()->text(), QStringLiteral("Hide File &Names"));
    QTest::mouseClick(form->fileNameBox(), Qt::LeftButton);
    QVERIFY(!form->fileNameBox()->isVisible());
    QCOMPARE(form->showFileNamesAction()->text(), QStringLiteral("Show File &Names"));
    QVERIFY(!run.context.catalog.browser.ShowFileNames);
}

void TestStartup::lowScreenDecidedOnceAtTheTop()
{
    Run run;
    // An 800-pixel-high screen switches to the low-resolution layout. The left edge keeps the
    // saved 150 / 15 = 10, while the saved top, 3000 / 15 = 200, is replaced by 0.
    run.platform.system.setScreenSize(QSize(1024, 800));
    run.saveSetting(QStringLiteral("MainLeft"), QStringLiteral("150"));
    run.saveSetting(QStringLiteral("MainTop"), QStringLiteral("3000"));
    QVERIFY(run.start());
    QVERIFY(run.context.LowResMode);
    // The left edge is the saved one; the top is 0 whatever was saved.
    QCOMPARE(run.shell->mainWindow()->frameGeometry().topLeft(), QPoint(10, 0));
    QCOMPARE(run.shell->mainWindow()->outerSize(), QSize(1273, 747));
}

void TestStartup::reducedLayout()
{
    Run run;
    // The emblem and script pictures are written first: the reduced layout shows the emblem, and
    // the Script view shows the script picture, whose size sets its box.
    run.platform.system.setScreenSize(QSize(1024, 768));
    writePicture(run.content.root() + QStringLiteral("/graphics/Low_Res_Emblem.jpg"), QSize(105, 73));
    writePicture(run.content.root() + QStringLiteral("/scripts/scri53.jpg"), QSize(300, 60));
    QVERIFY(run.start());
    MainWindow *form = run.shell->mainWindow();

    QVERIFY(form->lowResEmblem()->isVisible());
    QCOMPARE(form->lowResEmblem()->geometry(), QRect(23, 244, 105, 73));
    QCOMPARE(form->barButton(0)->geometry(), QRect(8, 12, 137, 23));
    QCOMPARE(form->barButton(10)->geometry(), QRect(8, 150, 137, 23));
    QCOMPARE(form->barButton(10)->text(), QStringLiteral("Orlemby Software"));
    // Button 8 sits below button 10, so the bar buttons are not stacked in index order. Button 9
    // keeps a position at 248 but is hidden.
    QCOMPARE(form->barButton(8)->geometry(), QRect(8, 215, 137, 23));
    QCOMPARE(form->barButton(9)->y(), 248);
    QVERIFY(form->barButton(9)->isHidden());
    QCOMPARE(form->viewButton(ViewButton::Desc)->geometry(), QRect(8, 322, 137, 21));
    QCOMPARE(form->viewButton(ViewButton::Nostalgia)->geometry(), QRect(8, 532, 137, 21));
    QCOMPARE(form->fileNameBox()->y(), 558);
    QCOMPARE(form->titlePanel()->pos(), QPoint(16, 581));
    QCOMPARE(form->advanceButton()->y(), 604);
    // The title and the steps stay in the column, off the photo.
    for (QWidget *control :
         {static_cast<QWidget *>(form->titlePanel()), static_cast<QWidget *>(form->advanceButton()),
          static_cast<QWidget *>(form->stepButton(0)), static_cast<QWidget *>(form->stepButton(1)),
          static_cast<QWidget *>(form->counterPanel())}) {
        // 148 is the photo's left edge, so every control must end left of it. The two step buttons
        // and the counter share the row at y 627.
        QVERIFY(control->geometry().right() < 148);
        QVERIFY(control->y() == 627 || control == form->titlePanel() || control == form->advanceButton());
    }
    const YearButtonLayout rows = form->yearButtonLayout();
    // The year buttons form two rows 22 pixels high. Index 1 starts the first row at y 664 and
    // index 32 starts the second at y 686, so the first row holds 31 buttons. It ends at 1248, the
    // photo's right edge (148 + 1100).
    QCOMPARE(rows.buttons[1], QRect(8, 664, 100, 22));
    QCOMPARE(rows.buttons[32], QRect(8, 686, 100, 22));
    QCOMPARE(rows.buttons[31].right() + 1, 1248);
    // The Exit button starts at the right edge of year button 61 on the second row.
    QCOMPARE(form->exitButton()->geometry(), QRect(rows.buttons[61].right(), 686, 39, 22));

    // The 640 x 400 photo is stretched to the fixed box, on every step.
    QCOMPARE(form->photo()->geometry(), QRect(148, 4, 1100, 654));
    // With scaled contents, the 640 x 400 image is stretched to 1100 x 654 instead of centred.
    // Stepping to photo 2 must keep the same box.
    QVERIFY(form->photo()->hasScaledContents());
    form->stepButton(0)->click();
    QCOMPARE(form->counterPanel()->caption(), QStringLiteral("2 of 03"));
    QCOMPARE(form->photo()->geometry(), QRect(148, 4, 1100, 654));

    // The script goes beside the column, just under the photo's top edge.
    form->viewButton(ViewButton::Script)->click();
    // The script picture is the first visible PictureBox after the Script view opens. Its box is
    // the picture's own 300 x 60, placed at 137 + 16 = 153 from the left and 4 + 2 = 6 down.
    const QList<PictureBox *> boxes = form->findChildren<PictureBox *>();
    const auto shown =
        std::find_if(boxes.begin(), boxes.end(), [](PictureBox *box) { return box->isVisible(); });
    QVERIFY(shown != boxes.end());
    QCOMPARE((*shown)->geometry(), QRect(137 + 16, 4 + 2, 300, 60));
}

void TestStartup::normalLayoutOnATallScreen()
{
    Run run;
    // A 1024-pixel-high screen keeps the normal layout even though the emblem file exists. The
    // emblem stays hidden and the photo is not stretched.
    run.platform.system.setScreenSize(QSize(1280, 1024));
    writePicture(run.content.root() + QStringLiteral("/graphics/Low_Res_Emblem.jpg"), QSize(105, 73));
    QVERIFY(run.start());
    MainWindow *form = run.shell->mainWindow();
    QVERIFY(!run.context.LowResMode);
    QVERIFY(!form->lowResEmblem()->isVisible());
    QCOMPARE(form->outerSize(), QSize(1232, 875));
    QCOMPARE(form->barButton(0)->geometry().topLeft(), QPoint(8, 1));
    QCOMPARE(form->barButton(10)->text(), QStringLiteral("Orlemby Software Website"));
    QCOMPARE(form->viewButton(ViewButton::Desc)->geometry().topLeft(), QPoint(8, 760));
    QCOMPARE(form->yearButtonLayout().buttons[1], QRect(8, 781, 59, 22));
    QVERIFY(!form->photo()->hasScaledContents());
}

void TestStartup::resolutionWindowFromHelpMenu()
{
    Run run;
    run.platform.system.setScreenSize(QSize(1366, 768));
    QVERIFY(run.start());
    QAction *command = run.shell->menus()->action(QStringLiteral("mnuResolution"));
    QVERIFY(command);
    QVERIFY(command->isEnabled());
    QString system;
    QString resolution;
    // The window is modal: read it and close it from inside its own event loop.
    QTimer::singleShot(0, [&] {
        // The timer fires inside the modal loop started by trigger, so the active modal widget is
        // the resolution window.
        auto *window = qobject_cast<ResolutionWindow *>(QApplication::activeModalWidget());
        QVERIFY(window);
        system = window->systemLabel()->text();
        resolution = window->resolutionLabel()->text();
        window->closeButton()->click();
    });
    command->trigger();
    QCOMPARE(system, QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
    // The resolution label shows the screen size set above, written with spaces around the x.
    QCOMPARE(resolution, QStringLiteral("1366 x 768"));
    QVERIFY(!QApplication::activeModalWidget());
    // Once the window closes, focus goes back to year button 1.
    QCOMPARE(run.shell->mainWindow()->focusWidget(), run.shell->mainWindow()->yearButton(1));
}

void TestStartup::returnToMainWindow()
{
    Run run;
    QVERIFY(run.start());
    MainWindow *form = run.shell->mainWindow();
    // A CurrentYearButton of 0 is replaced by 1 before focusing. A valid one, such as 40, is kept
    // and its button focused.
    run.context.catalog.browser.CurrentYearButton = 0;
    run.shell->ReturnToMainWindow();
    QCOMPARE(run.context.catalog.browser.CurrentYearButton, 1);
    QCOMPARE(form->focusWidget(), form->yearButton(1));
    run.context.catalog.browser.CurrentYearButton = 40;
    run.shell->ReturnToMainWindow();
    QCOMPARE(form->focusWidget(), form->yearButton(40));
}

void TestStartup::slideShowHandBack()
{
    Run run;
    QVERIFY(run.start());
    MainWindow *form = run.shell->mainWindow();
    emit form->deactivated(); // no slide show open: nothing happens
    QVERIFY(form->photo()->isVisible());
    // With a slide show flagged open and the photo hidden, deactivation shows the photo again and
    // clears the flag.
    run.context.catalog.browser.SlideShowOpen = true;
    form->setShown(MainControl::Photo, false);
    emit form->deactivated();
    QVERIFY(form->photo()->isVisible());
    QVERIFY(!run.context.catalog.browser.SlideShowOpen);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
