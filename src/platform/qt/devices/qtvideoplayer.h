#pragma once

#include "platform/qt/devicemodule.h"

#include <QAudioDevice>
#include <QMediaPlayer>
#include <QPointer>
#include <QWidget>

class QAudioOutput;
class QLabel;
class QSlider;
class QToolButton;
class QVideoWidget;

namespace quelvarium {

// The video player on Qt Multimedia: a QVideoWidget under a title line, with play/pause, stop, a
// position bar and a volume bar (50 of 100 at the start). On a machine without an audio output the film
// plays without sound rather than not at all. Escape or a double-click leaves full screen; a double-click
// also enters it.
class QtVideoPlayer : public QObject, public VideoDevice
{
    Q_OBJECT
public:
    explicit QtVideoPlayer(QWidget *parent);
    ~QtVideoPlayer() override;
    QtVideoPlayer(const QtVideoPlayer &) = delete;
    QtVideoPlayer &operator=(const QtVideoPlayer &) = delete;

    QWidget *widget() override { return m_widget; }
    void setSource(const QString &path) override;
    QString source() const override { return m_source; }
    void setTitle(const QString &title) override;
    QString title() const override;
    bool setFullScreen(bool fullScreen) override;
    bool isFullScreen() const override;
    VideoStatus status() const override { return m_status; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setStatus(VideoStatus status);
    void onMediaStatusChanged(QMediaPlayer::MediaStatus mediaStatus);
    void onError(QMediaPlayer::Error error, const QString &text);
    void reportFailure(const QString &reason);
    void updateTime();

    QPointer<QWidget> m_widget;
    QVideoWidget *m_video = nullptr;
    QLabel *m_title = nullptr;
    QToolButton *m_playPause = nullptr;
    QToolButton *m_stop = nullptr;
    QSlider *m_position = nullptr;
    QLabel *m_time = nullptr;
    QSlider *m_volume = nullptr;
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_audio = nullptr;
    QString m_source;
    VideoStatus m_status = VideoStatus::Idle;
};

} // namespace quelvarium
