#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace quelvarium {

// What the video window sees of the film on show.
enum class VideoStatus
{
    Idle,    // no film set yet
    Loading, // a film was set and is being opened
    Playing, // frames are on screen (also while paused by the person)
    Ended,   // the film ran to its end
    Failed   // the film could not be opened or played
};

// What a film player offers the video window: its picture and controls, the film, the title, full screen.
class VideoControls
{
public:
    virtual ~VideoControls() = default;
    // The player's picture and controls, for the window to place. It belongs to the player and goes
    // away with it.
    virtual QWidget *widget() = 0;
    // Opens the film and starts it; the film on show before stops.
    virtual void setSource(const QString &path) = 0;
    virtual QString source() const = 0;
    // The title the player shows for the current film.
    virtual void setTitle(const QString &title) = 0;
    virtual QString title() const = 0;
    // False when the player refused the switch (no film, no screen).
    virtual bool setFullScreen(bool fullScreen) = 0;
    virtual bool isFullScreen() const = 0;
    virtual VideoStatus status() const = 0;
};

// An embedded media player with its own transport controls. Setting a film starts it without a further
// call; errors arrive later, from the player's own event loop, as failed().
class VideoPlayer : public QObject, public VideoControls
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void statusChanged(quelvarium::VideoStatus status);
    // The film set last could not be opened or played. May arrive more than once for one film.
    void failed(const QString &source, const QString &reason);
};

} // namespace quelvarium
