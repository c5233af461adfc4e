#pragma once

#include <QString>

namespace quelvarium {

enum class MessageIcon
{
    None,
    Question,
    Exclamation,
    Critical
};
enum class MessageButtons
{
    Ok,
    OkCancel,
    YesNo,
    RetryCancel
};
enum class MessageAnswer
{
    Ok,
    Cancel,
    Yes,
    No,
    Retry
};

struct MessageRequest
{
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

// Every message box of the program goes through here, so tests can script the answers.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    virtual MessageAnswer show(const MessageRequest &request) = 0;
};

} // namespace quelvarium
