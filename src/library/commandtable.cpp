/*
 * Keeps the map from control names to commands and, as it is used, three sets: names lent twice,
 * names asked for, and names asked for without a usable command. problems() turns these sets into
 * sorted report lines. The report reflects only the find calls made before problems is called.
 */
#include "library/commandtable.h"

namespace quelvarium {

CommandTable::CommandTable(std::initializer_list<std::pair<QString, Command>> commands)
{
    for (const auto &[name, command] : commands)
        add(name, command);
}

void CommandTable::add(const QString &name, Command command)
{
    // The duplicate is only recorded; the first command stays in place.
    if (m_commands.contains(name)) {
        m_twice.insert(name);
        return;
    }
    m_commands.insert(name, std::move(command));
}

CommandTable::Command CommandTable::find(const QString &name)
{
    m_asked.insert(name);
    const auto found = m_commands.constFind(name);
    // An empty std::function stored under a name counts as never lent.
    if (found == m_commands.cend() || !*found) {
        m_missing.insert(name);
        return {};
    }
    return *found;
}

QStringList CommandTable::problems() const
{
    QStringList lines;
    for (const QString &name : m_missing)
        lines << name + QStringLiteral(": asked for, never lent");
    for (auto it = m_commands.cbegin(); it != m_commands.cend(); ++it) {
        if (!m_asked.contains(it.key()))
            lines << it.key() + QStringLiteral(": lent, never asked for");
    }
    for (const QString &name : m_twice)
        lines << name + QStringLiteral(": lent twice");
    lines.sort();
    return lines;
}

} // namespace quelvarium
