#pragma once

#include "platform/waveaudio.h"

#include <QElapsedTimer>
#include <functional>
#include <memory>

class QSoundEffect;

namespace quelvarium {

// Plays one WAV file at a time through QSoundEffect. A machine without an audio output cannot play at
// all: opening a sound fails there, so the person hears of it instead of pressing a silent button.
// QSoundEffect may also never say that a sound ended, so the sound counts as playing only for the length
// its header gives.
class QtWaveAudio : public WaveAudio
{
public:
    // hasAudioOutput: whether the machine has somewhere to play to; by default, whether the system lists
    // an audio output.
    explicit QtWaveAudio(std::function<bool()> hasAudioOutput = {});
    ~QtWaveAudio() override;

    bool open(const QString &path) override;
    bool play() override;
    void stop() override;
    void close() override;
    bool isPlaying() const override;

private:
    std::function<bool()> m_hasAudioOutput;
    std::unique_ptr<QSoundEffect> m_effect;
    qint64 m_durationMs = 0;
    QElapsedTimer m_started;
};

} // namespace quelvarium
