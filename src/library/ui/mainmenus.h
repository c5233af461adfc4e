#pragma once

#include "library/commandtable.h"
#include "library/documentmenu.h"
#include "library/menutree.h"

#include <QHash>
#include <QObject>
#include <QPoint>
#include <functional>

class QAbstractButton;
class QAction;
class QMenu;
class QWidget;

namespace quelvarium {

struct CatalogState;
struct Manifest;
struct MenuDocument;
class Desktop;
class MessageBoxes;
class Selection;

// What the menus read and call that this library owns or reaches directly.
struct MenuServices
{
    const Manifest &manifest;
    CatalogState &state; // the title in panYear chooses the web site
    Selection &selection;
    Desktop &desktop;
    MessageBoxes &messages;
};

// What the rest of the program lends the menus. An entry or bar button whose command nobody has lent is
// shown disabled, never silently doing nothing, and the table lists its name among its problems.
struct MenuHooks
{
    // Focus back to the current year button; runs after every bar button press.
    std::function<void()> returnToMainWindow;
    // Closes the photo tools window if it is open; runs before every bar button's action.
    std::function<void()> closePhotoTools;
    // Opens a document entry of the menus.
    std::function<void(const MenuDocument &)> openDocument;
    // The main window's own "Show File &Names" command, put into the File menu as it is.
    QAction *showFileNames = nullptr;
    // The commands of the other windows, by control name: "mnuExit", "mnuBooklet", "mnuSSaver", ...;
    // "OpenPhotoTools" serves button 6 and "Copy/Print Photo", "OpenSlideShow" button 7, "mnuVideos"
    // button 1.
    CommandTable commands;
    // The menus have just been made (when first shown or asked for): entries whose state changes with
    // the run (Back, Forward) take it now.
    std::function<void()> built;
};

// The hidden menus of the main window and the commands of its button bar.
class MainMenus : public QObject
{
    Q_OBJECT

public:
    MainMenus(QWidget *window, const MenuServices &services, MenuHooks hooks);
    ~MainMenus() override;

    // Bar button index pressed: its menu pops up at the given place (the chosen entry runs before this
    // returns) or its command runs; the focus then goes back to the year button in every case.
    void barButtonPressed(int index, QPoint popUpAt);
    // False for a bar button whose action has not been lent (it is to be shown disabled).
    bool barButtonHasCommand(int index) const;
    // The lent commands' names that missed: asked for and not lent, lent and never asked for, lent twice.
    // Every entry and bar button has asked by the time the menus are built.
    QStringList commandProblems();
    // The menus are made when first shown or asked for.
    bool isBuilt() const { return m_built; }
    // Where a bar button's menu pops up: at the mouse when it is over the button, else under the button.
    static QPoint popUpPlace(const QWidget *button);

    QMenu *menu(const QString &path);
    QAction *action(const QString &name, int index = -1);

    // Runs the command of entry name (with its index for the control arrays) as a pick from its bar
    // button's pop-up does: the photo tools closed first, the focus back to the year button after. Hidden
    // entries run too, for the search opens what they open. False, with nothing run, for an entry the tree
    // does not have or whose command nobody lent.
    bool choose(const QString &name, int index = -1);

    // "Quelvane Website": the site of the title in panYear.
    void mnuWeb();
    void mnuAbout();

private:
    // The menus are built when first popped up or asked for: the first screen shows none of them.
    void ensureBuilt();
    void build(const QList<MenuItem> &tree);
    QAction *addEntry(QMenu *menu, const MenuItem &item);
    std::function<void()> commandOf(const MenuItem &item);
    std::function<void()> barCommandOf(int index);
    std::function<void()> lent(const QString &name) { return m_hooks.commands.find(name); }

    QWidget *m_window;
    MenuServices m_services;
    MenuHooks m_hooks;
    const QList<MenuDocument> m_documents; // made once: each document entry of the menus looks here
    bool m_built = false;
    QList<MenuItem> m_tree;
    // The command of each entry that has one, by control name and index.
    QHash<QString, std::function<void()>> m_entryCommands;
    QHash<QString, QMenu *> m_menus;
    QHash<QString, QAction *> m_actions;
    // The commands of the bar buttons that pop up no menu, by button index.
    QHash<int, std::function<void()>> m_barCommands;
};

} // namespace quelvarium
