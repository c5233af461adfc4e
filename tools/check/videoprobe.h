#pragma once

#include <QString>

namespace quelvarium {

// Whether this machine has a media stack that can open films at all; without one nothing can be probed.
bool canProbeVideos();
// Opens a film with the media stack the video window plays it with and waits until it is loaded: empty
// when it holds a video stream, else what went wrong.
QString probeVideo(const QString &realPath);

} // namespace quelvarium
