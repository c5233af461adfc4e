#pragma once

#include "platform/messageboxes.h"

#include <QList>
#include <QQueue>
#include <functional>

namespace quelvarium {

// Answers message boxes from a queue and records every box shown. A box nobody scripted fails the
// running test and gets the answer that ends the loop it may be in (Cancel, No or Ok), so a missing
// answer never hangs a test or retries forever.
class ScriptedMessageBoxes : public MessageBoxes
{
public:
    MessageAnswer show(const MessageRequest &request) override;

    void answer(MessageAnswer answer) { m_answers.enqueue(answer); }
    void answer(std::initializer_list<MessageAnswer> answers);
    // Decides the answers itself while set, e.g. to look at the program's state while the box is up.
    void setResponder(std::function<MessageAnswer(const MessageRequest &)> responder);

    const QList<MessageRequest> &shown() const { return m_shown; }
    const MessageRequest &last() const { return m_shown.constLast(); }
    int count() const { return int(m_shown.size()); }
    int unusedAnswers() const { return int(m_answers.size()); }
    void clear();

    // The answer a box gets when nobody scripted one.
    static MessageAnswer safeAnswer(MessageButtons buttons);

private:
    QList<MessageRequest> m_shown;
    QQueue<MessageAnswer> m_answers;
    std::function<MessageAnswer(const MessageRequest &)> m_responder;
};

} // namespace quelvarium
