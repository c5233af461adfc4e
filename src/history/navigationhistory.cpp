#include "history/navigationhistory.h"

namespace quelvarium {

void NavigationHistory::add(const OpenCommand &command)
{
    // A new arrival after going back: the way ahead is another one now.
    if (m_current + 1 < m_entries.size())
        m_entries.erase(m_entries.begin() + m_current + 1, m_entries.end());
    m_entries.append(command);
    if (m_entries.size() > Limit)
        m_entries.removeFirst();
    m_current = int(m_entries.size()) - 1;
}

void NavigationHistory::arrive(const OpenCommand &command)
{
    if (command.kind == OpenCommand::Kind::None)
        return;
    if (m_current >= 0 && m_entries.at(m_current) == command)
        return;
    add(command);
}

void NavigationHistory::photoShown(const OpenCommand &select, const QString &photo)
{
    if (select.title == m_shownTitle && photo == m_shownPhoto)
        return;
    m_shownTitle = select.title;
    m_shownPhoto = photo;
    // A step within the selection of the current entry moves its photo. After a document, the photo is a
    // place of its own again: the document's command keeps no photo.
    if (m_current >= 0) {
        OpenCommand &current = m_entries[m_current];
        if (current.kind == OpenCommand::Kind::Select && current.title == select.title) {
            current.photo = photo;
            return;
        }
    }
    OpenCommand entry = select;
    entry.kind = OpenCommand::Kind::Select;
    entry.photo = photo;
    add(entry);
}

std::optional<OpenCommand> NavigationHistory::back()
{
    if (!canGoBack())
        return std::nullopt;
    return m_entries.at(--m_current);
}

std::optional<OpenCommand> NavigationHistory::forward()
{
    if (!canGoForward())
        return std::nullopt;
    return m_entries.at(++m_current);
}

void NavigationHistory::settle(const QString &title, const QString &photo)
{
    m_shownTitle = title;
    m_shownPhoto = photo;
}

} // namespace quelvarium
