/*
 * Builds a film panel whose widgets are all children of m_widget: a title label, a QVideoWidget,
 * and a row of play/pause, stop, position, time and volume controls. A QMediaPlayer owned by this
 * object drives the panel. The player's signals are reduced to VideoStatus values and passed out
 * through setStatus(), which calls onStatusChanged only on a change, and through reportFailure(),
 * which calls onFailed with the current source.
 */
#include "platform/qt/devices/qtvideoplayer.h"

#include <QAudioOutput>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMediaDevices>
#include <QSlider>
#include <QStyle>
#include <QTime>
#include <QToolButton>
#include <QUrl>
#include <QVideoWidget>

namespace quelvarium {

namespace {

QString clockText(qint64 milliseconds)
{
    // Example: 75000 ms shows "1:15"; from one hour on the hours appear, so 3725000 ms shows
    // "1:02:05".
    const QTime time = QTime(0, 0).addMSecs(int(milliseconds));
    return time.toString(milliseconds >= 3600 * 1000 ? QStringLiteral("h:mm:ss") : QStringLiteral("m:ss"));
}

} // namespace

QtVideoPlayer::QtVideoPlayer(QWidget *parent) : m_widget(new QWidget(parent))
{
    m_widget->setObjectName(QStringLiteral("WindowsMediaPlayer1"));
    m_widget->setAutoFillBackground(true);
    QPalette palette = m_widget->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    m_widget->setPalette(palette);

    m_title = new QLabel(m_widget);
    m_title->setObjectName(QStringLiteral("playerTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    m_video = new QVideoWidget(m_widget);
    m_video->setFocusPolicy(Qt::StrongFocus);
    // The filter sees the video widget's double-clicks and Escape presses, which eventFilter()
    // turns into full-screen changes.
    m_video->installEventFilter(this);
    m_video->setAccessibleName(tr("Video"));

    m_playPause = new QToolButton(m_widget);
    m_playPause->setAccessibleName(tr("Play or pause"));
    m_stop = new QToolButton(m_widget);
    m_stop->setIcon(m_widget->style()->standardIcon(QStyle::SP_MediaStop));
    m_stop->setAccessibleName(tr("Stop"));
    m_position = new QSlider(Qt::Horizontal, m_widget);
    m_position->setAccessibleName(tr("Position"));
    m_time = new QLabel(clockText(0), m_widget);
    m_volume = new QSlider(Qt::Horizontal, m_widget);
    m_volume->setRange(0, 100);
    m_volume->setValue(50);
    m_volume->setMaximumWidth(70);
    m_volume->setAccessibleName(tr("Volume"));

    auto *controls = new QHBoxLayout;
    controls->setContentsMargins(4, 2, 4, 2);
    controls->addWidget(m_playPause);
    controls->addWidget(m_stop);
    controls->addWidget(m_position, 1);
    controls->addWidget(m_time);
    controls->addWidget(m_volume);
    auto *layout = new QVBoxLayout(m_widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_title);
    layout->addWidget(m_video, 1);
    layout->addLayout(controls);

    // The player and the audio output are children of this object, so they go when it does; the
    // widgets belong to m_widget.
    m_player = new QMediaPlayer(this);
    m_player->setVideoOutput(m_video);
    // Without any audio output the back end may refuse the whole film; a silent film is better.
    if (!QMediaDevices::audioOutputs().isEmpty()) {
        m_audio = new QAudioOutput(this);
        m_audio->setVolume(0.5f);
        m_player->setAudioOutput(m_audio);
    } else {
        m_volume->setEnabled(false);
    }

    auto showPlaybackState = [this] {
        const bool playing = m_player->playbackState() == QMediaPlayer::PlayingState;
        m_playPause->setIcon(
            m_widget->style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
        // A film already marked Failed stays Failed even if the back end goes on playing.
        if (playing && m_status != VideoStatus::Failed)
            setStatus(VideoStatus::Playing);
    };
    // Run once now, so the button shows the play icon before any signal arrives.
    showPlaybackState();
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, showPlaybackState);
    connect(m_playPause, &QToolButton::clicked, this, [this] {
        // Pauses when playing; otherwise it plays only once setSource() has given a file, so
        // before that the button does nothing.
        if (m_player->playbackState() == QMediaPlayer::PlayingState)
            m_player->pause();
        else if (!m_source.isEmpty())
            m_player->play();
    });
    connect(m_stop, &QToolButton::clicked, m_player, &QMediaPlayer::stop);
    connect(m_player, &QMediaPlayer::durationChanged, this, [this](qint64 duration) {
        m_position->setRange(0, int(duration));
        updateTime();
    });
    connect(m_player, &QMediaPlayer::positionChanged, this, [this](qint64 position) {
        // While the person drags the slider, playback reports do not pull it back under the mouse;
        // the time text still follows.
        if (!m_position->isSliderDown())
            m_position->setValue(int(position));
        updateTime();
    });
    // sliderMoved comes only from dragging, not from the setValue() above, so playback reports
    // never seek the player.
    connect(m_position, &QSlider::sliderMoved, m_player,
            [this](int position) { m_player->setPosition(position); });
    // Maps 0..100 to the output's 0.0..1.0, so 50 gives the starting 0.5.
    connect(m_volume, &QSlider::valueChanged, this, [this](int volume) {
        if (m_audio)
            m_audio->setVolume(float(volume) / 100.0f);
    });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &QtVideoPlayer::onMediaStatusChanged);
    connect(m_player, &QMediaPlayer::errorOccurred, this, &QtVideoPlayer::onError);
}

QtVideoPlayer::~QtVideoPlayer()
{
    // The player is stopped and detached from the video widget before the widget tree is deleted;
    // if a parent already deleted m_widget, the QPointer is null and the delete does nothing.
    m_player->stop();
    m_player->setVideoOutput(nullptr);
    delete m_widget;
}

void QtVideoPlayer::setSource(const QString &path)
{
    m_source = path;
    // The status becomes Loading at once, before the back end reports anything, and playback is
    // asked for without waiting for loading.
    setStatus(VideoStatus::Loading);
    m_player->stop();
    m_player->setSource(QUrl::fromLocalFile(path));
    m_player->play();
}

void QtVideoPlayer::setTitle(const QString &title)
{
    m_title->setText(title);
    m_video->setWindowTitle(title);
}

QString QtVideoPlayer::title() const
{
    return m_title->text();
}

bool QtVideoPlayer::setFullScreen(bool fullScreen)
{
    m_video->setFullScreen(fullScreen);
    if (fullScreen) {
        // Activating and focusing the full-screen widget lets its Escape key reach the event
        // filter.
        m_video->activateWindow();
        m_video->setFocus();
    }
    // Tells whether the widget really reached the state asked for.
    return m_video->isFullScreen() == fullScreen;
}

bool QtVideoPlayer::isFullScreen() const
{
    return m_video->isFullScreen();
}

bool QtVideoPlayer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_video) {
        // Returning true consumes the double-click or the Escape; every other event goes on as
        // usual.
        if (event->type() == QEvent::MouseButtonDblClick) {
            setFullScreen(!m_video->isFullScreen());
            return true;
        }
        if (event->type() == QEvent::KeyPress && m_video->isFullScreen() &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            setFullScreen(false);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void QtVideoPlayer::setStatus(VideoStatus status)
{
    // Repeated states are dropped, so several LoadingMedia reports still give a single Loading.
    if (m_status == status)
        return;
    m_status = status;
    if (onStatusChanged)
        onStatusChanged(status);
}

void QtVideoPlayer::onMediaStatusChanged(QMediaPlayer::MediaStatus mediaStatus)
{
    switch (mediaStatus) {
    case QMediaPlayer::NoMedia:
        setStatus(VideoStatus::Idle);
        break;
    case QMediaPlayer::LoadingMedia:
        setStatus(VideoStatus::Loading);
        break;
    case QMediaPlayer::EndOfMedia:
        setStatus(VideoStatus::Ended);
        break;
    case QMediaPlayer::InvalidMedia:
        setStatus(VideoStatus::Failed);
        reportFailure(m_player->errorString());
        break;
    // Loaded, buffering and similar states count as Playing only while the player plays; otherwise
    // the status stays as it was.
    default:
        if (m_player->playbackState() == QMediaPlayer::PlayingState)
            setStatus(VideoStatus::Playing);
        break;
    }
}

void QtVideoPlayer::onError(QMediaPlayer::Error error, const QString &text)
{
    // A NoError report leaves the status unchanged.
    if (error == QMediaPlayer::NoError)
        return;
    setStatus(VideoStatus::Failed);
    reportFailure(text);
}

void QtVideoPlayer::reportFailure(const QString &reason)
{
    if (onFailed)
        onFailed(m_source, reason);
}

void QtVideoPlayer::updateTime()
{
    // Example: "0:42 / 3:10".
    m_time->setText(clockText(m_player->position()) + QStringLiteral(" / ") +
                    clockText(m_player->duration()));
}

} // namespace quelvarium
