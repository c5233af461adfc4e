/*
 * Shows the message box for the context's pending error code and acts on the answer. report takes
 * the title, text, buttons and follow-up from composeErrorReport and keeps the text as the last
 * message. A Retry/Cancel box answered with anything but Retry ends the process. Any other box
 * re-enables the main window and then either clears its busy pointer or moves its focus to a year
 * button.
 */
#include "errorroutine.h"

#include "appcontext.h"
#include "catalog/browserview.h"
#include "errortable.h"
#include "platform/desktop.h"
#include "platform/messageboxes.h"

namespace quelvarium {

ErrorRoutine::ErrorRoutine(MessageBoxes &messages, Desktop &desktop, AppContext &context)
    : m_messages(messages), m_desktop(desktop), m_context(context)
{
}

ErrorChoice ErrorRoutine::report(bool failureInProgress)
{
    const BrowserState &browser = m_context.catalog.browser;
    const ErrorReport report = composeErrorReport(browser.PendingErrorCode, failureInProgress,
                                                  browser.CurrentYearButton, m_context.PendingSoundPath);
    m_lastMessage = report.text;
    const MessageAnswer answer = m_messages.show({report.title, report.text, report.icon, report.buttons});
    if (report.buttons == MessageButtons::RetryCancel) {
        if (answer == MessageAnswer::Retry)
            return ErrorChoice::Retry;
        // Anything but Retry (Cancel, or the box closed some other way) ends the program unsaved.
        m_desktop.endProcessNow();
        return ErrorChoice::Ended;
    }
    // No main window is set while the program is still starting, so the box is still shown but
    // nothing is tidied afterwards.
    if (m_mainWindow) {
        // Enabled first: a disabled window cannot take the focus.
        m_mainWindow->setMainWindowEnabled(true);
        if (report.restoresPointer)
            m_mainWindow->setBusy(false);
        else
            m_mainWindow->focusYearButton(report.focusYearButton);
    }
    return ErrorChoice::Ok;
}

} // namespace quelvarium
