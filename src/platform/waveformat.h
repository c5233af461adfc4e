#pragma once

#include <QString>

namespace quelvarium {

// What a WAV file's header says, read without any audio device, so that an unplayable sound is found
// before it is handed to the player and the length of a sound is known even when no device reports it.
struct WaveFormat
{
    bool valid = false; // a RIFF WAVE file with PCM samples the player takes (8 or 16 bits)
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qint64 dataBytes = 0;

    qint64 durationMs() const;

    static WaveFormat read(const QString &path);
};

} // namespace quelvarium
