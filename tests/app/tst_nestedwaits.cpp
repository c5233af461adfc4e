#include "app/appcontext.h"
#include "app/ui/appshell.h"
#include "app/ui/mainwindow.h"
#include "catalog/photocopyrecord.h"
#include "fakeplatform.h"
#include "harddrive/copymessages.h"
#include "harddrive/ui/copypanel.h"
#include "harddrive/ui/harddrivecopy.h"
#include "library/ui/mainmenus.h"
#include "platform/controls/colorbutton.h"
#include "screensaver/saverinstallrules.h"
#include "screensaver/saversettings.h"
#include "screensaver/ui/phototools.h"
#include "screensaver/ui/phototoolswindow.h"
#include "screensaver/ui/saverinstaller.h"
#include "screensaver/ui/saverinstallwindow.h"
#include "shellrun.h"
#include "slideshow/ui/slideshowwindow.h"
#include "views/controls/textdocumentwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace quelvarium;

namespace {

// The program on a fixture tree, started again on the same folders when a test asks.
// Every start begins from a fresh state, as a new process would.
struct Run : ShellRun
{
    bool start()
    {
        stop();
        return ShellRun::start();
    }
    const ContentPaths &paths() const { return context.catalog.paths; }
    void command(const char *name) const { shell->menus()->action(QLatin1String(name))->trigger(); }
    CopyPanel *copyPanel() const { return shell->hardDriveCopy()->panel(); }

    // The main window still browses: the next year shows its first photo.
    void verifyBrowsing() const
    {
        QVERIFY(form().isVisible());
        QVERIFY(form().isEnabled());
        form().yearButton(2)->click();
        QCOMPARE(context.catalog.browser.Title, QStringLiteral("1954"));
        QVERIFY(context.catalog.browser.CurrentPhotoPath.endsWith(QStringLiteral("54001.JPG")));
    }
};

// A click as the window system delivers it, to the button's window: Qt's modality holds it back where a
// modal window blocks, unlike a click sent straight to the widget.
void clickThroughWindowSystem(QWidget *button)
{
    QWidget *window = button->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      button->mapTo(window, button->rect().center()));
}

// The document windows on screen.
QList<TextDocumentWindow *> shownDocumentWindows()
{
    QList<TextDocumentWindow *> shown;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *form = qobject_cast<TextDocumentWindow *>(window); form && form->isVisible())
            shown << form;
    }
    return shown;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Windows that are closed by another window's command while one of their own functions waits in a
// nested event loop: the program goes on, and the cut-short work leaves no half-done state behind.
class TestNestedWaits : public QObject
{
    Q_OBJECT

private slots:
    void installationWindowClosedByTheSlideShowWhileTheCopyWaits_data();
    void installationWindowClosedByTheSlideShowWhileTheCopyWaits();
    void photoToolsWindowClosedInTheMiddleOfItsCopy_data();
    void photoToolsWindowClosedInTheMiddleOfItsCopy();
    void incompletePhotoCopyNeverHidesThePhotos();
    void resolutionWindowKeepsTheMainWindowOut();
    void descriptionOverTheInstallationHelpKeepsTheMainWindowOut();
};

void TestNestedWaits::installationWindowClosedByTheSlideShowWhileTheCopyWaits_data()
{
    QTest::addColumn<bool>("copy");
    QTest::newRow("Cancel on the panel") << false;
    QTest::newRow("Copy on the panel") << true;
}

// File, "Install Screen saver", Install, Yes to copying; while the copy panel waits the slide show opens
// (closing the installation window) and is left; then the panel is answered.
void TestNestedWaits::installationWindowClosedByTheSlideShowWhileTheCopyWaits()
{
    QFETCH(bool, copy);
    Run run;
    QVERIFY(run.start());
    run.command("mnuSSaver");
    SaverInstallWindow *installer = run.shell->saverInstaller()->window();
    QVERIFY(installer);
    run.platform.messages.answer(MessageAnswer::Yes);
    if (copy)
        run.platform.messages.answer(MessageAnswer::Ok); // "Photos successfully copied!"

    bool panelWaited = false;
    bool showOpened = false;
    QTimer::singleShot(0, [&] {
        panelWaited = run.copyPanel()->isVisible();
        QTimer::singleShot(0, [&] {
            auto *show = qobject_cast<SlideShowWindow *>(QApplication::activeModalWidget());
            showOpened = show != nullptr;
            if (show)
                static_cast<QAbstractButton *>(show->control(SlideControl::ExitSlideShow))->click();
        });
        run.form().barButton(7)->click();
        // Back in the panel's wait, with the installation window closed by the show.
        QTimer::singleShot(0, [&run, copy] {
            CopyPanel *panel = run.copyPanel();
            (copy ? panel->copyButton() : panel->cancelButton())->click();
        });
    });
    installer->installButton()->click();

    QVERIFY(panelWaited);
    QVERIFY(showOpened);
    QVERIFY(!run.shell->saverInstaller()->window());
    QVERIFY(!run.copyPanel()->isVisible());
    QCOMPARE(run.platform.messages.unusedAnswers(), 0);
    // The installation went with its window: nothing was installed.
    QVERIFY(SaverSettings(run.platform.settings).folder().isEmpty());
    QCOMPARE(run.paths().ContentRoot, copy ? run.paths().UserFolder : run.paths().ProgramFolder);
    run.verifyBrowsing();
}

