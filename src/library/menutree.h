#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace quelvarium {

struct Manifest;

// One line of the main window's hidden menus: an entry, a separator or a submenu.
struct MenuItem
{
    enum class Kind
    {
        Entry,
        Separator,
        Submenu,
    };

    Kind kind = Kind::Entry;
    QString menu;    // the menu it is in; submenus after a '/': "&Literature/Press Releases"
    QString name;    // control name: "mnuGlossary", "mnuSpecialty", ...
    int index = -1;  // place in a control array; -1 for a single control
    QString caption; // for a submenu, the last part of its children's menu path
    bool hidden = false;
    QString webSite; // the manifest's site id for the web-link entries
    QString selects; // the code of the collection the entry selects: "TT", "BB", ...; empty for the others

    // The path of a submenu's own entries.
    QString submenuPath() const { return menu + QLatin1Char('/') + caption; }
    bool operator==(const MenuItem &) const = default;
};

// The menus the button bar pops up, every entry in menu order; hidden entries are listed with hidden set.
// Captions that are content come from the manifest; an entry the manifest gives no caption is hidden, a
// document entry without one is left out.
QList<MenuItem> mainMenuTree(const Manifest &manifest);

// The entry that selects the collection of code, hidden or not; nothing when no entry selects it (a model
// year, a collection only the advance tour reaches).
std::optional<MenuItem> menuEntrySelecting(const QList<MenuItem> &tree, const QString &code);

// The menu that bar button index pops up ("&File" for 0, ...); empty for the buttons that run a command.
QString barButtonMenu(int index);

} // namespace quelvarium
