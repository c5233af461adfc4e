/*
 * Opens a WAV file only when its header reads as valid and an audio output exists. It then plays
 * the file through a QSoundEffect, with a timer started at play(). isPlaying() compares the
 * elapsed time with the duration the header gave.
 */
#include "platform/qt/devices/qtwaveaudio.h"

#include "platform/waveformat.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace quelvarium {

QtWaveAudio::QtWaveAudio(std::function<bool()> hasAudioOutput)
    : m_hasAudioOutput(hasAudioOutput ? std::move(hasAudioOutput)
                                      : [] { return !QMediaDevices::audioOutputs().isEmpty(); })
{
}
QtWaveAudio::~QtWaveAudio() = default;

bool QtWaveAudio::open(const QString &path)
{
    // Any earlier sound is stopped and dropped first, so a failed open leaves nothing open.
    close();
    const WaveFormat format = WaveFormat::read(path);
    if (!format.valid || !m_hasAudioOutput())
        return false;
    m_effect = std::make_unique<QSoundEffect>();
    m_effect->setSource(QUrl::fromLocalFile(path));
    m_durationMs = format.durationMs();
    return true;
}

bool QtWaveAudio::play()
{
    if (!m_effect)
        return false;
    m_effect->play();
    m_started.start();
    return true;
}

void QtWaveAudio::stop()
{
    if (m_effect)
        m_effect->stop();
    m_started.invalidate();
}

void QtWaveAudio::close()
{
    stop();
    m_effect.reset();
    m_durationMs = 0;
}

bool QtWaveAudio::isPlaying() const
{
    return m_effect && m_started.isValid() && m_started.elapsed() < m_durationMs;
}

} // namespace quelvarium