void TestNestedWaits::photoToolsWindowClosedInTheMiddleOfItsCopy_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("closer");
    for (const char *command : {"add", "disk"})
        for (const char *closer : {"Exit", "close box", "bar button"})
            QTest::newRow(
                qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(command), QLatin1String(closer))))
                << QString::fromLatin1(command) << QString::fromLatin1(closer);
}

// "Add this photo" and "Copy this photo to disk" repaint the window between the chunks of their copy; a
// close arriving there stops the copy and leaves the older target whole.
void TestNestedWaits::photoToolsWindowClosedInTheMiddleOfItsCopy()
{
    QFETCH(QString, command);
    QFETCH(QString, closer);
    Run run;
    QVERIFY(run.start());
    const QString &photo = run.context.catalog.browser.CurrentPhotoPath;
    QVERIFY2(QFileInfo(run.context.files.resolve(QStringLiteral("/"), photo)).size() > 3000,
             "the photo is to take several chunks");
    // "Add" is offered only for a photo not yet in the selected-photos folder; the copy to disk may replace
    // a file.
    const bool add = command == QLatin1String("add");
    const QString target = add ? run.paths().UserFolder + QStringLiteral("/ssbrints/53001.JPG")
                               : run.content.root() + QStringLiteral("/out/copy.jpg");
    if (!add) {
        writeFile(target, "the older file");
        run.platform.dialogs.answerSave(target);
        run.platform.messages.answer(MessageAnswer::Ok); // not copied
    }

    run.shell->photoTools()->open();
    PhotoToolsWindow *tools = run.shell->photoTools()->window();
    QVERIFY(tools);
    // Fired by the first repaint of the copy.
    QTimer::singleShot(0, [&run, tools, closer] {
        if (closer == QLatin1String("Exit"))
            tools->exitButton()->click();
        else if (closer == QLatin1String("close box"))
            tools->close();
        else
            run.form().barButton(10)->click();
    });
    QAbstractButton *button = add ? tools->addButton() : tools->diskButton();
    QVERIFY(button->isEnabled());
    button->click();

    QVERIFY(!run.shell->photoTools()->isOpen());
    const QStringList left = QDir(QFileInfo(target).path()).entryList(QDir::Files | QDir::Hidden);
    if (add) {
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
    } else {
        QCOMPARE(readFile(target), QByteArray("the older file"));
        QCOMPARE(left, QStringList{QFileInfo(target).fileName()});
    }
    // Given up with its window, not failed: no error. The copy to disk says that it wrote nothing, so that
    // nobody takes the older file for the photo; "Add" is offered again when the window next opens.
    QCOMPARE(run.platform.messages.count(), add ? 0 : 1);
    if (!add) {
        const QString said = run.platform.messages.last().text;
        QVERIFY2(said.contains(QStringLiteral("not copied")) && said.contains(target), qPrintable(said));
    }
    QCOMPARE(run.context.catalog.browser.PendingErrorCode, QStringLiteral(" "));
    run.verifyBrowsing();
}

// A copy with a file that could not be copied leaves the photos where they were, now and at the next
// start, and the copy is offered again; a whole copy takes over, and a later broken one hands back.
void TestNestedWaits::incompletePhotoCopyNeverHidesThePhotos()
{
    Run run;
    QVERIFY(run.start());
    const QString copied = run.content.userFolder() + QStringLiteral("/quelvanes/");
    // A folder where one photo is to go: that file cannot be written.
    QVERIFY(QDir().mkpath(copied + QStringLiteral("53002.jpg/inside")));
    run.command("mnuCopyPhotos");
    run.platform.messages.answer({MessageAnswer::Ok, MessageAnswer::Ok});
    run.copyPanel()->copyButton()->click();
    // The leftover folder of no completed copy is no reason to ask "copy them again?".
    QCOMPARE(run.platform.messages.count(), 2);
    QCOMPARE(run.platform.messages.last().text, photoCopyIncompleteMessage());
    QVERIFY(QFileInfo::exists(copied + QStringLiteral("53001.jpg")));
    QCOMPARE(run.paths().ContentRoot, run.paths().ProgramFolder);
    QCOMPARE(run.context.catalog.catalog.PhotoCount(), 4);
    run.verifyBrowsing();

    // The next start reads the content's photos, and the installation offers the copy again.
    QVERIFY(run.start());
    QCOMPARE(run.paths().ContentRoot, run.paths().ProgramFolder);
    QCOMPARE(run.context.catalog.catalog.PhotoCount(), 4);
    run.command("mnuSSaver");
    run.platform.messages.answer({MessageAnswer::No, MessageAnswer::Ok});
    run.shell->saverInstaller()->window()->installButton()->click();
    QCOMPARE(run.platform.messages.shown().at(2).text, copyBeforeInstallQuestion());

    // Copied whole: the hard drive takes over, now and at the next start.
    QVERIFY(QDir(copied + QStringLiteral("53002.jpg")).removeRecursively());
    run.command("mnuCopyPhotos");
    run.platform.messages.answer(MessageAnswer::Ok);
    run.copyPanel()->copyButton()->click();
    QCOMPARE(run.platform.messages.last().text, QStringLiteral("Photos successfully copied!\r\n"));
    QCOMPARE(run.paths().ContentRoot, run.paths().UserFolder);
    QVERIFY(run.start());
    QCOMPARE(run.paths().ContentRoot, run.paths().UserFolder);
    QCOMPARE(run.context.catalog.catalog.PhotoCount(), 4);
    QVERIFY(run.context.catalog.catalog.Photos.first().startsWith(run.paths().UserFolder));

    // Copied again over it, and broken on the way: the earlier whole copy is no longer taken for one.
    QVERIFY(QFile::remove(copied + QStringLiteral("54001.jpg")));
    QVERIFY(QDir().mkpath(copied + QStringLiteral("54001.jpg/inside")));
    run.command("mnuCopyPhotos");
    run.platform.messages.answer({MessageAnswer::Ok, MessageAnswer::Ok, MessageAnswer::Ok});
    run.copyPanel()->copyButton()->click();
    QCOMPARE(run.platform.messages.last().text, photoCopyIncompleteMessage());
    QCOMPARE(run.paths().ContentRoot, run.paths().ProgramFolder);
    QVERIFY(!QFileInfo::exists(photoCopyMarkerPath(run.paths())));
    QVERIFY(run.start());
    QCOMPARE(run.paths().ContentRoot, run.paths().ProgramFolder);
}

