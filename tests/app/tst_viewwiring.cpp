/*
 * Checks that menu entries, bar and view buttons and panels reach the windows, documents, videos,
 * sounds and printing they are wired to. The fixture tree has four photos and a manifest that Run
 * writes at each start. Each test writes the files it needs, starts the shell and fires one
 * command. It then checks either the title of the window that opened or the error code reported
 * through the scripted message box; the answers queued in advance must cover every message shown.
 * Modal windows are read and closed by timers that run inside their own event loops.
 */
#include "app/appcontext.h"
#include "app/ui/appshell.h"
#include "app/ui/mainwindow.h"
#include "fakeplatform.h"
#include "harddrive/ui/copypanel.h"
#include "harddrive/ui/harddrivecopy.h"
#include "library/ui/mainmenus.h"
#include "library/ui/seriesbrowser.h"
#include "library/ui/seriespage.h"
#include "media/ui/soundpanel.h"
#include "platform/controls/colorbutton.h"
#include "platform/controls/panel3d.h"
#include "printing/ui/bookletpanel.h"
#include "screensaver/ui/phototools.h"
#include "screensaver/ui/saverinstaller.h"
#include "screensaver/ui/saverinstallwindow.h"
#include "shellrun.h"
#include "slideshow/ui/slideshowwindow.h"
#include "views/controls/advertisinglistwindow.h"
#include "views/controls/detailsbox.h"
#include "views/controls/picturebox.h"
#include "views/controls/richtextviewer.h"
#include "views/controls/scrollingpictureowner.h"
#include "views/controls/scrollingpicturewindow.h"
#include "views/controls/textdocumentwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace quelvarium;

namespace {

// The program on a fixture tree whose documents, videos and sounds the test writes.
struct Run : ShellRun
{
    // A test may edit this before start. Start writes it to manifest.json, so only edits made
    // before start reach the program's files.
    Manifest manifest;

    // Four photos: two named for 1953, one for 1954 and one for collection MA. The manifest adds
    // the booklet caption, the MA collection (its title keeps a trailing blank), a museum menu
    // entry numbered 3 that mnuMus is looked up by, and 72 video entries, film0.wmv to film71.wmv.
    Run()
        : ShellRun({QStringLiteral("53001.jpg"), QStringLiteral("53002.jpg"), QStringLiteral("54001.jpg"),
                    QStringLiteral("MA001.jpg")})
    {
        manifest.booklet.caption = QStringLiteral("Q-Max");
        manifest.booklet.key = QStringLiteral("AZ");
        CollectionEntry museum;
        museum.code = QStringLiteral("MA");
        museum.title = QStringLiteral("Americana ");
        manifest.collections << museum;
        manifest.museumMenu << MenuEntry{3, QStringLiteral("&Americana"), false};
        for (int i = 0; i < 72; ++i)
            manifest.videos << VideoEntry{i, QStringLiteral("Film %1").arg(i),
                                          QStringLiteral("film%1.wmv").arg(i), QString()};
    }

    // Writes a file under the content root and makes its folders first. The default body is a
    // minimal RTF document, enough for the text viewers in these tests to open.
    void write(const QString &relative, const QByteArray &data = "{\\rtf1 text}")
    {
        const QString path = content.root() + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    // The manifest is written just before the shell starts, so edits such as the series name are
    // seen.
    bool start(const QStringList &arguments = {QStringLiteral("quelvarium")})
    {
        writeManifest(manifest, content.root() + QStringLiteral("/manifest.json"));
        return ShellRun::start(arguments);
    }

    // The document of an opening, or, when there is none, the answer to the error it is to report.
    void prepare(const QString &file)
    {
        // An empty name leaves the document absent and answers Ok in advance to the error message
        // that its opening will show.
        if (file.isEmpty())
            platform.messages.answer(MessageAnswer::Ok);
        else
            write(file);
    }
    // expected: the title of the window that opened, or the code of the error reported instead.
    void verifyOpening(const QString &title, const QString &expected) const
    {
        // An expected value starting with ER means no window may have opened and the last message
        // must start with that code. Otherwise the title must match and no message may have been
        // shown at all. In both cases the main window must be enabled again.
        if (expected.startsWith(QLatin1String("ER"))) {
            QVERIFY(title.isEmpty());
            QVERIFY(lastMessage().startsWith(QStringLiteral("Error number: ") + expected));
        } else {
            QCOMPARE(title, expected);
            QCOMPARE(platform.messages.count(), 0);
        }
        QVERIFY(form().isEnabled());
    }
    QString lastMessage() const
    {
        // Empty when no message has been shown, so any startsWith check on it then fails.
        return platform.messages.count() ? platform.messages.last().text : QString();
    }
};

// Runs action, which opens a modal window; notes the window's title and closes it again.
QString titleOfModalWindow(const std::function<void()> &action)
{
    QString title;
    // The timer is started before action, because action blocks in the modal window's event loop.
    // Every 10 ms the timer looks for an active modal widget, records its title and closes it,
    // which lets action return. If no modal window opens, the title stays empty.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            title = modal->windowTitle();
            modal->close();
        }
    });
    poll.start();
    action();
    return title;
}

} // namespace

