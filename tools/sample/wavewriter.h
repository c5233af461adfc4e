#pragma once

#include <QString>
#include <cstdint>

namespace quelvarium {

struct SampleSound;

// Writes a short generated sound as a 16-bit PCM mono WAV file (the only kind every player accepts).
class WaveWriter
{
public:
    static constexpr int sampleRate = 22050;
    static bool write(const QString &path, const SampleSound &sound, std::uint32_t seed);
};

} // namespace quelvarium