QTEST_MAIN(TestNestedWaits)
// The resolution window waits in its own loop over the main window, which must not close under it: the
// window is modal, so the main window's Exit, clicked meanwhile, does not get through.
void TestNestedWaits::resolutionWindowKeepsTheMainWindowOut()
{
    Run run;
    QVERIFY(run.start());
    int finished = 0;
    QObject::connect(run.shell.get(), &AppShell::finished, [&finished] { ++finished; });
    bool waited = false;
    bool stayed = false;
    QTimer::singleShot(0, [&] {
        QWidget *window = QApplication::activeModalWidget();
        waited = window != nullptr;
        clickThroughWindowSystem(run.form().exitButton());
        stayed = run.form().isVisible() && finished == 0;
        if (window)
            window->close();
    });
    run.command("mnuResolution");

    QVERIFY(waited);
    QVERIFY(stayed);
    QCOMPARE(finished, 0);
    // The same kind of click reaches the main window once the resolution window has gone.
    QVERIFY(run.form().isEnabled());
    clickThroughWindowSystem(run.form().yearButton(2));
    QCOMPARE(run.context.catalog.browser.Title, QStringLiteral("1954"));
}

#include "tst_nestedwaits.moc"

// File, "Install Screen saver", Help, then the year's Description, then Exit. The help stays open beside the
// main window; the description opened meanwhile waits in its own loop all the same modal, so the main
// window's Exit and a second Description press are held back until it closes. Exit then ends the program
// with the help still open.
void TestNestedWaits::descriptionOverTheInstallationHelpKeepsTheMainWindowOut()
{
    Run run;
    writeFile(run.content.root() + QStringLiteral("/Text/sshelp.rtf"), "{\\rtf1 How to install it}");
    writeFile(run.content.root() + QStringLiteral("/Text/53desc.rtf"), "{\\rtf1 The first year}");
    QVERIFY(run.start());
    int finished = 0;
    QObject::connect(run.shell.get(), &AppShell::finished, [&finished] { ++finished; });
    run.command("mnuSSaver");
    run.shell->saverInstaller()->window()->helpButton()->click();
    const QList<TextDocumentWindow *> helps = shownDocumentWindows();
    QCOMPARE(helps.size(), 1);
    const QPointer<TextDocumentWindow> help = helps.first();
    QVERIFY(!help->isModal());

    QAbstractButton *description = run.form().viewButton(ViewButton::Desc);
    int descriptionPresses = 0;
    QObject::connect(description, &QAbstractButton::clicked, [&descriptionPresses] { ++descriptionPresses; });
    QWidget *waited = nullptr;
    bool heldBack = false;
    QTimer::singleShot(0, [&] {
        waited = QApplication::activeModalWidget();
        clickThroughWindowSystem(run.form().exitButton());
        clickThroughWindowSystem(description);
        heldBack = finished == 0 && run.form().isVisible();
        // Whichever window shows the description, it closes here, so the wait ends.
        for (TextDocumentWindow *form : shownDocumentWindows()) {
            if (form != help || !waited)
                form->close();
        }
    });
    description->click();

    QVERIFY(waited);
    QVERIFY(waited != help.data());
    QVERIFY(heldBack);
    QCOMPARE(descriptionPresses, 1);
    QVERIFY(help && help->isVisible());
    QCOMPARE(run.platform.messages.count(), 0);
    clickThroughWindowSystem(run.form().exitButton());
    QCOMPARE(finished, 1);
}
