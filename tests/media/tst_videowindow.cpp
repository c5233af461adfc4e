/*
 * Tests the video window and the function that opens it. It uses recording video players, a fixed
 * list of disc drives and a recording error reporter. init builds a temp folder with a start
 * folder, drives that lack films, a drive that holds them, and a short manifest. makeWindow builds
 * a window directly on the disc's Videos folder, while the openVideoWindow tests let it search the
 * drives and run the window modally. The cases cover title colours, the source and title sent to
 * the player, the reported error codes and failure marks, and the codec installer's question.
 */
#include "catalog/catalogstate.h"
#include "content/manifestentries.h"
#include "fixedsysteminfo.h"
#include "media/ui/openvideowindow.h"
#include "media/ui/videowindow.h"
#include "media/videocodecinstaller.h"
#include "platform/contentfiles.h"
#include "recordingerrorreporter.h"
#include "recordingvideoplayers.h"
#include "scriptedmessageboxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace quelvarium;

namespace {

// Creates an empty file, making any missing parent folders first.
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// Codes the first count title states as W, G and R, the same coding the rule test uses.
QString states(const VideoWindow &window, int count)
{
    QString text;
    for (int i = 0; i < count; ++i) {
        const TitleState state = window.titleState(i);
        text += state == TitleState::NotPlayed ? u'W' : state == TitleState::Played ? u'G' : u'R';
    }
    return text;
}

} // namespace

// Drives that stand in for the disc: "empty" has nothing, "nowmv" only an AVI, "disc" the films.
class VideoWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithWhiteTitlesUnderThePicture();
    void pressingATitlePlaysItWithItsTitle();
    void titleColours_data();
    void titleColours();
    void missingFileReportsAndKeepsTheFilm_data();
    void missingFileReportsAndKeepsTheFilm();
    void playerFailureReportedOncePerTitle();
    void failureOfAnEarlierFilmIsIgnored();
    void fullScreenIgnoresRefusal();
    void tabOrderFollowsIndex();

    void searchFeedsTheVideoFolder();
    void discNotFoundKeepsWindowShut();
    void maintenanceModeUsesStartFolder();

    void codecInstaller_data();
    void codecInstaller();

private:
    std::unique_ptr<VideoWindow> makeWindow();
    MediaContext context() { return {*m_state, m_files, *m_reporter}; }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<CatalogState> m_state;
    std::unique_ptr<RecordingErrorReporter> m_reporter;
    RecordingVideoPlayers m_players;
    FixedSystemInfo m_system;
    ContentFiles m_files;
    QList<VideoEntry> m_videos;
    QString m_disc;
};

void VideoWindowTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    const QString root = m_dir->path();
    QDir().mkpath(root + QStringLiteral("/empty"));
    touch(root + QStringLiteral("/nowmv/Videos/1985 Film.avi"));
    m_disc = root + QStringLiteral("/disc");
    touch(m_disc + QStringLiteral("/Videos/History.wmv"));
    touch(m_disc + QStringLiteral("/Videos/1953 Introduction.WMV"));
    touch(m_disc + QStringLiteral("/Videos/1987 Model Year.avi"));
    touch(root + QStringLiteral("/start/Videos/History.wmv"));
    // A fresh player factory for each test, so created() and last() start over.
    m_players = RecordingVideoPlayers();
    m_files.invalidateAll();
    // Drives in search order: one that does not exist, one empty, one holding only an AVI, and the
    // disc last. Only the last should be accepted.
    m_system.setDiscDrives({root + QStringLiteral("/missing"), root + QStringLiteral("/empty"),
                            root + QStringLiteral("/nowmv"), m_disc});

    m_state = std::make_unique<CatalogState>();
    // Every path starts on the start folder, whose Videos folder holds only History.wmv.
    m_state->paths.StartFolder = root + QStringLiteral("/start");
    m_state->paths.ProgramFolder = m_state->paths.StartFolder;
    m_state->paths.ContentRoot = m_state->paths.StartFolder;
    m_state->paths.DiscRoot = m_state->paths.StartFolder;
    m_reporter = std::make_unique<RecordingErrorReporter>(m_state->browser);
    // Row 2's film is not on disc and row 14's name climbs out of the folder. All other rows
    // beyond those listed have no film.
    m_videos = {
        {0, QStringLiteral("History of the Quelvane"), QStringLiteral("History.wmv"), {}},
        {1, QStringLiteral("1953 Introduction"), QStringLiteral("1953 Introduction.wmv"), {}},
        {2, QStringLiteral("1953 First Year"), QStringLiteral("1953 First Year.wmv"), {}},
        {13, QStringLiteral("1987 Model Year"), QStringLiteral("1987 Model Year.avi"), {}},
        {14, QStringLiteral("Outside"), QStringLiteral("../History.wmv"), {}},
    };
}

