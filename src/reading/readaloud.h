#pragma once

#include "reading/spokentext.h"

#include <functional>

namespace quelvarium {

class Speech;

// Reads a document aloud a sentence at a time, so that the window can mark the sentence being said. One
// reading at a time in the program: starting one for another window stops the one before.
class ReadAloud
{
public:
    enum class State
    {
        Idle,
        Reading,
        Paused,
    };

    // What the reading window hears of it.
    struct Listener
    {
        std::function<void(const TextSpan &span)> sentenceStarted;
        std::function<void(State state)> stateChanged;
        // The engine failed; the reading has stopped.
        std::function<void(const QString &reason)> failed;
    };

    explicit ReadAloud(Speech &speech);
    ~ReadAloud();
    ReadAloud(const ReadAloud &) = delete;
    ReadAloud &operator=(const ReadAloud &) = delete;

    bool available() const;
    QString unavailableReason() const;

    // Reads sentences from index first on, for owner (the window that shows them).
    void start(const void *owner, QList<SpokenSentence> sentences, int first, Listener listener);
    // Space while reading: pauses, or resumes where it paused.
    void pauseOrResume();
    void stop();
    // The owner goes away: its reading stops, and it hears no more of it.
    void release(const void *owner);

    State state() const { return m_state; }
    const void *owner() const { return m_owner; }
    bool isReadingFor(const void *owner) const { return m_owner == owner && m_state != State::Idle; }
    int current() const { return m_current; }

private:
    void sayCurrent();
    void sentenceSaid();
    void engineFailed(const QString &reason);
    void setState(State state);

    Speech &m_speech;
    QList<SpokenSentence> m_sentences;
    int m_current = -1;
    State m_state = State::Idle;
    bool m_sayOnResume = false; // paused between two sentences
    const void *m_owner = nullptr;
    Listener m_listener;
};

} // namespace quelvarium
