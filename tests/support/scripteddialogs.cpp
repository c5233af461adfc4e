/*
 * Hands each save-file or print-setup dialog the next scripted answer, in the order queued; with
 * none left, the test fails and the dialog counts as cancelled.
 */
#include "scripteddialogs.h"

#include <QTest>

namespace quelvarium {

std::optional<QString> ScriptedDialogs::saveFileName(const SaveFileRequest &request)
{
    // Recorded before the queue is checked, so an unscripted request still shows in
    // saveRequests().
    m_saveRequests.append(request);
    if (m_saveAnswers.isEmpty()) {
        const QByteArray message = "Unscripted save-file dialog \"" + request.title.toUtf8() + '"';
        QTest::qFail(message.constData(), __FILE__, __LINE__);
        return std::nullopt;
    }
    return m_saveAnswers.dequeue();
}

bool ScriptedDialogs::printSetup(QPrinter &)
{
    ++m_printSetupCount;
    if (m_printSetupAnswers.isEmpty()) {
        QTest::qFail("Unscripted print-setup dialog", __FILE__, __LINE__);
        return false;
    }
    return m_printSetupAnswers.dequeue();
}

} // namespace quelvarium
