#pragma once

#include <QString>
#include <functional>

namespace quelvarium {

// The desktop's speech synthesis: one text at a time, with pause and resume. What it says goes to the
// sound server; whether an engine is installed is known without starting one.
class Speech
{
public:
    virtual ~Speech() = default;

    // False when no speech engine is installed; unavailableReason() then names the package to install.
    virtual bool available() const = 0;
    virtual QString unavailableReason() const = 0;

    // Says text; onFinished is called once it has been said (not after stop()).
    virtual void say(const QString &text) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void stop() = 0;
    // -1 (slowest) .. 0 (the engine's normal rate) .. 1 (fastest).
    virtual void setRate(double rate) = 0;

    std::function<void()> onFinished;
    // The engine failed: nothing more will be said until the next say().
    std::function<void(const QString &reason)> onFailed;
};

// The packages that bring an engine, for the person to install.
inline constexpr char kSpeechPackages[] = "qt6-speech-speechd-plugin or qt6-speech-flite-plugin";

// What unavailableReason() says when no engine is installed.
inline QString noSpeechEngineMessage()
{
    return QStringLiteral("No speech engine is installed: install %1.").arg(QLatin1String(kSpeechPackages));
}

} // namespace quelvarium
