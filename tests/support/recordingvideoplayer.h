#pragma once

#include "platform/videoplayer.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace quelvarium {

// Records the player commands as "source <path>", "title <text>" and "fullscreen on|off". A film set
// counts as playing at once; fail() plays the back end reporting that it cannot play it.
class RecordingVideoPlayer : public VideoPlayer
{
    Q_OBJECT
public:
    explicit RecordingVideoPlayer(QWidget *parent);
    ~RecordingVideoPlayer() override;

    QWidget *widget() override { return m_widget; }
    void setSource(const QString &path) override;
    QString source() const override { return m_source; }
    void setTitle(const QString &title) override;
    QString title() const override { return m_title; }
    bool setFullScreen(bool fullScreen) override;
    bool isFullScreen() const override { return m_fullScreen; }
    VideoStatus status() const override { return m_status; }

    // Whether the switch to full screen succeeds.
    void setFullScreenResult(bool accepted) { m_fullScreenAccepted = accepted; }
    void fail(const QString &reason = QStringLiteral("could not be decoded"));
    void finish();

    const QStringList &commands() const { return m_commands; }
    void clear() { m_commands.clear(); }

private:
    void setStatus(VideoStatus status);

    QPointer<QWidget> m_widget;
    QStringList m_commands;
    QString m_source;
    QString m_title;
    bool m_fullScreen = false;
    bool m_fullScreenAccepted = true;
    VideoStatus m_status = VideoStatus::Idle;
};

} // namespace quelvarium
