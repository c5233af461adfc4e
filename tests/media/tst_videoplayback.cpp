/*
 * Plays short generated films through the platform's video player. It checks that each film
 * reaches Ended without failing, that a file of junk bytes fails and names its path, and that
 * title and full screen settings read back. initTestCase makes the films once into a temp folder.
 * Each test then creates its own player inside a plain window.
 */
#include "platform/qt/qtplatform.h"
#include "platform/videoplayer.h"
#include "platform/videoplayers.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace quelvarium;

// The real player on GStreamer, as the program gets it from its device module, with short films made by
// ffmpeg. Runs with or without an audio device.
class VideoPlaybackTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void playsToTheEnd_data();
    void playsToTheEnd();
    void unplayableFileFails();
    void titleAndFullScreen();

private:
    std::unique_ptr<VideoPlayer> createPlayer(QWidget *parent)
    {
        return m_platform.services().videos.create(parent);
    }

    // Declared before m_platform because members are built in declaration order and m_platform
    // takes m_dir's path.
    QTemporaryDir m_dir;
    QtPlatform m_platform{QStringLiteral("The Quelvarium"), m_dir.path()};
    QString m_ffmpeg;
};

void VideoPlaybackTest::initTestCase()
{
    m_ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    // QSKIP in initTestCase skips every test in the class.
    if (m_ffmpeg.isEmpty())
        QSKIP("ffmpeg is needed to make the films");
    // A one-second test pattern and a 440 Hz tone from ffmpeg's lavfi sources.
    const QStringList video = {"-f", "lavfi", "-i", "testsrc=size=160x120:rate=10", "-t", "1"};
    const QStringList sound = {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=22050", "-t", "1"};
    struct Film
    {
        QString name;
        QStringList arguments;
    };
    const QList<Film> films = {
        {"clip.wmv", video + sound + QStringList{"-c:v", "wmv2", "-c:a", "wmav2"}},
        {"clip.avi", video + QStringList{"-c:v", "mpeg4", "-vtag", "XVID"}},
    };
    for (const Film &film : films) {
        QProcess ffmpeg;
        // -y lets ffmpeg overwrite existing files and -loglevel error limits its output to errors.
        // The output path comes last.
        ffmpeg.start(m_ffmpeg, QStringList{"-loglevel", "error", "-y"} + film.arguments +
                                   QStringList{m_dir.filePath(film.name)});
        QVERIFY(ffmpeg.waitForFinished(60000));
        QCOMPARE(ffmpeg.exitCode(), 0);
    }
    QFile broken(m_dir.filePath(QStringLiteral("broken.wmv")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' give a file with a .wmv name that is not a real film.
    broken.write(QByteArray(4096, 'x'));
}

void VideoPlaybackTest::playsToTheEnd_data()
{
    QTest::addColumn<QString>("film");
    QTest::newRow("WMV with sound") << "clip.wmv";
    QTest::newRow("MPEG-4 AVI") << "clip.avi";
}

void VideoPlaybackTest::playsToTheEnd()
{
    QFETCH(QString, film);
    QWidget window;
    window.resize(320, 240);
    // Declared after window, so the player is destroyed before the window it was given as parent.
    const std::unique_ptr<VideoPlayer> playerOwner = createPlayer(&window);
    VideoPlayer &player = *playerOwner;
    player.widget()->setGeometry(window.rect());
    window.show();
    QSignalSpy failed(&player, &VideoPlayer::failed);
    player.setSource(m_dir.filePath(film));
    QCOMPARE(player.source(), m_dir.filePath(film));
    // Playback advances in the event loop, and the status is polled for up to 20 s.
    QTRY_COMPARE_WITH_TIMEOUT(player.status(), VideoStatus::Ended, 20000);
    QCOMPARE(failed.count(), 0);
}

void VideoPlaybackTest::unplayableFileFails()
{
    QWidget window;
    const std::unique_ptr<VideoPlayer> playerOwner = createPlayer(&window);
    VideoPlayer &player = *playerOwner;
    window.show();
    QSignalSpy failed(&player, &VideoPlayer::failed);
    player.setSource(m_dir.filePath(QStringLiteral("broken.wmv")));
    QTRY_VERIFY_WITH_TIMEOUT(failed.count() > 0, 20000);
    // The first argument of failed is the source path.
    QCOMPARE(failed.first().first().toString(), m_dir.filePath(QStringLiteral("broken.wmv")));
    QCOMPARE(player.status(), VideoStatus::Failed);
}

void VideoPlaybackTest::titleAndFullScreen()
{
    QWidget window;
    const std::unique_ptr<VideoPlayer> playerOwner = createPlayer(&window);
    VideoPlayer &player = *playerOwner;
    window.show();
    player.setTitle(QStringLiteral("1953 Introduction"));
    QCOMPARE(player.title(), QStringLiteral("1953 Introduction"));
    QVERIFY(!player.isFullScreen());
    player.setFullScreen(true);
    QVERIFY(player.isFullScreen());
    player.setFullScreen(false);
    QVERIFY(!player.isFullScreen());
}

QTEST_MAIN(VideoPlaybackTest)
#include "tst_videoplayback.moc"
