#pragma once

#include "platform/qt/qtvideoplayer.h"
#include "platform/videoplayers.h"

namespace quelvarium {

class QtVideoPlayers : public VideoPlayers
{
public:
    std::unique_ptr<VideoPlayer> create(QWidget *parent) override
    {
        return std::make_unique<QtVideoPlayer>(parent);
    }
};

} // namespace quelvarium
