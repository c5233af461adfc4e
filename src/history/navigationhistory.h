#pragma once

#include "walk/opencommand.h"

#include <QList>
#include <QString>
#include <optional>

namespace quelvarium {

// The places a person arrived at during the run, as the commands that open them, for Back and Forward.
// A selection's entry is a Select command naming the photo on show; steps through its photos change that
// photo instead of adding entries, so Back returns to the photo a person left. Entries are kept as a web
// browser keeps them: an arrival after going back drops the entries ahead.
class NavigationHistory
{
public:
    static constexpr int Limit = 100;

    // A document, view, picture or film opened: a new entry, unless it is the entry already current.
    void arrive(const OpenCommand &command);
    // The main window shows photo of the selection that select (a Select command) selects. A new
    // selection adds an entry; a step within the current one moves that entry's photo; the same photo
    // again changes nothing.
    void photoShown(const OpenCommand &select, const QString &photo);

    bool canGoBack() const { return m_current > 0; }
    bool canGoForward() const { return m_current + 1 < m_entries.size(); }
    // The entry before or after the current one, which becomes current; none at either end. What
    // running it shows arrives through settle, never as a new entry.
    std::optional<OpenCommand> back();
    std::optional<OpenCommand> forward();
    // After an entry's command has run: the photo now on show is where the entry stands, so the next
    // photoShown of the same photo is no step.
    void settle(const QString &title, const QString &photo);

    const QList<OpenCommand> &entries() const { return m_entries; }
    int currentIndex() const { return m_current; }

private:
    void add(const OpenCommand &command);

    QList<OpenCommand> m_entries;
    int m_current = -1;
    // What the main window last showed, as noted: a selection is told again after each of its photos.
    QString m_shownTitle;
    QString m_shownPhoto;
};

} // namespace quelvarium
