#include "recordingvideoplayer.h"

namespace quelvarium {

RecordingVideoPlayer::RecordingVideoPlayer(QWidget *parent) : m_widget(new QWidget(parent)) {}

RecordingVideoPlayer::~RecordingVideoPlayer()
{
    delete m_widget;
}

void RecordingVideoPlayer::setSource(const QString &path)
{
    m_commands.append(QStringLiteral("source ") + path);
    m_source = path;
    setStatus(VideoStatus::Playing);
}

void RecordingVideoPlayer::setTitle(const QString &title)
{
    m_commands.append(QStringLiteral("title ") + title);
    m_title = title;
}

bool RecordingVideoPlayer::setFullScreen(bool fullScreen)
{
    m_commands.append(fullScreen ? QStringLiteral("fullscreen on") : QStringLiteral("fullscreen off"));
    if (m_fullScreenAccepted)
        m_fullScreen = fullScreen;
    return m_fullScreenAccepted;
}

void RecordingVideoPlayer::fail(const QString &reason)
{
    setStatus(VideoStatus::Failed);
    emit failed(m_source, reason);
}

void RecordingVideoPlayer::finish()
{
    setStatus(VideoStatus::Ended);
}

void RecordingVideoPlayer::setStatus(VideoStatus status)
{
    if (m_status == status)
        return;
    m_status = status;
    emit statusChanged(status);
}

} // namespace quelvarium