// Each slot starts its own Run, so written files and queued answers never carry over.
class TestViewWiring : public QObject
{
    Q_OBJECT

private slots:
    void documentEntriesOpenTheirDocuments_data();
    void documentEntriesOpenTheirDocuments();
    void viewButtonsOpenTheYearsTexts_data();
    void viewButtonsOpenTheYearsTexts();
    void detailsBoxOfACollection();
    void videosOpenTheVideoWindow();
    void videosWithoutTheDiscStayShut();
    void soundPanelWithoutAudioOutput();
    void codecEntryAsksThenReports();
    void slideShowOpensOverTheMainWindowAndHandsBack();
    void pictureWindowHandsTheFocusBack();
    void printingEntries();
    void newSelectionClosesTheDocumentViewer();
    void killPhotoEmptiesTheCopyGauge();
};

void TestViewWiring::documentEntriesOpenTheirDocuments_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected"); // window title, or the error code reported
    // Titles are compared in full, including inner and trailing blanks. The notice row writes no
    // document and expects ER025.
    QTest::newRow("glossary") << "mnuGlossary"
                              << "Text/glossary.rtf"
                              << "The Quelvarium     Quelvane Glossary";
    QTest::newRow("first emblem keeps its trailing blank") << "mnuFirstEmblem"
                                                           << "Text/FirstEmblem.rtf"
                                                           << "The Quelvarium     First Quelvane Emblem ";
    QTest::newRow("notice missing") << "mnuNotice" << QString() << "ER025";
}

void TestViewWiring::documentEntriesOpenTheirDocuments()
{
    QFETCH(QString, entry);
    QFETCH(QString, file);
    QFETCH(QString, expected);
    Run run;
    run.prepare(file);
    QVERIFY(run.start());
    QAction *action = run.shell->menus()->action(entry);
    QVERIFY(action);
    QVERIFY(action->isEnabled());
    // The modal viewer is read and closed while trigger is still running.
    const QString title = titleOfModalWindow([action] { action->trigger(); });
    run.verifyOpening(title, expected);
}

void TestViewWiring::viewButtonsOpenTheYearsTexts_data()
{
    QTest::addColumn<ViewButton>("button");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected"); // window title, or the error code reported
    // The file names carry the year's last two digits, 53 for 1953, with the spelling each view
    // uses. The missing-description row expects ER002.
    QTest::newRow("description") << ViewButton::Desc << "Text/53desc.rtf"
                                 << "  1953 Description";
    QTest::newRow("options") << ViewButton::Options << "Text/53OPTS.rtf"
                             << " 1953 Options";
    QTest::newRow("statistics") << ViewButton::Stats << "Text/53stats.rtf"
                                << " 1953 Statistics";
    QTest::newRow("colours") << ViewButton::Colors << "Text/53colors.rtf"
                             << " 1953 Colors";
    QTest::newRow("nostalgia") << ViewButton::Nostalgia << "nostalgia/nostalgia53.rtf"
                               << "The Quelvarium     Nostalgia 1953";
    QTest::newRow("description missing") << ViewButton::Desc << QString() << "ER002";
}

void TestViewWiring::viewButtonsOpenTheYearsTexts()
{
    QFETCH(ViewButton, button);
    QFETCH(QString, file);
    QFETCH(QString, expected);
    Run run;
    run.prepare(file);
    QVERIFY(run.start());
    QAbstractButton *viewButton = run.form().viewButton(button);
    QVERIFY(viewButton->isEnabled());
    const QString title = titleOfModalWindow([viewButton] { viewButton->click(); });
    run.verifyOpening(title, expected);
}

