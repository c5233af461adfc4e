#pragma once

#include "platform/speech.h"

#include <memory>

class QTextToSpeech;

namespace quelvarium {

// Speech on Qt TextToSpeech: the desktop's speech server (speech-dispatcher) where one runs, else Flite.
class QtSpeech : public Speech
{
public:
    QtSpeech();
    ~QtSpeech() override;

    bool available() const override;
    QString unavailableReason() const override;
    void say(const QString &text) override;
    void pause() override;
    void resume() override;
    void stop() override;
    void setRate(double rate) override;

private:
    std::unique_ptr<QTextToSpeech> m_engine;
    bool m_saying = false; // a say() whose end is still to be reported
    bool m_spoke = false;  // and the engine has begun to speak it
};

} // namespace quelvarium
