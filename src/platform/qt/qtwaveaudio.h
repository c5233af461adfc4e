#pragma once

#include "platform/waveaudio.h"

#include <QElapsedTimer>
#include <memory>

class QSoundEffect;

namespace quelvarium {

// Plays one WAV file at a time through QSoundEffect. Without an audio device QSoundEffect never says
// that a sound ended, so the sound counts as playing only for the length its header gives.
class QtWaveAudio : public WaveAudio
{
public:
    QtWaveAudio();
    ~QtWaveAudio() override;

    bool open(const QString &path) override;
    bool play() override;
    void stop() override;
    void close() override;
    bool isPlaying() const override;

private:
    std::unique_ptr<QSoundEffect> m_effect;
    qint64 m_durationMs = 0;
    QElapsedTimer m_started;
};

} // namespace quelvarium
