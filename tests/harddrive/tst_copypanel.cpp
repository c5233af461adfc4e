/*
 * Drives HardDriveCopy end to end against a temporary content folder, a FakePlatform that answers
 * message boxes and reports the free space a test chooses, and a RecordingReporter. Each test gets
 * a fresh copy object from init and queues the answers it expects the boxes to need. It then calls
 * ShowCopyPanel, openFromMenu, copyPhotosAndWait or a removal, and clicks the panel's buttons,
 * which return only once the copy has run. The checks cover the files under the user folder, the
 * text and icon of each box shown, the two callbacks recorded in m_enabled and m_mainClosed, and
 * the paths and catalogue left in CatalogState. cleanup destroys the copy before its host widget
 * and then requires that every queued answer was used.
 */
#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "catalog/photocopyrecord.h"
#include "fakeplatform.h"
#include "harddrive/copymessages.h"
#include "harddrive/ui/copypanel.h"
#include "harddrive/ui/harddrivecopy.h"
#include "platform/contentfiles.h"
#include "platform/controls/colorbutton.h"
#include "platform/controls/panel3d.h"
#include "recordingreporter.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace quelvarium;

namespace {

// Creates the parent folders first, so a file several folders deep can be written in one call; the
// QVERIFY here returns from this helper only, not from the calling test.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Yields an empty array when the file cannot be opened, so a missing target never equals non-empty
// expected content.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Enough for the photo estimate, as the space check counts it.
constexpr qint64 kPhotoSpace = 482'304'000;

} // namespace

