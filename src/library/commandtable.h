#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <utility>

namespace quelvarium {

// The commands the rest of the program lends the menus and the bar buttons, by control name ("mnuExit",
// "OpenSlideShow", ...). The table remembers every name asked for that it does not hold, every command
// nobody asked for and every name lent twice, so that a misspelt name on either side shows up in a list a
// test reads rather than only as a disabled entry.
class CommandTable
{
public:
    using Command = std::function<void()>;

    CommandTable() = default;
    CommandTable(std::initializer_list<std::pair<QString, Command>> commands);

    // A name lent twice keeps its first command.
    void add(const QString &name, Command command);
    // The command lent under name; an empty one, with name kept among the unresolved, when there is none.
    Command find(const QString &name);

    // One line for each name asked for and not lent, lent and never asked for, or lent twice, sorted by
    // name: "mnuBooklet: asked for, never lent". Empty when the lender and the asker agree.
    QStringList problems() const;

private:
    QHash<QString, Command> m_commands;
    QSet<QString> m_asked;
    QSet<QString> m_missing;
    QSet<QString> m_twice;
};

} // namespace quelvarium
