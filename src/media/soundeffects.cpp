/*
 * Plays one sound-effects row at a time on the shared wave-audio device. It resolves the row's
 * file through the content files and reports each failure through the error routine, with the
 * pending code set first.
 */
#include "media/soundeffects.h"

#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "platform/contentfiles.h"
#include "platform/waveaudio.h"

namespace quelvarium {

SoundEffects::SoundEffects(QList<SoundRow> rows, WaveAudio &audio, const MediaContext &context)
    : m_rows(std::move(rows)), m_audio(audio), m_context(context)
{
}

QString SoundEffects::soundPath(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    return soundFilePath(m_context.files, m_context.state.paths.StartFolder, m_rows.at(row).file);
}

bool SoundEffects::play(int row)
{
    // Set before any check, so both reports below carry this code; it also stays set after a
    // successful play.
    m_context.state.browser.PendingErrorCode = QStringLiteral("ER038");
    const QString path = soundPath(row);
    if (path.isEmpty()) {
        m_context.reporter.report(false);
        return false;
    }
    // Closing first ends the sound still playing. On failure the device is closed again so no
    // half-opened file is left on it.
    m_audio.close();
    if (!m_audio.open(path) || !m_audio.play()) {
        m_audio.close();
        m_context.reporter.report(true);
        return false;
    }
    return true;
}

void SoundEffects::stop()
{
    m_audio.close();
}

} // namespace quelvarium
