/*
 * Drives a Speech engine one sentence at a time through an Idle, Reading and Paused state machine.
 * It hooks the engine's finish and failure callbacks in the constructor and unhooks them in the
 * destructor. start() replaces any reading in progress. sayCurrent() tells the listener which span
 * starts before the engine speaks it, and each finished sentence moves m_current on until the list
 * runs out. Every state change goes through setState, so the listener hears each change once.
 */
#include "reading/readaloud.h"

#include "platform/speech.h"

namespace quelvarium {

ReadAloud::ReadAloud(Speech &speech) : m_speech(speech)
{
    // The callbacks capture this; the destructor clears them so the engine cannot call into a
    // destroyed object.
    m_speech.onFinished = [this] { sentenceSaid(); };
    m_speech.onFailed = [this](const QString &reason) { engineFailed(reason); };
}

ReadAloud::~ReadAloud()
{
    m_speech.onFinished = nullptr;
    m_speech.onFailed = nullptr;
    if (m_state != State::Idle)
        m_speech.stop();
}

bool ReadAloud::available() const
{
    return m_speech.available();
}

QString ReadAloud::unavailableReason() const
{
    return m_speech.unavailableReason();
}

void ReadAloud::start(const void *owner, QList<SpokenSentence> sentences, int first, Listener listener)
{
    // The old reading is stopped while the old listener is still set, so that listener hears the
    // change to Idle.
    if (m_state != State::Idle) {
        m_speech.stop();
        setState(State::Idle);
    }
    m_owner = owner;
    m_listener = std::move(listener);
    m_sentences = std::move(sentences);
    m_current = first;
    m_sayOnResume = false;
    // A first index out of range stays Idle: with 3 sentences, first = 3 says nothing, though
    // owner and listener are kept.
    if (m_current < 0 || m_current >= m_sentences.size())
        return;
    setState(State::Reading);
    sayCurrent();
}

void ReadAloud::pauseOrResume()
{
    if (m_state == State::Reading) {
        m_speech.pause();
        setState(State::Paused);
    } else if (m_state == State::Paused) {
        setState(State::Reading);
        // A sentence that ended during the pause is not resumed; the next one is started fresh.
        if (m_sayOnResume) {
            m_sayOnResume = false;
            sayCurrent();
        } else {
            m_speech.resume();
        }
    }
}

void ReadAloud::stop()
{
    if (m_state == State::Idle)
        return;
    m_speech.stop();
    setState(State::Idle);
}

void ReadAloud::release(const void *owner)
{
    // A release from any other owner is ignored, so it cannot stop this reading.
    if (m_owner != owner)
        return;
    // The listener is dropped before stop(), so the departing owner hears no state change.
    m_listener = {};
    stop();
    m_owner = nullptr;
    m_sentences.clear();
}

void ReadAloud::sayCurrent()
{
    const SpokenSentence &sentence = m_sentences.at(m_current);
    if (m_listener.sentenceStarted)
        m_listener.sentenceStarted(sentence.span);
    // The listener may have stopped the reading.
    if (m_state == State::Reading)
        m_speech.say(m_sentences.at(m_current).text);
}

void ReadAloud::sentenceSaid()
{
    // A finish that arrives after a stop is ignored.
    if (m_state == State::Idle)
        return;
    ++m_current;
    // For example, with 3 sentences, the end of index 2 makes m_current 3 and the reading goes
    // Idle.
    if (m_current >= m_sentences.size()) {
        setState(State::Idle);
        return;
    }
    // The sentence ended just as a pause was asked for: the next one starts on resume.
    if (m_state == State::Paused) {
        m_sayOnResume = true;
        return;
    }
    sayCurrent();
}

void ReadAloud::engineFailed(const QString &reason)
{
    if (m_state == State::Idle)
        return;
    // Idle is set before failed is called, so the listener already sees the reading stopped.
    setState(State::Idle);
    if (m_listener.failed)
        m_listener.failed(reason);
}

void ReadAloud::setState(State state)
{
    // Setting the current state again sends no notification.
    if (m_state == state)
        return;
    m_state = state;
    if (m_listener.stateChanged)
        m_listener.stateChanged(state);
}

} // namespace quelvarium
