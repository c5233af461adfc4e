#include "app/appcontext.h"
#include "app/appshell.h"
#include "app/ui/form1.h"
#include "contentfixture.h"
#include "fakeplatform.h"

#include "platform/controls/panel3d.h"
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace quelvarium;

namespace {

// One run of the program on a fixture tree with a scripted platform.
struct Run
{
    ContentFixture content;
    FakePlatform platform;
    AppContext context;
    std::unique_ptr<AppShell> shell;

    Run() { platform.system.setScreenSize(QSize(1600, 1000)); }

    bool start(const QStringList &arguments = {QStringLiteral("quelvarium")})
    {
        shell = std::make_unique<AppShell>(platform.services(), context);
        return shell->start({content.root(), content.userFolder(), arguments});
    }
    QString setting(const QString &key) const
    {
        return platform.settings.read(QStringLiteral("The Quelvarium 2014"), QStringLiteral("Settings"), key,
                                      QStringLiteral("absent"));
    }
    void saveSetting(const QString &key, const QString &value)
    {
        platform.settings.write(QStringLiteral("The Quelvarium 2014"), QStringLiteral("Settings"), key,
                                value);
    }
    bool settingsWritten() const
    {
        return !QDir(platform.settings.folder()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty() ||
               !QDir(platform.settings.folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty();
    }
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void firstYearOnShow();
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
    void returnToMainWindow();
    void slideShowHandBack();
};

void TestStartup::firstYearOnShow()
{
    Run run;
    QVERIFY(run.start());
    Form1 *form = run.shell->mainWindow();
    QVERIFY(form->isVisible());
    QCOMPARE(form->windowTitle(), QStringLiteral("The Quelvarium  2014"));
    QCOMPARE(form->titlePanel()->caption(), QStringLiteral("1953"));
    QCOMPARE(form->counterPanel()->caption(), QStringLiteral("1 of 03"));
    QVERIFY(form->titlePanel()->isVisible());
    QVERIFY(form->advanceButton()->isVisible());
    // A 640 x 400 photo centred in the 1200 x 730 area at 8, 26.
    QCOMPARE(form->photo()->geometry(), QRect(288, 191, 640, 400));
    QCOMPARE(run.context.catalog.browser.CurrentYearButton, 1);
    QCOMPARE(form->yearButton(1)->height(), 30); // marked
    QVERIFY(!run.context.LowResMode);
    QCOMPARE(run.context.catalog.paths.ProgramFolder, run.content.root());
    QCOMPARE(run.context.catalog.paths.ContentRoot, run.content.root());
    QCOMPARE(run.context.catalog.paths.DiscRoot, run.content.root());
    QCOMPARE(run.platform.messages.count(), 0);
    QVERIFY(!run.context.catalog.browser.MaintenanceMode);
    QVERIFY(!form->killPhotoButton(0)->isVisible());
}

void TestStartup::secondInstanceNoEndsAtOnce()
{
    Run run;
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
    Form1 *form = run.shell->mainWindow();
    QCOMPARE(run.context.catalog.browser.MaintenanceMode, maintenance);
    QCOMPARE(form->killPhotoButton(0)->isVisible(), maintenance);
    QCOMPARE(form->killPhotoButton(1)->isVisible(), maintenance);
    QCOMPARE(form->killPhotoButton(0)->text(), QStringLiteral("Kill photo && Reload"));
    if (maintenance) // the maintenance buttons must be inside the window to be pressed
        QVERIFY(form->rect().contains(form->killPhotoButton(1)->geometry()));
}

void TestStartup::bookletYearLists()
{
    Run run;
    QVERIFY(run.start());
    QCOMPARE(run.context.BookletFromYears.size(), 62);
    QCOMPARE(run.context.BookletFromYears.first(), QStringLiteral("1953"));
    QCOMPARE(run.context.BookletFromYears.last(), run.context.manifest.booklet.caption);
    QCOMPARE(run.context.BookletToYears, run.context.BookletFromYears);
}

void TestStartup::firstRunAtOrigin()
{
    Run run;
    QVERIFY(run.start());
    QCOMPARE(run.shell->mainWindow()->frameGeometry().topLeft(), QPoint(0, 0));
}

void TestStartup::savedPositionRestored()
{
    Run run;
    run.saveSetting(QStringLiteral("MainLeft"), QStringLiteral("1500"));
    run.saveSetting(QStringLiteral("MainTop"), QStringLiteral("750"));
    QVERIFY(run.start());
    QCOMPARE(run.shell->mainWindow()->frameGeometry().topLeft(), QPoint(100, 50));
}

void TestStartup::offScreenPositionPulledBack()
{
    Run run;
    run.saveSetting(QStringLiteral("MainLeft"), QStringLiteral("-480000"));
    run.saveSetting(QStringLiteral("MainTop"), QStringLiteral("-480000"));
    QVERIFY(run.start());
    Form1 *form = run.shell->mainWindow();
    QVERIFY(form->screen()->geometry().intersects(form->frameGeometry()));
}

void TestStartup::closingSavesOuterGeometry()
{
    Run run;
    run.saveSetting(QStringLiteral("MainLeft"), QStringLiteral("300"));
    QVERIFY(run.start());
    Form1 *form = run.shell->mainWindow();
    QSignalSpy finished(run.shell.get(), &AppShell::finished);
    form->close();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(run.platform.audio.commands(), QStringList{QStringLiteral("close")});
    const QRect outer = form->frameGeometry();
    QCOMPARE(run.setting(QStringLiteral("MainLeft")), QString::number(outer.x() * 15));
    QCOMPARE(run.setting(QStringLiteral("MainTop")), QString::number(outer.y() * 15));
    QCOMPARE(run.setting(QStringLiteral("MainWidth")), QString::number(outer.width() * 15));
    QCOMPARE(run.setting(QStringLiteral("MainHeight")), QString::number(outer.height() * 15));
    QCOMPARE(run.setting(QStringLiteral("MainLeft")), QStringLiteral("300"));
    QCOMPARE(run.setting(QStringLiteral("MainWidth")), QStringLiteral("18480"));
}

void TestStartup::minimisedClosingSavesNothing()
{
    Run run;
    run.saveSetting(QStringLiteral("MainLeft"), QStringLiteral("300"));
    QVERIFY(run.start());
    Form1 *form = run.shell->mainWindow();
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
    Form1 *form = run.shell->mainWindow();
    QCOMPARE(form->exitButton()->text(), QStringLiteral("Exit"));
    QSignalSpy finished(run.shell.get(), &AppShell::finished);
    form->exitButton()->click();
    QCOMPARE(finished.count(), 1);
    QVERIFY(!form->isVisible());
    QCOMPARE(run.setting(QStringLiteral("MainHeight")), QStringLiteral("13125"));
}

void TestStartup::showFileNames()
{
    Run run;
    QVERIFY(run.start());
    Form1 *form = run.shell->mainWindow();
    QVERIFY(form->showFileNamesAction()->isEnabled());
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
    run.platform.system.setScreenSize(QSize(1024, 800));
    run.saveSetting(QStringLiteral("MainLeft"), QStringLiteral("150"));
    run.saveSetting(QStringLiteral("MainTop"), QStringLiteral("3000"));
    QVERIFY(run.start());
    QVERIFY(run.context.LowResMode);
    // The left edge is the saved one; the top is 0 whatever was saved.
    QCOMPARE(run.shell->mainWindow()->frameGeometry().topLeft(), QPoint(10, 0));
}

void TestStartup::returnToMainWindow()
{
    Run run;
    QVERIFY(run.start());
    Form1 *form = run.shell->mainWindow();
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
    Form1 *form = run.shell->mainWindow();
    emit form->deactivated(); // no slide show open: nothing happens
    QVERIFY(form->photo()->isVisible());
    run.context.catalog.browser.SlideShowOpen = true;
    form->setPhotoVisible(false);
    emit form->deactivated();
    QVERIFY(form->photo()->isVisible());
    QVERIFY(!run.context.catalog.browser.SlideShowOpen);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