void TestViewWiring::detailsBoxOfACollection()
{
    Run run;
    run.write(QStringLiteral("Text/MA001.rtf"));
    QVERIFY(run.start());
    // Museum entry 3 selects collection MA, whose title keeps its trailing blank.
    run.shell->menus()->action(QStringLiteral("mnuMus"), 3)->trigger();
    QCOMPARE(run.context.catalog.browser.Title, QStringLiteral("Americana "));
    DetailsBox *box = run.form().detailsBox();
    QAbstractButton *stats = run.form().viewButton(ViewButton::Stats);
    QVERIFY(stats->isEnabled());

    stats->click();
    QVERIFY(box->isVisible());
    // Below the button bar, at the Description button.
    const QRect desc = run.form().viewButton(ViewButton::Desc)->geometry();
    const QRect bar = run.form().barButton(0)->geometry();
    // The box is 329 x 106, 8 pixels right of the Description button's left edge and 8 below the
    // bar button's bottom.
    QCOMPARE(box->geometry(), QRect(desc.left() + 8, bar.bottom() + 1 + 8, 329, 106));
    QCOMPARE(run.platform.messages.count(), 0);

    // A click on the box hides it.
    QTest::mouseClick(box->textArea().widget(), Qt::LeftButton);
    // QTRY_VERIFY keeps processing events until the box is hidden or the time limit passes.
    QTRY_VERIFY(!box->isVisible());

    // A photo without its details document: the box stays hidden and the failure is reported.
    QFile::remove(run.content.root() + QStringLiteral("/Text/MA001.rtf"));
    run.platform.messages.answer(MessageAnswer::Ok);
    // The answer Ok was queued above, because the missing document shows ER002 and leaves the box
    // hidden.
    stats->click();
    QVERIFY(!box->isVisible());
    QVERIFY(run.lastMessage().startsWith(QStringLiteral("Error number: ER002")));
}

void TestViewWiring::videosOpenTheVideoWindow()
{
    Run run;
    // The file is not a real film; the test only counts the video windows the platform creates.
    run.write(QStringLiteral("Videos/film0.wmv"), "not really a film");
    // Maintenance mode plays from the start folder's videos.
    QVERIFY(run.start({QStringLiteral("quelvarium"), QStringLiteral("HWI")}));
    QAbstractButton *videos = run.form().barButton(1);
    QVERIFY(videos->isEnabled());
    const QString title = titleOfModalWindow([videos] { videos->click(); });
    QCOMPARE(title, QStringLiteral(" Quelvane Videos"));
    QCOMPARE(run.platform.videos.created(), 1);
    QCOMPARE(run.platform.messages.count(), 0);
    QVERIFY(run.form().isEnabled());
}

void TestViewWiring::videosWithoutTheDiscStayShut()
{
    Run run;
    // Started without HWI and with no video file written, the Videos button reports ER555 and
    // opens no window.
    QVERIFY(run.start());
    run.platform.messages.answer(MessageAnswer::Ok);
    const QString title = titleOfModalWindow([&run] { run.form().barButton(1)->click(); });
    QVERIFY(title.isEmpty());
    QCOMPARE(run.platform.videos.created(), 0);
    QVERIFY(run.lastMessage().startsWith(QStringLiteral("Error number: ER555")));
}

void TestViewWiring::soundPanelWithoutAudioOutput()
{
    Run run;
    // The sound file is written before start so the panel can be built. Its body is just the RIFF
    // tag.
    run.write(QStringLiteral("wav/backfrng.wav"), "RIFF");
    QVERIFY(run.start());
    SoundPanel *panel = run.shell->soundPanel();
    QVERIFY(panel);
    QVERIFY(!panel->isVisible());
    run.shell->openSoundPanel();
    QVERIFY(panel->isVisible());
    // (1600 - 543) / 2 = 528 in integer division, and 5 pixels below the photo's top.
    QCOMPARE(panel->geometry(), QRect((1600 - 543) / 2, run.form().photo()->y() + 5, 543, 401));

    // A machine that cannot play refuses the sound: the person is told, nothing else changes.
    run.platform.audio.setOpenResult(false);
    run.platform.messages.answer(MessageAnswer::Ok);
    // The title saved before the click shows that the failed play left the selection unchanged.
    const QString title = run.context.catalog.browser.Title;
    panel->playButton(0)->click();
    QVERIFY(run.lastMessage().startsWith(QStringLiteral("Error number: ER038")));
    QVERIFY(!run.platform.audio.isPlaying());
    QCOMPARE(run.context.catalog.browser.Title, title);
}

