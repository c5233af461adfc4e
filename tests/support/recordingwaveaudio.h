#pragma once

#include "platform/waveaudio.h"

#include <QStringList>
#include <optional>

namespace quelvarium {

// Records the device commands as "open <path>", "play", "stop" and "close". open() succeeds when the
// file exists, unless setOpenResult decides otherwise; a sound plays until stop or close.
class RecordingWaveAudio : public WaveAudio
{
public:
    bool open(const QString &path) override;
    bool play() override;
    void stop() override;
    void close() override;
    bool isPlaying() const override { return m_playing; }

    void setOpenResult(std::optional<bool> result) { m_openResult = result; }
    // Plays the end of the sound, as the device does when it reaches the end.
    void finishPlaying() { m_playing = false; }

    const QStringList &commands() const { return m_commands; }
    QString openPath() const { return m_openPath; }
    void clear() { m_commands.clear(); }

private:
    QStringList m_commands;
    QString m_openPath;
    std::optional<bool> m_openResult;
    bool m_opened = false;
    bool m_playing = false;
};

} // namespace quelvarium
