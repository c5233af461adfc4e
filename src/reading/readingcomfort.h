#pragma once

#include "reading/readaloud.h"

#include <QHash>
#include <QString>

namespace quelvarium {

class SettingsStore;
class Speech;

// What the document windows share for reading: the one reading aloud, its rate and the text size (both
// kept in the settings), and where each document was left in this run.
class ReadingComfort
{
public:
    ReadingComfort(Speech &speech, SettingsStore &settings);

    ReadAloud &reader() { return m_reader; }

    // The text's scale, 0.5 .. 3.0.
    double textScale() const { return m_textScale; }
    void setTextScale(double scale);
    // The next size up or down from the current one.
    double largerTextScale() const;
    double smallerTextScale() const;

    // -1 .. 1, 0 being the engine's normal rate; applied to the engine at once.
    double speechRate() const { return m_speechRate; }
    void setSpeechRate(double rate);

    // Where a document was left: the position of its first visible character; -1 when not seen this run.
    int placeIn(const QString &document) const { return m_places.value(document, -1); }
    void leave(const QString &document, int position) { m_places.insert(document, position); }

private:
    Speech &m_speech;
    SettingsStore &m_settings;
    ReadAloud m_reader;
    double m_textScale = 1.0;
    double m_speechRate = 0.0;
    QHash<QString, int> m_places;
};

} // namespace quelvarium
