/*
 * Records each message box, then answers it through the responder if one is set, else from the
 * queue; an empty queue fails the test and falls back to safeAnswer().
 */
#include "scriptedmessageboxes.h"

#include <QTest>

namespace quelvarium {

MessageAnswer ScriptedMessageBoxes::show(const MessageRequest &request)
{
    m_shown.append(request);
    // A set responder takes precedence and leaves the queued answers untouched, so they stay
    // counted by unusedAnswers().
    if (m_responder)
        return m_responder(request);
    if (m_answers.isEmpty()) {
        const QByteArray message =
            "Unscripted message box \"" + request.title.toUtf8() + "\": " + request.text.toUtf8();
        QTest::qFail(message.constData(), __FILE__, __LINE__);
        return safeAnswer(request.buttons);
    }
    return m_answers.dequeue();
}

void ScriptedMessageBoxes::answer(std::initializer_list<MessageAnswer> answers)
{
    for (const MessageAnswer a : answers)
        m_answers.enqueue(a);
}

void ScriptedMessageBoxes::setResponder(std::function<MessageAnswer(const MessageRequest &)> responder)
{
    m_responder = std::move(responder);
}

void ScriptedMessageBoxes::clear()
{
    // The responder stays set; only the log of shown boxes and the queue are emptied.
    m_shown.clear();
    m_answers.clear();
}

MessageAnswer ScriptedMessageBoxes::safeAnswer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    case MessageButtons::OkCancel:
    case MessageButtons::RetryCancel:
        break;
    }
    return MessageAnswer::Cancel;
}

} // namespace quelvarium
