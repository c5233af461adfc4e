#pragma once

#include "platform/videoplayers.h"
#include "recordingvideoplayer.h"

namespace quelvarium {

// Makes recording players and keeps an eye on the last one made.
class RecordingVideoPlayers : public VideoPlayers
{
public:
    std::unique_ptr<VideoPlayer> create(QWidget *parent) override
    {
        auto player = std::make_unique<RecordingVideoPlayer>(parent);
        m_last = player.get();
        ++m_created;
        return player;
    }

    // The player of the window opened last; nullptr once that window has gone.
    RecordingVideoPlayer *last() const { return m_last; }
    int created() const { return m_created; }

private:
    QPointer<RecordingVideoPlayer> m_last;
    int m_created = 0;
};

} // namespace quelvarium
