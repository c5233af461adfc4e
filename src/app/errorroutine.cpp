#include "errorroutine.h"

#include "errortable.h"
#include "mainwindowaccess.h"
#include "platform/desktop.h"
#include "platform/messageboxes.h"

namespace quelvarium {

ErrorRoutine::ErrorRoutine(MessageBoxes &messages, Desktop &desktop, MainWindowAccess &mainWindow)
    : m_messages(messages), m_desktop(desktop), m_mainWindow(mainWindow)
{
}

ErrorOutcome ErrorRoutine::ShowErrorByCode(const QString &code, bool failureInProgress, int currentYearButton,
                                           const QString &pendingSoundPath)
{
    const ErrorReport report =
        composeErrorReport(code, failureInProgress, currentYearButton, pendingSoundPath);
    m_lastMessage = report.text;
    const MessageAnswer answer = m_messages.show({report.title, report.text, report.icon, report.buttons});
    if (report.buttons == MessageButtons::RetryCancel) {
        if (answer == MessageAnswer::Retry)
            return ErrorOutcome::Retry;
        // Anything but Retry (Cancel, or the box closed by the window manager) ends the program unsaved.
        m_desktop.endProcessNow();
        return ErrorOutcome::ProcessEnded;
    }
    if (report.restoresPointer)
        m_mainWindow.restoreDefaultPointer();
    else
        m_mainWindow.focusYearButton(report.focusYearButton);
    m_mainWindow.enableMainWindow();
    return ErrorOutcome::Reported;
}

} // namespace quelvarium
