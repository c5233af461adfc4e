#pragma once

#include <QString>

namespace quelvarium {

class Desktop;
class MainWindowAccess;
class MessageBoxes;

// What the caller of ShowErrorByCode does next.
enum class ErrorOutcome
{
    Reported,     // the person saw the message; the caller abandons or goes on as its rules say
    Retry,        // repeat the failed step
    ProcessEnded, // Cancel: the process is being ended; return without touching anything
};

// The one routine through which every failure is reported, keyed by the pending error code.
class ErrorRoutine
{
public:
    ErrorRoutine(MessageBoxes &messages, Desktop &desktop, MainWindowAccess &mainWindow);

    // Reports code; currentYearButton decides where the focus goes after an ordinary check failed.
    ErrorOutcome ShowErrorByCode(const QString &code, bool failureInProgress, int currentYearButton,
                                 const QString &pendingSoundPath = {});

    // The message of the last report; it stays until the next one.
    const QString &lastMessage() const { return m_lastMessage; }

private:
    MessageBoxes &m_messages;
    Desktop &m_desktop;
    MainWindowAccess &m_mainWindow;
    QString m_lastMessage;
};

} // namespace quelvarium
