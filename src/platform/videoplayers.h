#pragma once

#include <memory>

class QWidget;

namespace quelvarium {

class VideoPlayer;

// Makes the media player of a video window; each window gets its own, which ends with it.
class VideoPlayers
{
public:
    virtual ~VideoPlayers() = default;
    // parent: the widget the player's picture and controls are placed in.
    virtual std::unique_ptr<VideoPlayer> create(QWidget *parent) = 0;
};

} // namespace quelvarium
