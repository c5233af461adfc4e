#pragma once

#include <QString>

namespace quelvarium {

// The wave-audio device: one sound at a time, driven by open/play/close like the old device commands.
class WaveAudio
{
public:
    virtual ~WaveAudio() = default;
    virtual bool open(const QString &path) = 0; // false when the file is missing or unplayable
    virtual bool play() = 0;
    virtual void stop() = 0;
    virtual void close() = 0;
    virtual bool isPlaying() const = 0;
};

} // namespace quelvarium