void VideoWindowTest::cleanup()
{
    m_dir.reset();
}

// Sets VideoFolder by hand, as a successful disc search would, and passes no parent.
std::unique_ptr<VideoWindow> VideoWindowTest::makeWindow()
{
    m_state->paths.VideoFolder = m_disc + QStringLiteral("/Videos/");
    return std::make_unique<VideoWindow>(videoTitleTable(m_videos), context(), m_players, nullptr);
}

void VideoWindowTest::opensWithWhiteTitlesUnderThePicture()
{
    auto window = makeWindow();
    window->show();
    QCOMPARE(window->windowTitle(), QStringLiteral(" Quelvane Videos"));
    QCOMPARE(states(*window, 72), QString(72, u'W'));
    QCOMPARE(window->titleButton(0)->text(), QStringLiteral("History of the Quelvane"));
    QVERIFY(window->titlePicture()->isVisible());
    QVERIFY(!window->fullScreenButton()->isEnabled());
    QCOMPARE(window->titleButton(0)->palette().color(QPalette::ButtonText), QColor(Qt::white));
    // The picture lies in front of the player.
    QVERIFY(window->titlePicture()->geometry().contains(window->player().widget()->geometry()));
}

void VideoWindowTest::pressingATitlePlaysItWithItsTitle()
{
    auto window = makeWindow();
    window->titleButton(1)->click();
    // The disc's name differs in case from the manifest's; the player gets the real file.
    QCOMPARE(m_players.last()->commands(), QStringList({QStringLiteral("source ") + m_disc +
                                                            QStringLiteral("/Videos/1953 Introduction.WMV"),
                                                        QStringLiteral("title 1953 Introduction")}));
    QVERIFY(window->titlePicture()->isHidden());
    QVERIFY(window->fullScreenButton()->isEnabled());
    QCOMPARE(window->titleButton(1)->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    QVERIFY(m_reporter->reports().isEmpty());
    QVERIFY(!QApplication::overrideCursor());

    // An AVI row plays from the same folder.
    window->titleButton(13)->click();
    QCOMPARE(m_players.last()->source(), m_disc + QStringLiteral("/Videos/1987 Model Year.avi"));
    // Starting another title turns the earlier title green.
    QCOMPARE(window->titleButton(1)->palette().color(QPalette::ButtonText), QColor(0, 255, 0));
}

void VideoWindowTest::titleColours_data()
{
    QTest::addColumn<QList<int>>("presses");
    QTest::addColumn<QString>("states");
    QTest::addColumn<int>("films");
    // films counts source commands on the last player: a restart sends a second one, and a missing
    // film sends none.
    QTest::newRow("same title twice restarts it") << QList<int>{1, 1} << "WRWW" << 2;
    QTest::newRow("a second title") << QList<int>{0, 1} << "GRWW" << 2;
    // Title 2 turns red even though its film is missing, and title 0 still turns green.
    QTest::newRow("a missing film stays red") << QList<int>{0, 2} << "GWRW" << 1;
    // After a failed press on title 2, pressing title 0 turns 2 green like any earlier title.
    QTest::newRow("after a missing film") << QList<int>{2, 0} << "RWGW" << 1;
}

void VideoWindowTest::titleColours()
{
    QFETCH(QList<int>, presses);
    QFETCH(QString, states);
    QFETCH(int, films);
    auto window = makeWindow();
    for (int pressed : presses)
        window->titleButton(pressed)->click();
    QCOMPARE(::states(*window, 4), states);
    const QStringList sources = m_players.last()->commands().filter(QStringLiteral("source "));
    QCOMPARE(sources.size(), films);
}

void VideoWindowTest::missingFileReportsAndKeepsTheFilm_data()
{
    QTest::addColumn<int>("title");
    QTest::newRow("file not in the folder") << 2;
    // Title 40 has no entry, so its caption and file are empty.
    QTest::newRow("row without a film") << 40;
    QTest::newRow("name leaving the folder") << 14;
}

void VideoWindowTest::missingFileReportsAndKeepsTheFilm()
{
    QFETCH(int, title);
    auto window = makeWindow();
    // A film plays first and its commands are cleared, so the check shows that the failed press
    // sends nothing to the player.
    window->titleButton(0)->click();
    m_players.last()->clear();
    bool pointerRestored = false;
    // Runs inside report, so it records whether the override cursor was already gone when the
    // message appeared.
    m_reporter->setOnReport([&] { pointerRestored = !QApplication::overrideCursor(); });
    window->titleButton(title)->click();
    // A missing film is reported with the failure mark, unlike a missing file in the sound panel.
    QCOMPARE(m_reporter->reports(), QStringList({QStringLiteral("ER045!")}));
    QVERIFY(pointerRestored);
    QVERIFY(m_players.last()->commands().isEmpty());
    QCOMPARE(m_players.last()->source(), m_disc + QStringLiteral("/Videos/History.wmv"));
    // The pressed title still turns red and title 0 green, while the player keeps History.wmv.
    QCOMPARE(window->titleState(title), TitleState::Playing);
    QCOMPARE(window->titleState(0), TitleState::Played);
}

void VideoWindowTest::playerFailureReportedOncePerTitle()
{
    auto window = makeWindow();
    window->show();
    window->titleButton(0)->click();
    // A back end signalling again while the message is up must not stack up messages.
    m_reporter->setOnReport([&] { m_players.last()->fail(); });
    // Two failures, plus the one raised inside report, still give a single report.
    m_players.last()->fail();
    m_players.last()->fail();
    QCOMPARE(m_reporter->reports(), QStringList({QStringLiteral("ER045!")}));
    QVERIFY(window->isVisible());

    m_reporter->setOnReport({});
    // Pressing a title re-arms reporting: title 0 again and then title 1 each add one report,
    // three in all.
    window->titleButton(0)->click();
    m_players.last()->fail();
    window->titleButton(1)->click();
    m_players.last()->fail();
    QCOMPARE(m_reporter->reports().size(), 3);
}

void VideoWindowTest::failureOfAnEarlierFilmIsIgnored()
{
    auto window = makeWindow();
    window->titleButton(0)->click();
    RecordingVideoPlayer &player = *m_players.last();
    window->titleButton(1)->click();
    // A late error of the film that played before.
    emit player.failed(m_disc + QStringLiteral("/Videos/History.wmv"), QStringLiteral("late"));
    // The failure names History.wmv while the 1953 film is the source, and nothing is reported.
    QVERIFY(m_reporter->reports().isEmpty());
}

void VideoWindowTest::fullScreenIgnoresRefusal()
{
    auto window = makeWindow();
    window->titleButton(0)->click();
    // The player refuses full screen; the window has still sent the request and reports nothing.
    m_players.last()->setFullScreenResult(false);
    window->fullScreenButton()->click();
    QCOMPARE(m_players.last()->commands().constLast(), QStringLiteral("fullscreen on"));
    QVERIFY(m_reporter->reports().isEmpty());
}

void VideoWindowTest::tabOrderFollowsIndex()
{
    auto window = makeWindow();
    // Focus moves from each title to the next by index, through to title 71.
    for (int i = 0; i < 71; ++i)
        QCOMPARE(window->titleButton(i)->nextInFocusChain(), window->titleButton(i + 1));
}

void VideoWindowTest::searchFeedsTheVideoFolder()
{
    // The window is modal: look at it and press a title once it is up, then leave.
    QString seenFolder;
    // openVideoWindow runs the window modally and returns only once it closes, so the checks run
    // from a zero timer inside that loop.
    QTimer::singleShot(0, this, [&] {
        auto *window = qobject_cast<VideoWindow *>(QApplication::activeModalWidget());
        QVERIFY(window);
        seenFolder = m_state->paths.VideoFolder;
        window->titleButton(13)->click();
        window->exitButton()->click();
    });
    QVERIFY(openVideoWindow(m_videos, context(), m_system, m_players, nullptr));
    // The search passed over the missing, empty and AVI-only drives and stored the disc as
    // DiscRoot.
    QCOMPARE(m_state->paths.DiscRoot, m_disc);
    QCOMPARE(seenFolder, m_disc + QStringLiteral("/Videos/"));
    QCOMPARE(m_players.created(), 1);
    QVERIFY(m_reporter->reports().isEmpty());
    // The pending code is left at ER045 even though nothing was reported.
    QCOMPARE(m_state->browser.PendingErrorCode, QStringLiteral("ER045"));
}

void VideoWindowTest::discNotFoundKeepsWindowShut()
{
    m_system.setDiscDrives(
        {m_dir->path() + QStringLiteral("/empty"), m_dir->path() + QStringLiteral("/nowmv")});
    // Neither drive is accepted: the function returns false, reports ER555 without the mark and
    // creates no player.
    QVERIFY(!openVideoWindow(m_videos, context(), m_system, m_players, nullptr));
    QCOMPARE(m_reporter->reports(), QStringList({QStringLiteral("ER555")}));
    QCOMPARE(m_players.created(), 0);
}

void VideoWindowTest::maintenanceModeUsesStartFolder()
{
    m_state->browser.MaintenanceMode = true;
    m_system.setDiscDrives({});
    QTimer::singleShot(0, this, [&] {
        auto *window = qobject_cast<VideoWindow *>(QApplication::activeModalWidget());
        QVERIFY(window);
        window->titleButton(0)->click();
        window->exitButton()->click();
    });
    // In maintenance mode, with no drives listed at all, the window still opens and plays from the
    // start folder's Videos folder.
    QVERIFY(openVideoWindow(m_videos, context(), m_system, m_players, nullptr));
    QVERIFY(m_reporter->reports().isEmpty());
    QCOMPARE(m_players.created(), 1);
    QCOMPARE(m_state->paths.VideoFolder, m_state->paths.StartFolder + QStringLiteral("/Videos/"));
}

void VideoWindowTest::codecInstaller_data()
{
    // The answer to the single Yes/No question decides the return value. Answering yes in the temp
    // folder reports ER003 with the failure mark.
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<QStringList>("reports");
    QTest::newRow("no") << MessageAnswer::No << QStringList();
    QTest::newRow("yes: nothing to install here")
        << MessageAnswer::Yes << QStringList({QStringLiteral("ER003!")});
}

void VideoWindowTest::codecInstaller()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(QStringList, reports);
    ScriptedMessageBoxes messages;
    messages.answer(answer);
    QCOMPARE(installVideoCodec(messages, *m_state, *m_reporter), answer == MessageAnswer::Yes);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().buttons, MessageButtons::YesNo);
    QCOMPARE(messages.last().icon, MessageIcon::Question);
    // The question text is compared exactly, CRLF line breaks included.
    QCOMPARE(messages.last().text,
             QStringLiteral("If you are experiencing difficulties running the Quelvane movies,\r\n"
                            "you may need to install the Intel Indeo Video Software.\r\n\r\n"
                            "Would you like to install this software now?"));
    QCOMPARE(m_reporter->reports(), reports);
}

QTEST_MAIN(VideoWindowTest)
#include "tst_videowindow.moc"
