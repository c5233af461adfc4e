#pragma once

#include "catalog/browserstate.h"
#include "catalog/errorreporter.h"

#include <QList>
#include <QQueue>
#include <QStringList>
#include <functional>

namespace quelvarium {

// Records the codes reported and answers each report from a script, in order: the test writes what the
// person chooses, Retry or Ended on a Retry/Cancel message. Which codes offer that choice is the error
// table's business, not this fake's; an unscripted report gets Ok, which no retry loop repeats.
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
        return answers.isEmpty() ? ErrorChoice::Ok : answers.dequeue();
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
