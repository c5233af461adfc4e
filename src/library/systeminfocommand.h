#pragma once

#include <QStringList>

namespace quelvarium {

class Desktop;
class MessageBoxes;

// The hidden Help entry "&System Info": starts the desktop's own system-information program. Linux has no
// registry to name it, so the known programs of the common desktops are looked up on the search path.
class SystemInfoCommand
{
public:
    SystemInfoCommand(Desktop &desktop, MessageBoxes &messages);

    // Starts the first installed program of candidates(), or says that there is none.
    void StartSystemInfo();

    // In the order they are tried.
    static const QStringList &candidates();

private:
    Desktop &m_desktop;
    MessageBoxes &m_messages;
};

} // namespace quelvarium
