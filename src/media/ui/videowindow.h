#pragma once

#include "media/mediacontext.h"
#include "media/titlecolours.h"
#include "media/videotitles.h"

#include <QDialog>
#include <QList>
#include <memory>

class QAbstractButton;
class QFrame;
class QLabel;
class QPushButton;

namespace quelvarium {

class VideoPlayer;
class VideoPlayers;

// The video window frmVideos: 72 title buttons around the player, Full Screen and Exit Videos. Pressing a
// title plays its film from the current video folder; the button colours tell what was played during
// this opening. A film that is missing or cannot be played is reported as ER045 once, and the window
// stays open.
class VideoWindow : public QDialog
{
    Q_OBJECT
public:
    VideoWindow(QList<VideoTitle> titles, const MediaContext &context, VideoPlayers &players,
                QWidget *mainWindow);
    ~VideoWindow() override;

    // optMovie(index) pressed.
    void playTitle(int index);

    TitleState titleState(int index) const { return m_states.at(index); }
    QAbstractButton *titleButton(int index) const;
    QAbstractButton *fullScreenButton() const;
    QAbstractButton *exitButton() const;
    QWidget *titlePicture() const;
    VideoPlayer &player() { return *m_player; }

private:
    void layOut();
    void showTitleColours();
    void onPlayerFailed(const QString &source);

    QList<VideoTitle> m_titles;
    MediaContext m_context;
    QList<TitleState> m_states;
    QList<QPushButton *> m_buttons;
    QFrame *m_panel = nullptr;
    QLabel *m_picture = nullptr;
    QPushButton *m_fullScreen = nullptr;
    QPushButton *m_exit = nullptr;
    std::unique_ptr<VideoPlayer> m_player;
    // The film last handed to the player, and whether its failure was reported already: the back end
    // may signal one failure several times.
    QString m_currentSource;
    bool m_failureReported = false;
};

} // namespace quelvarium
