#pragma once

#include "media/mediacontext.h"
#include "media/soundtable.h"

#include <QList>

namespace quelvarium {

class WaveAudio;

// The sound-effects rows on the wave-audio device: one sound at a time, a new one ends the old one.
// Playing touches nothing of the program's state but the pending error code.
class SoundEffects
{
public:
    SoundEffects(QList<SoundRow> rows, WaveAudio &audio, const MediaContext &context);

    const QList<SoundRow> &rows() const { return m_rows; }

    // Plays the row's file from the start folder's "wav" folder and returns at once. A missing file is
    // reported as ER038 and leaves the device alone (a sound still playing goes on); so does a device
    // that refuses the file, after the old sound was closed. False when it was reported.
    bool play(int row);
    // Ends the sound, if any.
    void stop();

    // The file a row plays, with its real letter case; empty when there is none.
    QString soundPath(int row) const;

private:
    QList<SoundRow> m_rows;
    WaveAudio &m_audio;
    MediaContext m_context;
};

} // namespace quelvarium
