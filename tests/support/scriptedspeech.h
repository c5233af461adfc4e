#pragma once

#include "platform/speech.h"

#include <QStringList>

namespace quelvarium {

// Records what it is told as "say <text>", "pause", "resume", "stop" and "rate <r>"; a test ends a
// sentence with finishSaying(). available() is what the test sets.
class ScriptedSpeech : public Speech
{
public:
    bool available() const override { return m_available; }
    QString unavailableReason() const override { return m_available ? QString() : noSpeechEngineMessage(); }
    void say(const QString &text) override
    {
        m_commands << QStringLiteral("say ") + text;
        m_saying = true;
    }
    void pause() override { m_commands << QStringLiteral("pause"); }
    void resume() override { m_commands << QStringLiteral("resume"); }
    void stop() override
    {
        m_commands << QStringLiteral("stop");
        m_saying = false;
    }
    void setRate(double rate) override { m_commands << QStringLiteral("rate %1").arg(rate); }

    void setAvailable(bool available) { m_available = available; }
    // The engine reaches the end of what it was saying.
    void finishSaying()
    {
        if (!m_saying)
            return;
        m_saying = false;
        if (onFinished)
            onFinished();
    }
    bool saying() const { return m_saying; }
    const QStringList &commands() const { return m_commands; }
    void clear() { m_commands.clear(); }

private:
    QStringList m_commands;
    bool m_available = true;
    bool m_saying = false;
};

} // namespace quelvarium
