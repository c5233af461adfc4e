#pragma once

#include "catalog/errorreporter.h"

#include <QString>

namespace quelvarium {

class BrowserView;
class Desktop;
class MessageBoxes;
struct AppContext;

// ShowErrorByCode: the one routine through which every failure is reported, keyed by the pending
// error code of the context.
class ErrorRoutine : public ErrorReporter
{
public:
    ErrorRoutine(MessageBoxes &messages, Desktop &desktop, AppContext &context);

    // The main window to tidy after a report; none while the program is still starting.
    void setMainWindow(BrowserView *mainWindow) { m_mainWindow = mainWindow; }

    ErrorChoice report(bool failureInProgress) override;
    ErrorChoice ShowErrorByCode(bool failureInProgress) { return report(failureInProgress); }

    // The message of the last report; it stays until the next one.
    const QString &lastMessage() const { return m_lastMessage; }

private:
    MessageBoxes &m_messages;
    Desktop &m_desktop;
    AppContext &m_context;
    BrowserView *m_mainWindow = nullptr;
    QString m_lastMessage;
};

} // namespace quelvarium
