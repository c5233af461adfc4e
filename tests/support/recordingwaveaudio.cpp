#include "recordingwaveaudio.h"

#include <QFileInfo>

namespace quelvarium {

bool RecordingWaveAudio::open(const QString &path)
{
    m_commands.append(QStringLiteral("open ") + path);
    m_playing = false;
    m_opened = m_openResult.value_or(QFileInfo(path).isFile());
    m_openPath = m_opened ? path : QString();
    return m_opened;
}

bool RecordingWaveAudio::play()
{
    m_commands.append(QStringLiteral("play"));
    m_playing = m_opened;
    return m_opened;
}

void RecordingWaveAudio::stop()
{
    m_commands.append(QStringLiteral("stop"));
    m_playing = false;
}

void RecordingWaveAudio::close()
{
    m_commands.append(QStringLiteral("close"));
    m_playing = false;
    m_opened = false;
    m_openPath.clear();
}

} // namespace quelvarium
