/*
 * Opens a film with QMediaPlayer and blocks in a local event loop until the media stack reports it
 * loaded, reports a failure, or 15 seconds pass; an empty result means success. The status, error
 * and timer callbacks all write into problem and quit the same loop.
 */
#include "videoprobe.h"

#include <QEventLoop>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoSink>

namespace quelvarium {

bool canProbeVideos()
{
    QMediaPlayer player;
    return player.isAvailable();
}

QString probeVideo(const QString &realPath)
{
    QMediaPlayer player;
    QVideoSink sink; // a film is only looked at once something would show its pictures
    player.setVideoSink(&sink);
    QEventLoop loop;
    QString problem;
    // Loaded or buffered media ends the wait with no problem; only InvalidMedia sets one here.
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop,
                     [&](QMediaPlayer::MediaStatus status) {
                         if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia)
                             loop.quit();
                         else if (status == QMediaPlayer::InvalidMedia) {
                             problem = QStringLiteral("the media stack cannot play it");
                             loop.quit();
                         }
                     });
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &loop,
                     [&](QMediaPlayer::Error, const QString &text) {
                         problem = QStringLiteral("the media stack cannot play it: %1").arg(text);
                         loop.quit();
                     });
    // The loop is the timer's context object, so the timeout is dropped once the function returns.
    QTimer::singleShot(15000, &loop, [&] {
        problem = QStringLiteral("the media stack did not finish opening it within 15 seconds");
        loop.quit();
    });
    player.setSource(QUrl::fromLocalFile(realPath));
    // The loop is skipped when the media is already loaded, since a quit issued before exec would
    // not end a later exec.
    if (player.mediaStatus() != QMediaPlayer::LoadedMedia)
        loop.exec();
    // Checked only when loading succeeded, so a file that opens but holds no video stream still
    // fails.
    if (problem.isEmpty() && !player.hasVideo())
        problem = QStringLiteral("holds no video stream");
    return problem;
}

} // namespace quelvarium
