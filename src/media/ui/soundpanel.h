#pragma once

#include "media/soundeffects.h"

#include <QFrame>
#include <QList>

class QAbstractButton;
class QLabel;

namespace quelvarium {

// The sound-effects panel pnlSound inside the main window: 29 play buttons with their labels in three
// columns, Stop and Close. Hidden until opened. Closing it lets a playing sound run to its end.
class SoundPanel : public QFrame
{
    Q_OBJECT
public:
    SoundPanel(QList<SoundRow> rows, WaveAudio &audio, const MediaContext &context, QWidget *mainWindow);

    // Places the panel over the main photo, brings it to the front, shows it and gives the focus to
    // Close. The caller closes the photo tools window first.
    void open(int photoTop, int screenWidthPixels);

    QAbstractButton *playButton(int row) const { return m_playButtons.at(row); }
    QLabel *label(int row) const { return m_labels.at(row); }
    QAbstractButton *stopButton() const { return m_stop; }
    QAbstractButton *closeButton() const { return m_close; }
    SoundEffects &effects() { return m_effects; }

signals:
    // Close was pressed; the main window hands the focus back to its year button.
    void closed();

private:
    void layOut();

    SoundEffects m_effects;
    QList<QAbstractButton *> m_playButtons;
    QList<QLabel *> m_labels;
    QLabel *m_picture = nullptr;
    QAbstractButton *m_stop = nullptr;
    QAbstractButton *m_close = nullptr;
};

} // namespace quelvarium
