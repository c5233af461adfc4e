#pragma once

#include "catalog/browserstate.h"
#include "catalog/errorreporter.h"

#include <QList>
#include <QQueue>
#include <QStringList>
#include <functional>

namespace quelvarium {

// Records the codes reported and answers Retry/Cancel codes from a script (Ended when the script is
// empty, so a missing answer never loops forever).
class ScriptedErrorReporter : public ErrorReporter
{
public:
    explicit ScriptedErrorReporter(const BrowserState &state) : m_state(state) {}

    ErrorChoice report(bool failureInProgress) override
    {
        codes << m_state.PendingErrorCode;
        inProgress << failureInProgress;
        if (beforeAnswer)
            beforeAnswer();
        const bool retryCancel = m_state.PendingErrorCode == QLatin1String("ER001") ||
                                 m_state.PendingErrorCode == QLatin1String("ER037") ||
                                 m_state.PendingErrorCode == QLatin1String("ER055");
        if (!retryCancel)
            return ErrorChoice::Ok;
        return answers.isEmpty() ? ErrorChoice::Ended : answers.dequeue();
    }

    QStringList codes;
    QList<bool> inProgress;
    QQueue<ErrorChoice> answers;
    // Runs while the message would be on screen, e.g. to mend the content before a Retry.
    std::function<void()> beforeAnswer;

private:
    const BrowserState &m_state;
};

} // namespace quelvarium