class TestCopyPanel : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test row: a new temporary folder and a default CatalogState, so no file or
    // path from an earlier row carries over.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_state = CatalogState{};
        const QString content = m_dir->filePath(QStringLiteral("content"));
        // Start, program and content root all name the one content folder; a whole photo copy
        // moves ContentRoot to UserFolder, so tests compare it with ProgramFolder to see whether
        // it moved.
        m_state.paths.StartFolder = content;
        m_state.paths.ProgramFolder = content;
        m_state.paths.ContentRoot = content;
        m_state.paths.UserFolder = m_dir->filePath(QStringLiteral("user"));
        // Names on the disc in lower case; the catalogue upper-cases them.
        writeFile(content + QStringLiteral("/quelvanes/57001.jpg"), QByteArray(30'000, 'a'));
        // The three photos are 30,000, 1,000 and 0 bytes: only the first holds a full 25,000-byte
        // chunk, and the empty one checks that a zero-byte target is still made.
        writeFile(content + QStringLiteral("/quelvanes/57002.jpg"), QByteArray(1'000, 'b'));
        writeFile(content + QStringLiteral("/quelvanes/65001.jpg"), QByteArray(0, 'c'));
        m_platform = std::make_unique<FakePlatform>();
        // With one argument this sets the free space for every folder to exactly enough, so the
        // space check passes unless a test lowers it.
        m_platform->system.setFreeSpace(kPhotoSpace);
        m_reporter = std::make_unique<RecordingReporter>(m_state.browser);
        m_host = std::make_unique<QWidget>();
        // A shown host lets the panel report isVisible() true once it is opened.
        m_host->resize(1000, 700);
        // The first callback in the context records each enable or disable request in order, and
        // the second counts requests to close the main window; both are reset because the test
        // object lives across rows.
        m_enabled.clear();
        m_mainClosed = 0;
        m_copy = std::make_unique<HardDriveCopy>(
            HardDriveCopyContext{m_state, m_files, m_platform->messages, m_platform->system, *m_reporter,
                                 [this](bool on) { m_enabled << on; }, [this] { ++m_mainClosed; }},
            m_host.get());
        m_host->show();
    }
    void cleanup()
    {
        // The copy is released before m_host, whose destruction also takes the panel.
        m_copy.reset();
        m_host.reset();
        // Every queued answer must have been used: a test that queues too many, or expects a box
        // that never comes, fails here.
        QCOMPARE(m_platform->messages.unusedAnswers(), 0);
    }

    // The space check counts exactly the estimate as enough; one unit less refuses with the figures.
    void spaceCheck_data()
    {
        QTest::addColumn<qint64>("available");
        QTest::addColumn<bool>("shown");
        QTest::newRow("exactly enough") << kPhotoSpace << true;
        QTest::newRow("one unit short") << kPhotoSpace - 1 << false;
    }
    void spaceCheck()
    {
        QFETCH(qint64, available);
        QFETCH(bool, shown);
        m_platform->system.setFreeSpace(available);
        // Only the refused case shows a box, so only it queues an OK; an unused answer would fail
        // cleanup.
        if (!shown)
            m_platform->messages.answer(MessageAnswer::Ok);
        m_copy->ShowCopyPanel(CopyKind::Photos);
        CopyPanel *panel = m_copy->panel();
        QCOMPARE(panel->isVisible(), shown);
        // The title and button text are set even when a refusal keeps the panel hidden.
        QCOMPARE(panel->title()->text(), QStringLiteral("Copy photos from CD-ROM to hard drive"));
        QCOMPARE(panel->copyButton()->text(), QStringLiteral("Copy Photos"));
        if (shown) {
            QCOMPARE(panel->fileGauge()->floodPercent(), 0);
            QCOMPARE(m_platform->messages.count(), 0);
        } else {
            const MessageRequest &box = m_platform->messages.last();
            QCOMPARE(box.title, QStringLiteral("The Quelvarium"));
            QCOMPARE(box.icon, MessageIcon::Critical);
            // One unit short: 482,303,999 / 1024 truncates to 470,999 units, counted as
            // 470,999,000, which is 1,000 under the 471,000,000 estimate.
            QVERIFY(box.text.contains(QStringLiteral("You have:  470,999,000 bytes\r\n")));
            QVERIFY(box.text.contains(QStringLiteral("You need:   1,000 bytes more\r\n")));
        }
    }

    void failedSpaceQuery()
    {
        // A free-space query of -1 gives two boxes: an internal error, then the usual shortage
        // box, where the unknown amount prints as an empty figure against the videos' 144,000,000
        // total.
        m_platform->system.setFreeSpace(-1);
        m_platform->messages.answer({MessageAnswer::Ok, MessageAnswer::Ok});
        m_copy->ShowCopyPanel(CopyKind::Videos);
        QCOMPARE(m_platform->messages.count(), 2);
        QCOMPARE(m_platform->messages.shown().at(0).text, QStringLiteral("Internal GetDisk error!"));
        const QString shortage = m_platform->messages.last().text;
        QVERIFY(shortage.contains(QStringLiteral("You have:   bytes\r\n")));
        QVERIFY(shortage.contains(QStringLiteral("For a total of:   144,000,000 bytes free.")));
        QVERIFY(!m_copy->panel()->isVisible());
    }

    // The photos arrive in the hard-drive folder under their own names, the catalogue is built from there,
    // and the content stays as it was.
    void copyingPhotos()
    {
        m_copy->openFromMenu(CopyKind::Photos);
        // Before any copy, the file label holds a single space rather than an empty string.
        QCOMPARE(m_copy->panel()->fileText()->text(), QStringLiteral(" "));
        // One OK for the success box; no copy-again question comes, because the user folder holds
        // no marked copy yet.
        m_platform->messages.answer(MessageAnswer::Ok);
        m_copy->panel()->copyButton()->click();

        const QString target = m_state.paths.UserFolder + QStringLiteral("/quelvanes/");
        // The targets keep the disc's lower-case names, unlike the catalogue entries checked
        // below.
        QCOMPARE(QDir(target).entryList(QDir::Files), (QStringList{"57001.jpg", "57002.jpg", "65001.jpg"}));
        QCOMPARE(readFile(target + QStringLiteral("57001.jpg")), QByteArray(30'000, 'a'));
        QCOMPARE(QFileInfo(target + QStringLiteral("65001.jpg")).size(), 0);
        // The content folder keeps its three photos; QDir::count also lists the . and .. entries,
        // which makes 5.
        QCOMPARE(QDir(m_state.paths.ProgramFolder + QStringLiteral("/quelvanes")).count(), 5u);

        const MessageRequest &done = m_platform->messages.last();
        QCOMPARE(done.text, QStringLiteral("Photos successfully copied!\r\n"));
        QCOMPARE(done.icon, MessageIcon::Exclamation);
        // The controls are disabled once for the copy and enabled once after it.
        QCOMPARE(m_enabled, (QList<bool>{false, true}));
        // A whole photo copy points the content root at the user folder and rebuilds the catalogue
        // from there, hence the upper-cased path under UserFolder.
        QCOMPARE(m_state.paths.ContentRoot, m_state.paths.UserFolder);
        QCOMPARE(m_state.catalog.PhotoCount(), 3);
        QCOMPARE(m_state.catalog.Photos.first(),
                 m_state.paths.UserFolder + QStringLiteral("/quelvanes/57001.JPG"));
        QVERIFY(!m_copy->panel()->isVisible());
        // The overall gauge ends full, though only one 25,000-byte chunk was counted off the
        // 471,000,000 estimate.
        QCOMPARE(m_copy->panel()->overallGauge()->floodPercent(), 100);
        // The 30,000-byte photo was the only one with a full chunk: it is the file shown.
        QVERIFY(m_copy->panel()->fileText()->text().endsWith(QStringLiteral("/quelvanes/57001.jpg")));
    }

    // A second copy finds the folder: Cancel refuses and leaves the panel hidden, OK replaces every target.
    void copyingAgain_data()
    {
        QTest::addColumn<bool>("again");
        QTest::newRow("refused") << false;
        QTest::newRow("again") << true;
    }
    void copyingAgain()
    {
        QFETCH(bool, again);
        // Cancel refuses at the copy-again question; OK accepts it, and a second OK then dismisses
        // the success box.
        const MessageAnswer answer = again ? MessageAnswer::Ok : MessageAnswer::Cancel;
        const QString old = m_state.paths.UserFolder + QStringLiteral("/quelvanes/57002.jpg");
        // A stale 5,000-byte target plus the completion marker make the folder count as an earlier
        // copy.
        writeFile(old, QByteArray(5'000, 'x'));
        QVERIFY(markPhotoCopyComplete(m_state.paths));
        m_copy->ShowCopyPanel(CopyKind::Photos);
        m_platform->messages.answer(answer);
        if (answer == MessageAnswer::Ok)
            m_platform->messages.answer(MessageAnswer::Ok);
        m_copy->panel()->copyButton()->click();

        // The question is the first box whichever answer follows it.
        const MessageRequest &question = m_platform->messages.shown().at(0);
        QCOMPARE(question.text,
                 QStringLiteral("These files have already been copied\r\nto your hard drive.\r\n\r\n"
                                "Would you like to copy them again?"));
        QCOMPARE(question.buttons, MessageButtons::OkCancel);
        QCOMPARE(question.icon, MessageIcon::Question);
        QVERIFY(!m_copy->panel()->isVisible());
        QCOMPARE(m_copy->copyState().CopyRefused, answer != MessageAnswer::Ok);
        // Accepting overwrites the stale file with the 1,000-byte source, while refusing leaves
        // its 5,000 bytes.
        QCOMPARE(readFile(old),
                 answer == MessageAnswer::Ok ? QByteArray(1'000, 'b') : QByteArray(5'000, 'x'));
        // Refused, the panel is ready for another try; a finished copy starts again from ShowCopyPanel.
        QCOMPARE(m_copy->panel()->copyButton()->isEnabled(), !again);
    }

    // A file that cannot be written is named with the system's words; the others are copied all the same,
    // but the copy is no whole one: the photos are still read from the content.
    void aFailingFileDoesNotStopTheCopy()
    {
        // A folder standing where 57002.jpg should go makes that one file fail, while the disk
        // stays writable and roomy.
        const QString blocked = m_state.paths.UserFolder + QStringLiteral("/quelvanes/57002.jpg");
        QVERIFY(QDir().mkpath(blocked + QStringLiteral("/inside")));
        m_copy->ShowCopyPanel(CopyKind::Photos);
        // The folder holds no completed copy: no "copy them again?" first.
        m_platform->messages.answer({MessageAnswer::Ok, MessageAnswer::Ok});
        m_copy->panel()->copyButton()->click();

        // Exactly two boxes: the system's error for 57002.jpg with no icon, then the
        // incomplete-copy notice, and no success box.
        QCOMPARE(m_platform->messages.count(), 2);
        const MessageRequest &error = m_platform->messages.shown().at(0);
        QCOMPARE(error.icon, MessageIcon::None);
        QVERIFY(!error.text.isEmpty());
        QCOMPARE(m_platform->messages.last().text, photoCopyIncompleteMessage());
        // The blocking folder is left as it was, and the file after it was still copied.
        QVERIFY(QFileInfo(blocked).isDir());
        QVERIFY(QFileInfo::exists(m_state.paths.UserFolder + QStringLiteral("/quelvanes/65001.jpg")));
        // An incomplete copy keeps both the content root and the catalogue on the program folder.
        QCOMPARE(m_state.paths.ContentRoot, m_state.paths.ProgramFolder);
        QCOMPARE(m_state.catalog.Photos.first(),
                 m_state.paths.ProgramFolder + QStringLiteral("/quelvanes/57001.JPG"));
    }

    // A file that fails for a reason of its own is named and the copy goes on; a full disk or a folder that
    // takes no files would fail every file left, so the copy stops at the first with one message that
    // names the cause. Either way the copy is not called successful, and the photos stay on the disc.
    void aFailedCopySaysHowItEnded_data()
    {
        QTest::addColumn<bool>("photos");
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QStringList>("copied");
        // Each cause runs for both kinds: the file's own failure expects the files after the
        // blocked one to be copied, and the stopping causes expect an empty folder.
        for (const bool photos : {true, false}) {
            const QString kind = photos ? QStringLiteral("photos") : QStringLiteral("videos");
            QTest::addRow("%s, the file's own failure", qPrintable(kind))
                << photos << "own"
                << (photos ? QStringList{"57002.jpg", "65001.jpg"} : QStringList{"outro.avi"});
            QTest::addRow("%s, disk full", qPrintable(kind)) << photos << "no space" << QStringList{};
            QTest::addRow("%s, read-only", qPrintable(kind)) << photos << "read-only" << QStringList{};
        }
    }
    void aFailedCopySaysHowItEnded()
    {
        QFETCH(bool, photos);
        QFETCH(QString, cause);
        QFETCH(QStringList, copied);
        const CopyKind kind = photos ? CopyKind::Photos : CopyKind::Videos;
        // intro.avi is 30,000 bytes, the size of 57001.jpg, so the 20,000 free set below falls
        // short of either file with its headroom.
        writeFile(m_state.paths.ProgramFolder + QStringLiteral("/videos/intro.avi"), QByteArray(30'000, 'v'));
        // cleanPath normalises the target so it can be joined with '/' below and searched for in
        // the read-only message.
        const QString folder = QDir::cleanPath(m_copy->targetFolder(kind));
        const QString first = photos ? QStringLiteral("57001.jpg") : QStringLiteral("intro.avi");
        // A second video only where every file is tried: the folder lists them in no set order.
        if (!photos && cause == QLatin1String("own"))
            writeFile(m_state.paths.ProgramFolder + QStringLiteral("/videos/outro.avi"), "v");
        // The first file cannot be written: a folder stands where it is to go.
        QVERIFY(QDir().mkpath(folder + QLatin1Char('/') + first + QStringLiteral("/inside")));
        // The free space and the read-only flag are set on the target folder only.
        if (cause == QLatin1String("no space"))
            m_platform->system.setFreeSpace(folder, 20'000);
        else if (cause == QLatin1String("read-only"))
            m_platform->system.setReadOnly(folder);

        m_copy->ShowCopyPanel(kind);
        // A responder answers OK to whatever box appears, since the number of boxes differs from
        // row to row.
        m_platform->messages.setResponder([](const MessageRequest &) { return MessageAnswer::Ok; });
        m_copy->panel()->copyButton()->click();

        QStringList texts;
        for (const MessageRequest &box : m_platform->messages.shown())
            texts << box.text;
        // The videos have no record of a whole copy: a folder of theirs is always "already copied".
        if (!photos)
            QCOMPARE(texts.takeFirst(), copyAgainQuestion());
        // The file's own failure gives its error box and then the incomplete notice; a lasting
        // cause gives one critical box that names it and, for photos only, says they stay on the
        // disc.
        if (cause == QLatin1String("own")) {
            QCOMPARE(texts.size(), 2);
            QVERIFY(!texts.first().isEmpty());
            QCOMPARE(texts.last(), photos ? photoCopyIncompleteMessage() : videoCopyIncompleteMessage());
        } else {
            QCOMPARE(texts.size(), 1);
            QCOMPARE(m_platform->messages.last().icon, MessageIcon::Critical);
            QVERIFY2(texts.first().contains(
                         cause == QLatin1String("no space") ? QStringLiteral("no more space") : folder),
                     qPrintable(texts.first()));
            QCOMPARE(texts.first().contains(QStringLiteral("photos from the disc")), photos);
        }
        // entryList(QDir::Files) skips the blocking folder, so only files actually copied are
        // listed.
        QCOMPARE(QDir(folder).entryList(QDir::Files), copied);
        // The controls come back on however the copy ended.
        QCOMPARE(m_enabled, (QList<bool>{false, true}));
        QVERIFY(!m_copy->panel()->isVisible());
        QCOMPARE(m_state.paths.ContentRoot, m_state.paths.ProgramFolder);
        // No failed row leaves the completion marker behind.
        QVERIFY(!QFileInfo::exists(photoCopyMarkerPath(m_state.paths)));
    }

    // The copy waits between its chunks with the windows alive. Should the panel (with the main window) or
    // the copy's own object go there, the copy ends at once: no message, nothing touched, no copy recorded.
    void aCopyWhosePanelOrOwnerGoesEndsThere_data()
    {
        QTest::addColumn<bool>("photos");
        QTest::addColumn<bool>("panelGoes");
        QTest::newRow("photos, the panel goes") << true << true;
        QTest::newRow("photos, the copy goes") << true << false;
        QTest::newRow("videos, the panel goes") << false << true;
        QTest::newRow("videos, the copy goes") << false << false;
    }
    void aCopyWhosePanelOrOwnerGoesEndsThere()
    {
        QFETCH(bool, photos);
        QFETCH(bool, panelGoes);
        // 60,000 bytes gives the video full chunks, as 57001.jpg's 30,000 does for the photos, so
        // there is a pause between chunks in which the timer can fire.
        writeFile(m_state.paths.ProgramFolder + QStringLiteral("/videos/intro.avi"), QByteArray(60'000, 'v'));
        // A raw pointer, because the timer may reset m_copy while copyPressed is still running on
        // this object.
        HardDriveCopy *copy = m_copy.get();
        copy->ShowCopyPanel(photos ? CopyKind::Photos : CopyKind::Videos);
        // Fired by the repaint after the first chunk.
        QTimer::singleShot(0, this, [this, panelGoes] {
            if (panelGoes)
                m_host.reset();
            else
                m_copy.reset();
        });
        // By the time this returns the copy object may be gone, so only the platform, the state
        // and the callbacks are checked.
        copy->copyPressed();
        QCOMPARE(m_platform->messages.count(), 0);
        // The controls were disabled but never enabled again: the copy returned before its closing
        // steps.
        QCOMPARE(m_enabled, QList<bool>{false});
        QVERIFY(!QFileInfo::exists(photoCopyMarkerPath(m_state.paths)));
        QCOMPARE(m_state.paths.ContentRoot, m_state.paths.ProgramFolder);
    }

    void noVideosStillReportsSuccess()
    {
        // The content has no videos folder, so the list stays empty, yet the copy still reports
        // success and leaves the content root on the program folder.
        m_copy->ShowCopyPanel(CopyKind::Videos);
        QCOMPARE(m_copy->panel()->copyButton()->text(), QStringLiteral("Copy Videos"));
        m_platform->messages.answer(MessageAnswer::Ok);
        m_copy->panel()->copyButton()->click();
        QVERIFY(m_copy->copyState().VideoList.isEmpty());
        QCOMPARE(m_platform->messages.last().text, QStringLiteral("Videos successfully copied!\r\n"));
        QVERIFY(QDir(m_state.paths.UserFolder + QStringLiteral("/Videos")).isEmpty());
        QCOMPARE(m_state.paths.ContentRoot, m_state.paths.ProgramFolder);
    }

    void copyingVideos()
    {
        writeFile(m_state.paths.ProgramFolder + QStringLiteral("/videos/intro.avi"), QByteArray(60'000, 'v'));
        m_copy->ShowCopyPanel(CopyKind::Videos);
        m_platform->messages.answer(MessageAnswer::Ok);
        m_copy->panel()->copyButton()->click();
        // The recorded list is upper-cased, while the file on disk keeps its own name under a
        // capitalised Videos folder.
        QCOMPARE(m_copy->copyState().VideoList, QStringList{"INTRO.AVI"});
        QCOMPARE(readFile(m_state.paths.UserFolder + QStringLiteral("/Videos/intro.avi")),
                 QByteArray(60'000, 'v'));
    }

    // The installation waits for the panel; the wait ends however the panel goes away.
    void waitingForTheCopy_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("copied");
        QTest::newRow("copied") << "copy" << true;
        QTest::newRow("cancelled") << "cancel" << false;
        QTest::newRow("refused") << "refuse" << false;
        QTest::newRow("space short") << "short" << false;
    }
    void waitingForTheCopy()
    {
        QFETCH(QString, how);
        QFETCH(bool, copied);
        // When space is short the panel never opens: one OK dismisses the shortage box and the
        // wait returns false at once, so no click is scheduled.
        if (how == QLatin1String("short")) {
            m_platform->system.setFreeSpace(1'000);
            m_platform->messages.answer(MessageAnswer::Ok);
        } else if (how == QLatin1String("refuse")) {
            // An earlier marked copy makes the copy button ask again, and Cancel refuses it.
            writeFile(m_state.paths.UserFolder + QStringLiteral("/quelvanes/57001.jpg"), "an earlier copy");
            QVERIFY(markPhotoCopyComplete(m_state.paths));
            m_platform->messages.answer(MessageAnswer::Cancel);
        } else if (how == QLatin1String("copy")) {
            m_platform->messages.answer(MessageAnswer::Ok);
        }
        if (how != QLatin1String("short")) {
            // The click is queued for the event loop that copyPhotosAndWait runs while it waits,
            // since the call does not return until the panel goes.
            QTimer::singleShot(0, this, [this, how] {
                CopyPanel *panel = m_copy->panel();
                (how == QLatin1String("cancel") ? panel->cancelButton() : panel->copyButton())->click();
            });
        }
        QCOMPARE(m_copy->copyPhotosAndWait(), copied);
        // Every ending clears the pending flag and leaves the panel hidden.
        QVERIFY(!m_copy->copyState().CopyPending);
        QVERIFY(!m_copy->panel()->isVisible());
    }

    // Only the photos go; what else lies in the folder keeps it. The program ends all the same.
    void removingPhotos()
    {
        const QString folder = m_state.paths.UserFolder + QStringLiteral("/quelvanes/");
        writeFile(folder + QStringLiteral("57001.JPG"), "p");
        writeFile(folder + QStringLiteral("notes.txt"), "n");
        // The content root is set as after a whole photo copy; removal sets it back to the program
        // folder.
        m_state.paths.ContentRoot = m_state.paths.UserFolder;
        // Answering No to the confirmation leaves the files and does not close the main window.
        m_platform->messages.answer(MessageAnswer::No);
        m_copy->removePhotos();
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("57001.JPG")));
        QCOMPARE(m_mainClosed, 0);

        // Yes confirms the removal, and OK dismisses the closing notice.
        m_platform->messages.answer({MessageAnswer::Yes, MessageAnswer::Ok});
        m_copy->removePhotos();
        // Only the photo is deleted; notes.txt and its folder remain.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"notes.txt"});
        QCOMPARE(m_state.paths.ContentRoot, m_state.paths.ProgramFolder);
        QCOMPARE(m_platform->messages.last().text,
                 QStringLiteral("All Photos Successfully Removed!\r\n\r\n"
                                "You must now exit and re-enter the Quelvarium to allow \r\n"
                                "the software to find the photos on the disk drive.\r\n\r\n"
                                "You must also re-install the Quelvarium Screen Saver \r\n"
                                "if you have previously installed it."));
        QCOMPARE(m_mainClosed, 1);
        // The content folder's three photos, plus the . and .. entries, are untouched.
        QCOMPARE(QDir(m_state.paths.ProgramFolder + QStringLiteral("/quelvanes")).count(), 5u);
    }

    void removingVideos()
    {
        const QString folder = m_state.paths.UserFolder + QStringLiteral("/Videos/");
        writeFile(folder + QStringLiteral("INTRO.AVI"), "v");
        writeFile(folder + QStringLiteral("readme"), "r");
        // Removing videos deletes the whole folder, readme included, and unlike photos it does not
        // close the main window.
        m_platform->messages.answer({MessageAnswer::Yes, MessageAnswer::Ok});
        m_copy->removeVideos();
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(m_platform->messages.last().text, QStringLiteral("All movies successfully removed!"));
        QCOMPARE(m_mainClosed, 0);
    }

private:
    // Recreated in init, so every row writes under a fresh temporary root.
    std::unique_ptr<QTemporaryDir> m_dir;
    CatalogState m_state;
    ContentFiles m_files;
    // Fake message boxes, answered from a queue or a responder and recorded as shown, plus fake
    // disk queries.
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<RecordingReporter> m_reporter;
    std::unique_ptr<QWidget> m_host;
    std::unique_ptr<HardDriveCopy> m_copy;
    // Each bool passed to the enable callback, in call order.
    QList<bool> m_enabled;
    // How many times the close-main-window callback ran.
    int m_mainClosed = 0;
};

QTEST_MAIN(TestCopyPanel)
#include "tst_copypanel.moc"