void TestViewWiring::codecEntryAsksThenReports()
{
    Run run;
    QVERIFY(run.start());
    QAction *codec = run.shell->menus()->action(QStringLiteral("mnuIndeo"));
    // Hidden, and working once shown.
    QVERIFY(!codec->isVisible());
    codec->setVisible(true);
    QVERIFY(codec->isEnabled());

    // No: nothing more.
    run.platform.messages.answer(MessageAnswer::No);
    codec->trigger();
    QCOMPARE(run.platform.messages.count(), 1);
    QCOMPARE(run.platform.messages.last().buttons, MessageButtons::YesNo);

    // Yes: there is no installer on this platform to run.
    run.platform.messages.answer({MessageAnswer::Yes, MessageAnswer::Ok});
    codec->trigger();
    // Three messages in all: the earlier No question, then the Yes question and the ER003 report.
    QCOMPARE(run.platform.messages.count(), 3);
    QVERIFY(run.lastMessage().startsWith(QStringLiteral("Error number: ER003")));
    QVERIFY(run.form().isEnabled());
}

void TestViewWiring::pictureWindowHandsTheFocusBack()
{
    Run run;
    // The drawing in SMarrick and the 1953 brochure are real JPEGs, so the picture window has
    // something to load. The series name is set before start so that the written manifest carries
    // it.
    QImage picture(200, 150, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    QDir().mkpath(run.content.root() + QStringLiteral("/SMarrick"));
    QDir().mkpath(run.content.root() + QStringLiteral("/Brochures"));
    QVERIFY(picture.save(run.content.root() + QStringLiteral("/SMarrick/st001.jpg"), "JPEG"));
    QVERIFY(picture.save(run.content.root() + QStringLiteral("/Brochures/br1953.jpg"), "JPEG"));
    run.manifest.series.name = QStringLiteral("Drawings");
    QVERIFY(run.start());
    QAction *entry = run.shell->menus()->action(QStringLiteral("mnuMarrick"));
    QVERIFY(entry->isEnabled());
    entry->trigger();
    SeriesBrowser *series = run.shell->series();
    QVERIFY(series->page(1)->isVisible());
    QWidget *page1Close = series->page(1)->closeButton();
    // Opening the series focuses the Close button of page 1.
    QCOMPARE(run.form().focusWidget(), page1Close);

    // A drawing's window closing while page 2 is in front: page 1's Close behind it takes the focus.
    series->ShowSeriesPage(2);
    series->OpenSeriesPicture(1);
    ScrollingPictureWindow *window = run.shell->pictureWindow()->window();
    QVERIFY(window && window->isVisible());
    // The right press closes the drawing's window; the focus check after it depends on that.
    QTest::mousePress(window->picChild(), Qt::RightButton);
    QCOMPARE(run.form().focusWidget(), page1Close);

    // Closing the series hands the focus back to the year button.
    QTest::mouseClick(series->page(2)->closeButton(), Qt::LeftButton);
    QVERIFY(series->page(1)->isHidden() && series->page(2)->isHidden());
    QCOMPARE(run.form().focusWidget(), run.form().yearButton(1));

    // The brochure window closing without the series up: the year button again.
    run.form().viewButton(ViewButton::Brochure)->click();
    window = run.shell->pictureWindow()->window();
    QVERIFY(window && window->isVisible());
    // Focus is cleared first, so the check shows that closing the window is what returns focus to
    // the year button.
    run.form().yearButton(1)->clearFocus();
    window->ssCommand1()->click();
    QCOMPARE(run.form().focusWidget(), run.form().yearButton(1));
    QCOMPARE(run.platform.messages.count(), 0);
}

void TestViewWiring::printingEntries()
{
    Run run;
    QVERIFY(run.start());
    MainMenus *menus = run.shell->menus();
    QAction *booklet = menus->action(QStringLiteral("mnuBooklet"));
    QVERIFY(booklet->isEnabled());
    // Photo tools are opened first, to show that the booklet command closes them.
    run.shell->photoTools()->open();
    booklet->trigger();
    QVERIFY(!run.shell->photoTools()->isOpen());
    BookletPanel *panel = run.shell->bookletPanel();
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->toList()->count(), 62);
    // The To list holds 62 years; the last, at index 61, is the manifest's caption Q-Max.
    QCOMPARE(panel->toList()->item(61)->text(), QStringLiteral("Q-Max"));
    panel->cancelButton()->click();
    QVERIFY(!panel->isVisible());

    // The print setup dialog's answer is queued as accepted before the dialog is asked for.
    run.platform.dialogs.answerPrintSetup(true);
    menus->action(QStringLiteral("mnuPrintSetup"))->trigger();
    QCOMPARE(run.platform.dialogs.printSetupCount(), 1);
    QVERIFY(run.platform.printers.setupAccepted());

    // The photo tools window's print button prints the photo on show.
    menus->action(QStringLiteral("mnuCopyPrint"))->trigger();
    QVERIFY(run.shell->photoTools()->isOpen());
    // Ok answers the print question, and one page reaches the printer.
    run.platform.messages.answer(MessageAnswer::Ok);
    run.shell->photoTools()->window()->printButton()->click();
    QVERIFY(run.lastMessage().startsWith(QStringLiteral("Would you like to print")));
    QCOMPARE(run.platform.printers.pageCount(), 1);
}

