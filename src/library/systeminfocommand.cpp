/*
 * Starts a desktop system-information program. It tries candidates() in order on the search path
 * and starts the first one found. A message box appears when none is found or the found one does
 * not start.
 */
#include "library/systeminfocommand.h"

#include "platform/desktop.h"
#include "platform/messageboxes.h"

namespace quelvarium {

SystemInfoCommand::SystemInfoCommand(Desktop &desktop, MessageBoxes &messages)
    : m_desktop(desktop), m_messages(messages)
{
}

const QStringList &SystemInfoCommand::candidates()
{
    // Built once, on the first call; the list order is the order in which the programs are tried.
    static const QStringList programs{
        QStringLiteral("gnome-system-monitor"),
        QStringLiteral("kinfocenter"),
        QStringLiteral("hardinfo"),
        QStringLiteral("mate-system-monitor"),
        QStringLiteral("xfce4-taskmanager"),
        QStringLiteral("lxtask"),
    };
    return programs;
}

void SystemInfoCommand::StartSystemInfo()
{
    for (const QString &name : candidates()) {
        const QString path = m_desktop.findProgram(name);
        if (path.isEmpty())
            continue;
        if (m_desktop.startProgram(path, {}))
            return;
        // The search stops at the first program found, even if it fails, so later candidates are
        // not tried.
        break; // a program that is there but will not start counts as an error
    }
    // Reached when no candidate is found or the one found would not start.
    m_messages.show({QStringLiteral("The Quelvarium"),
                     QStringLiteral("System Information Is Unavailable At This Time"), MessageIcon::None,
                     MessageButtons::Ok});
}

} // namespace quelvarium
