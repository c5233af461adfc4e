#pragma once

#include "platform/dialogs.h"

#include <QList>
#include <QQueue>

namespace quelvarium {

// Answers the save-file and print-setup dialogs from queues and records each request. An unscripted
// dialog fails the running test and is cancelled.
class ScriptedDialogs : public Dialogs
{
public:
    std::optional<QString> saveFileName(const SaveFileRequest &request) override;
    bool printSetup(QPrinter &printer) override;

    // A path to hand back, or std::nullopt for a cancelled dialog.
    void answerSave(std::optional<QString> path) { m_saveAnswers.enqueue(std::move(path)); }
    void answerPrintSetup(bool accepted) { m_printSetupAnswers.enqueue(accepted); }

    const QList<SaveFileRequest> &saveRequests() const { return m_saveRequests; }
    int printSetupCount() const { return m_printSetupCount; }
    int unusedAnswers() const { return int(m_saveAnswers.size() + m_printSetupAnswers.size()); }

private:
    QList<SaveFileRequest> m_saveRequests;
    QQueue<std::optional<QString>> m_saveAnswers;
    QQueue<bool> m_printSetupAnswers;
    int m_printSetupCount = 0;
};

} // namespace quelvarium