// The installation help stays up beside the main window; choosing another year closes it.
void TestViewWiring::newSelectionClosesTheDocumentViewer()
{
    Run run;
    run.write(QStringLiteral("Text/sshelp.rtf"));
    QVERIFY(run.start());
    run.shell->menus()->action(QStringLiteral("mnuSSaver"))->trigger();
    run.shell->saverInstaller()->window()->helpButton()->click();
    // QPointer turns null if the help window is deleted, so the check after the year change
    // accepts either deletion or hiding.
    QPointer<TextDocumentWindow> help = run.shell->documentViewer()->modelessWindow();
    QVERIFY(help && help->isVisible());
    run.form().yearButton(2)->click();
    QVERIFY(!help || !help->isVisible());
    QCOMPARE(run.context.catalog.browser.Title, QStringLiteral("1954"));
    QCOMPARE(run.platform.messages.count(), 0);
}

void TestViewWiring::killPhotoEmptiesTheCopyGauge()
{
    Run run;
    QVERIFY(run.start({QStringLiteral("quelvarium"), QStringLiteral("HWI")}));
    Panel3D *gauge = run.shell->hardDriveCopy()->panel()->fileGauge();
    // The gauge is set to 60 so that its reset to 0 can be seen. Yes confirms the kill, which also
    // deletes 53001.jpg from the photo folder.
    gauge->setFloodPercent(60);
    run.platform.messages.answer(MessageAnswer::Yes);
    run.form().killPhotoButton(0)->click();
    QCOMPARE(gauge->floodPercent(), 0);
    QVERIFY(!QFileInfo::exists(run.content.root() + QStringLiteral("/quelvanes/53001.jpg")));
}

QTEST_MAIN(TestViewWiring)
#include "tst_viewwiring.moc"

void TestViewWiring::slideShowOpensOverTheMainWindowAndHandsBack()
{
    // The four fixture photos sort as 53001, 53002, 54001 and MA001, so 1954 is the third.
    Run run;
    QVERIFY(run.start());
    MainWindow &form = run.form();
    QVERIFY(form.barButton(7)->isEnabled());
    form.yearButton(2)->click(); // 1954: photo 3 of the catalogue on show
    QRect slideGeometry;
    QString opening;
    QString mainTitleAfterJump;
    // The show is modal: jump, step and leave it from inside its own event loop.
    QTimer::singleShot(0, [&] {
        auto *show = qobject_cast<SlideShowWindow *>(QApplication::activeModalWidget());
        QVERIFY(show);
        slideGeometry = show->geometry();
        opening = show->titlePanel()->caption();
        // The first generation control jumps to 1953, and the main title follows at once. Stepping
        // forward then moves to that year's second photo before the show exits.
        static_cast<QAbstractButton *>(show->control(generationControl(0)))->click();
        mainTitleAfterJump = form.titlePanel()->caption();
        static_cast<QAbstractButton *>(show->control(SlideControl::StepForwardOne))->click();
        static_cast<QAbstractButton *>(show->control(SlideControl::ExitSlideShow))->click();
    });
    form.barButton(7)->click();
    QVERIFY(!QApplication::activeModalWidget());
    // The show opens over exactly the main window's outer frame.
    QCOMPARE(slideGeometry, form.frameGeometry());
    QCOMPARE(opening, QString("1954"));
    // The jump to the first generation titles the main window at once, before any hand-back.
    QCOMPARE(mainTitleAfterJump, QString("1953"));
    // Photo 2 of 1953 handed back, with its year's state.
    const BrowserState &browser = run.context.catalog.browser;
    // The hand-back carries 1953's state: year button 1, collection code 53 and photo 2.
    // SlideShowOpen is still set after the show exits.
    QCOMPARE(browser.Title, QString("1953"));
    QCOMPARE(browser.CurrentPhotoIndex, 2);
    QCOMPARE(browser.CurrentYearButton, 1);
    QCOMPARE(browser.CollectionCode, QString("53"));
    QVERIFY(browser.SlideShowOpen);
    QVERIFY(form.isEnabled());
    QCOMPARE(run.platform.messages.count(), 0);
}
