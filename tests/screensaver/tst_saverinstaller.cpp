/*
 * Tests SaverInstaller over a SaverWindowFixture. It covers which folder and interval are written
 * into the saver settings, and the copy question asked when there is no complete hard-drive copy.
 * It also covers the delay spinner's ring of 1 to 60 seconds and the copy, help and main-window
 * callbacks. init logs each callback in m_log, and the copy callback creates the quelvanes folder
 * under UserFolder. When m_copyMakesPhotos is set, that callback also makes a complete copy, and
 * it returns whether it did. cleanup destroys the installer and then checks that every queued
 * answer was used.
 */
#include "catalog/photocopyrecord.h"
#include "fakeplatform.h"
#include "platform/contentfiles.h"
#include "platform/controls/colorbutton.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/spinbutton.h"
#include "saverfixture.h"
#include "screensaver/saverinstallrules.h"
#include "screensaver/saversettings.h"
#include "screensaver/ui/saverinstaller.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QtTest>

using namespace quelvarium;

// The installation window over a fixture: where the two values go, and what it asks and says on the way.
class TestSaverInstaller : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_saver = std::make_unique<SaverWindowFixture>();
        m_log.clear();
        m_copyMakesPhotos = true;
        m_main = std::make_unique<QWidget>();
        m_main->setGeometry(100, 100, 1000, 700);
        m_installer = std::make_unique<SaverInstaller>(
            SaverInstallerContext{m_saver->fixture.state, m_saver->files, m_saver->platform.messages,
                                  m_saver->platform.settings, m_saver->reporter,
                                  [this] {
                                      m_log << QStringLiteral("copy");
                                      // The folder is created even when no copy follows, so a bare
                                      // folder must not count as a hard-drive copy.
                                      QDir().mkpath(hardDriveCopy());
                                      if (m_copyMakesPhotos)
                                          makeHardDriveCopy();
                                      return m_copyMakesPhotos;
                                  },
                                  [this] { m_log << QStringLiteral("help"); },
                                  [this] { m_log << QStringLiteral("main window"); }},
            m_main.get());
    }
    void cleanup()
    {
        m_installer.reset();
        QCOMPARE(m_saver->platform.messages.unusedAnswers(), 0);
    }

    void opening()
    {
        m_installer->open();
        SaverInstallWindow *window = m_installer->window();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Install Quelvane Screen Saver"));
        // All photos is the default, and Selected photos stays disabled while the selected folder
        // holds no .jpg.
        QVERIFY(window->allPhotosOption()->isChecked());
        QVERIFY(!window->selectedPhotosOption()->isEnabled());
        QCOMPARE(window->cancelButton()->text(), QStringLiteral("Cancel"));
        QCOMPARE(window->intervalPanel()->caption(), QStringLiteral("1 Second"));
        QCOMPARE(window->size(), QSize(394, 206));
        QCOMPARE(window->spinInterval()->toolTip(), QStringLiteral("Set Slide Show Delay"));

        // Opened again while open: the same window, back to one second, and a .jpg now there enables the
        // choice.
        window->delayUp();
        // Two steps up from one second give three.
        window->delayUp();
        QCOMPARE(window->intervalPanel()->caption(), QStringLiteral("3 Seconds"));
        QDir().mkpath(m_saver->fixture.selected());
        SaverFixture::write(m_saver->fixture.selected(QStringLiteral("57001.JPG")), "p");
        // Opening while open reuses the same window and resets the delay to 1000 ms.
        m_installer->open();
        QCOMPARE(m_installer->window(), window);
        QCOMPARE(window->ScreenSaverDelay(), 1000);
        QCOMPARE(window->intervalPanel()->caption(), QStringLiteral("1 Second"));
        // The photo written with an upper-case .JPG extension is enough to enable the choice.
        QVERIFY(window->selectedPhotosOption()->isEnabled());
    }

    // The arrows go round the ring; one second reached by them reads "Seconds" too.
    void delayArrows()
    {
        m_installer->open();
        SaverInstallWindow *window = m_installer->window();
        // Down from one second wraps to 60, and up from 60 wraps back to 1, whose caption then
        // reads "1 Seconds" unlike the opening "1 Second".
        window->spinInterval()->downButton()->click();
        QCOMPARE(window->intervalPanel()->caption(), QStringLiteral("60 Seconds"));
        window->spinInterval()->upButton()->click();
        QCOMPARE(window->intervalPanel()->caption(), QStringLiteral("1 Seconds"));
        QCOMPARE(window->ScreenSaverDelay(), 1000);
    }

    // The three folders of an installation, and the question asked when there is no copy yet.
    void folderChoices_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("folder"); // "" when nothing is written
        // Folders are relative to the fixture's directory; selected photos never ask about a copy.
        QTest::newRow("selected photos") << "selected" << false << "user/ssbrints/";
        QTest::newRow("all photos, copy on the hard drive") << "copied" << false << "user/quelvanes/";
        QTest::newRow("all photos, no copy, No: the content's photos")
            << "no" << true << "content/quelvanes/";
        // A photo on disk without the completion mark is not a copy, so the question is still
        // asked.
        QTest::newRow("all photos, incomplete copy, No: the content's photos")
            << "copy incomplete" << true << "content/quelvanes/";
        QTest::newRow("all photos, no copy, Yes: copied first") << "yes" << true << "user/quelvanes/";
        // The copy callback returns false, so nothing is written and no success box is shown.
        QTest::newRow("all photos, copy not made: nothing written") << "yes, cancelled" << true << "";
    }
    void folderChoices()
    {
        QFETCH(QString, situation);
        QFETCH(bool, asked);
        QFETCH(QString, folder);
        QDir().mkpath(m_saver->fixture.selected());
        SaverFixture::write(m_saver->fixture.selected(QStringLiteral("57001.JPG")), "p");
        if (situation == QLatin1String("copied"))
            makeHardDriveCopy();
        else if (situation == QLatin1String("copy incomplete") && QDir().mkpath(hardDriveCopy()))
            SaverFixture::write(hardDriveCopy() + QStringLiteral("57001.jpg"), "p");
        m_copyMakesPhotos = situation != QLatin1String("yes, cancelled");
        // Answers are consumed in order: the copy question first, then the Ok for the success box
        // when a folder gets written.
        if (asked)
            m_saver->platform.messages.answer(situation.startsWith(QLatin1String("yes")) ? MessageAnswer::Yes
                                                                                         : MessageAnswer::No);
        if (!folder.isEmpty())
            m_saver->platform.messages.answer(MessageAnswer::Ok);

        m_installer->open();
        SaverInstallWindow *window = m_installer->window();
        if (situation == QLatin1String("selected"))
            window->selectedPhotosOption()->setChecked(true);
        window->installButton()->click();

        const SaverSettings settings(m_saver->platform.settings);
        if (folder.isEmpty()) {
            QVERIFY(settings.folder().isEmpty());
            QCOMPARE(window->cancelButton()->text(), QStringLiteral("Cancel"));
        } else {
            QCOMPARE(settings.folder(), m_saver->fixture.dir.filePath(folder));
            // The interval is written in seconds as text; an untouched delay gives "1".
            QCOMPARE(settings.interval(), QStringLiteral("1"));
            QCOMPARE(m_saver->platform.messages.last().text, saverInstalledMessage());
            // A successful install turns Cancel into Exit.
            QCOMPARE(window->cancelButton()->text(), QStringLiteral("Exit"));
        }
        // The copy callback runs only when the question is answered Yes.
        QCOMPARE(m_log.contains(QStringLiteral("copy")), situation.startsWith(QLatin1String("yes")));
        if (asked) {
            const MessageRequest &question = m_saver->platform.messages.shown().first();
            QCOMPARE(question.text, copyBeforeInstallQuestion());
            QCOMPARE(question.buttons, MessageButtons::YesNo);
            QCOMPARE(question.icon, MessageIcon::Question);
        }
        QVERIFY(m_saver->reporter.codes.isEmpty());
        // The window is enabled again after installing, whatever was asked on the way.
        QVERIFY(window->isEnabled());
    }

    void sixtySecondsIsWrittenAsDigits()
    {
        makeHardDriveCopy();
        m_installer->open();
        SaverInstallWindow *window = m_installer->window();
        window->delayDown();
        // Two Oks, one for each successful install below.
        m_saver->platform.messages.answer({MessageAnswer::Ok, MessageAnswer::Ok});
        window->installButton()->click();
        QCOMPARE(SaverSettings(m_saver->platform.settings).interval(), QStringLiteral("60"));
        // Another installation over the first, with other choices.
        window->delayUp();
        // From 60, up wraps to 1 and then reaches 2.
        window->delayUp();
        window->installButton()->click();
        QCOMPARE(SaverSettings(m_saver->platform.settings).interval(), QStringLiteral("2"));
    }

    // The settings cannot be written: ER049, no message of success, and "Cancel" keeps its caption.
    void unwritableSettingsReportER049()
    {
        makeHardDriveCopy();
        // A damaged settings file makes the write fail.
        SaverFixture::write(m_saver->platform.settings.fileName(SaverSettings::saverApplication()),
                            QByteArray("\0\xff\xfe damaged", 12));
        m_installer->open();
        SaverInstallWindow *window = m_installer->window();
        window->installButton()->click();
        QCOMPARE(m_saver->reporter.codes, QStringList{QStringLiteral("ER049")});
        // On failure there is no question and no success box, since a complete copy exists and
        // nothing was written.
        QCOMPARE(m_saver->platform.messages.count(), 0);
        QCOMPARE(window->cancelButton()->text(), QStringLiteral("Cancel"));
    }

    void exitClosesAndReturnsToTheMainWindow()
    {
        m_installer->open();
        m_installer->window()->helpButton()->click();
        // Help is passed on first, then Cancel closes the window, which window() then reports as
        // null, and returns to the main window.
        m_installer->window()->cancelButton()->click();
        QVERIFY(!m_installer->window());
        QCOMPARE(m_log, (QStringList{"help", "main window"}));
    }

private:
    QString hardDriveCopy() const
    {
        // Ends in a slash, so file names are appended directly.
        return m_saver->fixture.state.paths.UserFolder + QStringLiteral("/quelvanes/");
    }
    // A photo copied whole: only such a copy counts as the hard drive's.
    void makeHardDriveCopy() const
    {
        QDir().mkpath(hardDriveCopy());
        SaverFixture::write(hardDriveCopy() + QStringLiteral("57001.jpg"), "p");
        // The completion mark must be written; as the incomplete-copy case shows, files without it
        // do not count as a copy.
        QVERIFY(markPhotoCopyComplete(m_saver->fixture.state.paths));
    }

    std::unique_ptr<SaverWindowFixture> m_saver;
    std::unique_ptr<QWidget> m_main;
    std::unique_ptr<SaverInstaller> m_installer;
    QStringList m_log;
    bool m_copyMakesPhotos = true;
};

QTEST_MAIN(TestSaverInstaller)
#include "tst_saverinstaller.moc"
