/*
 * Tests the photo tools window built over a SaverWindowFixture. Opening it creates the
 * selected-photos folder and places the window. Its Add and Remove buttons and its gauge follow
 * whichever photo the fixture shows. Removals are confirmed through queued message answers, and
 * its photo buttons are re-emitted as PhotoTools signals. Each test gets a fresh fixture and
 * PhotoTools from init, and cleanup destroys the tools and then checks that every queued answer
 * was consumed. Tests change the shown photo with fixture.showPhoto and then call
 * refreshSaverButtons so the open window re-reads it.
 */
#include "fakeplatform.h"
#include "platform/contentfiles.h"
#include "platform/controls/colorbutton.h"
#include "platform/controls/panel3d.h"
#include "saverfixture.h"
#include "screensaver/saversettings.h"
#include "screensaver/ui/phototools.h"

#include <QLabel>
#include <QtTest>

using namespace quelvarium;

class TestPhotoWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_saver = std::make_unique<SaverWindowFixture>();
        // Reset before PhotoTools is built, because the callback captures this and counts each
        // time the tools hand control back to the main window.
        m_mainEnabled = 0;
        m_tools = std::make_unique<PhotoTools>(
            PhotoToolsContext{m_saver->fixture.state, m_saver->files, m_saver->platform.messages,
                              m_saver->platform.settings, m_saver->reporter, [this] { ++m_mainEnabled; }});
    }
    void cleanup()
    {
        // The answer check runs after the tools are gone; a leftover answer means a test queued a
        // reply for a message box the code never showed.
        m_tools.reset();
        QCOMPARE(m_saver->platform.messages.unusedAnswers(), 0);
    }

    void openingCreatesTheFolderAndPlacesTheWindow()
    {
        m_saver->fixture.showPhoto(QStringLiteral("1957"), QStringLiteral("57001.jpg"));
        // The folder must be absent here, so the isDir check after open() proves that opening
        // created it.
        QVERIFY(!QFileInfo::exists(m_saver->fixture.selected()));
        m_tools->open();
        PhotoToolsWindow *window = m_tools->window();
        QVERIFY(window && window->isVisible());
        QVERIFY(QFileInfo(m_saver->fixture.selected()).isDir());
        QCOMPARE(window->windowTitle(), QStringLiteral(" The Quelvarium"));
        QVERIFY(window->addButton()->isEnabled());
        QVERIFY(!window->removeButton()->isEnabled());
        // At 15 twips per pixel, 7040 / 15 ≈ 469.3 gives 469 and 1000 / 15 ≈ 66.7 gives 67, so the
        // conversion rounds to the nearest pixel.
        QCOMPARE(window->pos(), QPoint(469, 67)); // 7040, 1000 twips

        // Moving away from the default position makes the saved value depend on where the window
        // actually is when Exit is pressed.
        window->move(100, 200);
        window->exitButton()->click();
        QVERIFY(!m_tools->isOpen());
        // Exit calls the main-window callback exactly once.
        QCOMPARE(m_mainEnabled, 1);
        // The stored position is the frame's top-left multiplied back by 15 into twips.
        QCOMPARE(SaverSettings(m_saver->platform.settings).photoToolsPositionTwips(),
                 QPoint(window->frameGeometry().x() * 15, window->frameGeometry().y() * 15));
        // Flushes the deferred deletion of the closed window inside the test, before cleanup
        // destroys the tools.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Add, then the main window steps to a photo that is not in the folder, then back.
    void addAndRemoveFollowTheMainWindow()
    {
        m_saver->fixture.showPhoto(QStringLiteral("1957"), QStringLiteral("57001.jpg"));
        m_tools->open();
        PhotoToolsWindow *window = m_tools->window();
        window->addButton()->click();
        // Adding a photo that exists on disk reports no error code.
        QVERIFY(m_saver->reporter.codes.isEmpty());
        QVERIFY(QFileInfo::exists(m_saver->fixture.selected(QStringLiteral("57001.jpg"))));
        QVERIFY(!window->addButton()->isEnabled());
        QVERIFY(window->removeButton()->isEnabled());
        // The gauge reads 100 while the shown photo is in the folder and drops to 0 once it is
        // removed.
        QCOMPARE(window->gauge()->floodPercent(), 100);

        m_saver->fixture.showPhoto(QStringLiteral("1957"), QStringLiteral("57002.jpg"));
        // Showing another photo does not update the buttons by itself; refreshSaverButtons makes
        // the window check the folder for the new photo.
        m_tools->refreshSaverButtons();
        QVERIFY(window->addButton()->isEnabled());
        QVERIFY(!window->removeButton()->isEnabled());

        m_saver->fixture.showPhoto(QStringLiteral("1957"), QStringLiteral("57001.jpg"));
        m_tools->refreshSaverButtons();
        QVERIFY(!window->addButton()->isEnabled());
        // One Ok is queued for the success box that Remove shows; without it cleanup's
        // unused-answer check and the message assertions would not line up.
        m_saver->platform.messages.answer(MessageAnswer::Ok);
        window->removeButton()->click();
        QCOMPARE(m_saver->platform.messages.last().text, QStringLiteral("Photo Successfully Removed!"));
        QCOMPARE(m_saver->platform.messages.last().icon, MessageIcon::Exclamation);
        QVERIFY(!QFileInfo::exists(m_saver->fixture.selected(QStringLiteral("57001.jpg"))));
        QVERIFY(window->addButton()->isEnabled());
        QVERIFY(!window->removeButton()->isEnabled());
        QCOMPARE(window->gauge()->floodPercent(), 0);
    }

    void aPhotoAlreadySelectedOpensWithRemoveEnabled()
    {
        QDir().mkpath(m_saver->fixture.selected());
        SaverFixture::write(m_saver->fixture.selected(QStringLiteral("65001.jpg")), "x");
        // The file on disk has a lower-case extension while the shown photo has an upper-case one,
        // and the test expects them to match.
        m_saver->fixture.showPhoto(QStringLiteral("1965"), QStringLiteral("65001.JPG"));
        m_tools->openFromPhoto();
        QVERIFY(!m_tools->window()->addButton()->isEnabled());
        QVERIFY(m_tools->window()->removeButton()->isEnabled());
    }

    void failedAddKeepsTheButtons()
    {
        // Add has nothing to copy here.
        m_saver->fixture.showPhoto(QStringLiteral("1957"), QStringLiteral("57009.jpg")); // not on disk
        m_tools->open();
        m_tools->window()->addButton()->click();
        // ER060 is the only code reported, and the buttons stay as they were before the click.
        QCOMPARE(m_saver->reporter.codes, QStringList{QStringLiteral("ER060")});
        QVERIFY(m_tools->window()->addButton()->isEnabled());
        QVERIFY(!m_tools->window()->removeButton()->isEnabled());
        QVERIFY(!QFileInfo::exists(m_saver->fixture.selected(QStringLiteral("57009.jpg"))));
    }

    // Before any year the candidate is the opening picture; Remove all takes only the photos.
    void removeAllKeepsTheOpeningPicture()
    {
        // No photo has been shown yet, so Add copies Opening.bmp into the folder.
        m_tools->open();
        PhotoToolsWindow *window = m_tools->window();
        window->addButton()->click();
        QVERIFY(QFileInfo::exists(m_saver->fixture.selected(QStringLiteral("Opening.bmp"))));
        m_saver->fixture.showPhoto(QStringLiteral("1957"), QStringLiteral("57001.jpg"));
        m_tools->refreshSaverButtons();
        window->addButton()->click();
        QVERIFY(QFileInfo::exists(m_saver->fixture.selected(QStringLiteral("57001.jpg"))));

        // Answering No to the confirmation leaves the folder untouched.
        m_saver->platform.messages.answer(MessageAnswer::No);
        window->removeAllButton()->click();
        QVERIFY(QFileInfo::exists(m_saver->fixture.selected(QStringLiteral("57001.jpg"))));

        // The Yes answers the confirmation question and the Ok answers the success box, consumed
        // in that order.
        m_saver->platform.messages.answer({MessageAnswer::Yes, MessageAnswer::Ok});
        window->removeAllButton()->click();
        const QList<MessageRequest> &shown = m_saver->platform.messages.shown();
        QCOMPARE(shown.at(shown.size() - 2).icon, MessageIcon::Question);
        QCOMPARE(shown.last().text,
                 QStringLiteral("All Photos Successfully Removed!\r\n\r\n"
                                "You must re-install the Quelvarium Screen Saver \r\n"
                                "if you have previously installed it to play Selected Photos."));
        // Only files are listed; Opening.bmp survives Remove all while the added photo is gone.
        QCOMPARE(QDir(m_saver->fixture.selected()).entryList(QDir::Files),
                 QStringList{QStringLiteral("Opening.bmp")});
        QVERIFY(window->addButton()->isEnabled());
        QVERIFY(!window->removeButton()->isEnabled());
        // With only the opening picture left, Remove all is disabled as well as Remove.
        QVERIFY(!window->removeAllButton()->isEnabled());
    }

    void photoButtonsArePassedOn()
    {
        QStringList seen;
        connect(m_tools.get(), &PhotoTools::copyToClipboardRequested, this, [&] { seen << "clipboard"; });
        connect(m_tools.get(), &PhotoTools::copyToDiskRequested, this, [&] { seen << "disk"; });
        connect(m_tools.get(), &PhotoTools::printRequested, this, [&] { seen << "print"; });
        connect(m_tools.get(), &PhotoTools::helpRequested, this, [&] { seen << "help"; });
        m_tools->open();
        PhotoToolsWindow *window = m_tools->window();
        window->clipboardButton()->click();
        window->diskButton()->click();
        window->printButton()->click();
        window->helpButton()->click();
        // Each button emits its signal once, in click order.
        QCOMPARE(seen, (QStringList{"clipboard", "disk", "print", "help"}));
        QCOMPARE(window->clipboardButton()->text(), QStringLiteral("Copy this photo to Clipboard"));
        QCOMPARE(window->diskButton()->text(), QStringLiteral("Copy this photo to disk"));
        QCOMPARE(window->printButton()->text(), QStringLiteral("Print this photo"));

        // Closed by another command, then opened again: a new window, the buttons still passed on.
        m_tools->close();
        QVERIFY(!m_tools->isOpen());
        m_tools->open();
        // Reopening after close builds a new window; the later print click still reaching seen
        // shows the signals are wired to each new window.
        QVERIFY(m_tools->window() != window);
        m_tools->window()->printButton()->click();
        QCOMPARE(seen.last(), QStringLiteral("print"));
    }

private:
    // Rebuilt in every init, so folders and settings never carry over between tests.
    std::unique_ptr<SaverWindowFixture> m_saver;
    std::unique_ptr<PhotoTools> m_tools;
    int m_mainEnabled = 0;
};

QTEST_MAIN(TestPhotoWindow)
#include "tst_photowindow.moc"
