#pragma once

#include "platform/messageboxes.h"

namespace quelvarium {

// Message boxes as QMessageBox, over the active window. A request without a title gets the application
// title, like the boxes of the old program.
class QtMessageBoxes : public MessageBoxes
{
public:
    explicit QtMessageBoxes(QString applicationTitle);
    MessageAnswer show(const MessageRequest &request) override;

private:
    QString m_applicationTitle;
};

} // namespace quelvarium
