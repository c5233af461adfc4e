/*
 * Builds the main window's menus from the manifest's menu tree and gives each entry and bar button
 * a command. A command is a web address, a Selection call, a dialog of this class, a document
 * opener or a command lent through the hooks' CommandTable. Bar commands are looked up in the
 * constructor and entry commands when the menus are first built, and commandProblems builds first,
 * so both sets of lookups come before the table's problems are read. Menus are keyed by path, and
 * actions and entry commands by actionKey. choose and barButtonPressed both close the photo tools
 * first and hand focus back through returnToMainWindow afterwards.
 */
#include "library/ui/mainmenus.h"

#include "catalog/catalogstate.h"
#include "catalog/selection.h"
#include "content/manifest.h"
#include "library/documentmenu.h"
#include "library/systeminfocommand.h"
#include "library/ui/aboutbox.h"
#include "library/weblink.h"
#include "platform/qt/placewindow.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <utility>

namespace quelvarium {

namespace {

// A negative index keys by name alone; otherwise the key is name(index). For example, mnuMus with
// 3 gives "mnuMus(3)", and with -1 gives just "mnuMus".
QString actionKey(const QString &name, int index)
{
    return index < 0 ? name : name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

} // namespace

MainMenus::MainMenus(QWidget *window, const MenuServices &services, MenuHooks hooks)
    : m_window(window), m_services(services), m_hooks(std::move(hooks)),
      m_documents(documentMenuEntries(services.manifest))
{
    // Indices whose barCommandOf yields an empty function store nothing, so only 1, 5, 6, 7 and 10
    // can enter m_barCommands.
    for (int index = 0; index <= 10; ++index) {
        if (std::function<void()> command = barCommandOf(index))
            m_barCommands.insert(index, std::move(command));
    }
}

MainMenus::~MainMenus() = default;

void MainMenus::ensureBuilt()
{
    // The flag is set before building, so a call made again from inside build or the built hook
    // returns at once.
    if (std::exchange(m_built, true))
        return;
    m_tree = mainMenuTree(m_services.manifest);
    build(m_tree);
    if (m_hooks.built)
        m_hooks.built();
}

QMenu *MainMenus::menu(const QString &path)
{
    ensureBuilt();
    return m_menus.value(path);
}

QStringList MainMenus::commandProblems()
{
    ensureBuilt();
    return m_hooks.commands.problems();
}

void MainMenus::build(const QList<MenuItem> &tree)
{
    // Only these five bar buttons' names become top-level menus. An item whose menu is neither one
    // of these nor a submenu made earlier in the tree is skipped, so a submenu must come before
    // its own entries.
    for (const QString &top :
         {barButtonMenu(0), barButtonMenu(2), barButtonMenu(3), barButtonMenu(4), barButtonMenu(8)}) {
        auto *menu = new QMenu(top, m_window);
        menu->setObjectName(top);
        m_menus.insert(top, menu);
    }
    for (const MenuItem &item : tree) {
        QMenu *parent = m_menus.value(item.menu);
        if (!parent)
            continue;
        switch (item.kind) {
        case MenuItem::Kind::Separator:
            parent->addSeparator();
            break;
        case MenuItem::Kind::Submenu: {
            QMenu *sub = parent->addMenu(item.caption);
            sub->setObjectName(item.name);
            sub->menuAction()->setObjectName(item.name);
            sub->menuAction()->setVisible(!item.hidden);
            // Registered under its path so that later items naming that path land inside it.
            m_menus.insert(item.submenuPath(), sub);
            m_actions.insert(item.name, sub->menuAction());
            break;
        }
        case MenuItem::Kind::Entry:
            addEntry(parent, item);
            break;
        }
    }
}

QAction *MainMenus::addEntry(QMenu *menu, const MenuItem &item)
{
    QAction *action = nullptr;
    // The hook's action object itself goes into the menu. It gets no object name and no entry
    // command here, so choose returns false for mnuNames.
    if (item.name == QLatin1String("mnuNames") && m_hooks.showFileNames) {
        action = m_hooks.showFileNames;
        menu->addAction(action);
    } else {
        action = menu->addAction(item.caption);
        action->setObjectName(actionKey(item.name, item.index));
        const std::function<void()> command = commandOf(item);
        action->setEnabled(bool(command));
        // The same function is connected to the action and stored for choose, so a pick from the
        // menu and a call to choose run identical code.
        if (command) {
            connect(action, &QAction::triggered, this, [command] { command(); });
            m_entryCommands.insert(actionKey(item.name, item.index), command);
        }
    }
    // Hidden entries are still added and recorded, so action and choose still reach them.
    action->setVisible(!item.hidden);
    m_actions.insert(actionKey(item.name, item.index), action);
    return action;
}

std::function<void()> MainMenus::commandOf(const MenuItem &item)
{
    Selection &selection = m_services.selection;
    const QString &name = item.name;
    const int index = item.index;

    // A web-site entry is decided by its site, not its name. An empty resolved address leaves it
    // without a command, and so disabled.
    if (!item.webSite.isEmpty()) {
        const QString address = webAddress(m_services.manifest, item.webSite);
        if (address.isEmpty())
            return {};
        return [this, address] {
            OpenWebLink(m_services.desktop, address);
            m_hooks.returnToMainWindow();
        };
    }
    // The index is captured by value, so each member of a control array selects its own specialty
    // or museum.
    if (name == QLatin1String("mnuSpecialty"))
        return [&selection, index] { selection.selectSpecialty(index); };
    if (name == QLatin1String("mnuMus"))
        return [&selection, index] { selection.selectMuseum(index); };
    if (name == QLatin1String("mnuTopTen"))
        return [&selection] { selection.selectTopTen(); };
    if (name == QLatin1String("mnuEmblems"))
        return [&selection] { selection.selectEmblems(); };
    if (name == QLatin1String("mnuMiscellany"))
        return [&selection] { selection.selectMiscellany(); };
    if (name == QLatin1String("mnuStamps"))
        return [&selection] { selection.selectStamps(); };
    if (name == QLatin1String("mnuAbout"))
        return [this] { mnuAbout(); };
    if (name == QLatin1String("mnuSysInfo"))
        return [this] { SystemInfoCommand(m_services.desktop, m_services.messages).StartSystemInfo(); };
    if (name == QLatin1String("mnuContents"))
        return [] {}; // the program has no help file for the help viewer to show
    if (name == QLatin1String("mnuClipArt"))
        return {}; // hidden, and no command was ever given to it
    // Copy/Print uses the same lent command as bar button 6.
    if (name == QLatin1String("mnuCopyPrint"))
        return lent(QStringLiteral("OpenPhotoTools"));
    // A name that matches a document entry opens through the hook. Without an openDocument hook it
    // has no command. Any other name falls through to the command table under its own name.
    if (const std::optional<MenuDocument> document = documentMenuEntry(name, index, m_documents)) {
        if (!m_hooks.openDocument)
            return {};
        return [this, entry = *document] { m_hooks.openDocument(entry); };
    }
    return lent(name);
}

QAction *MainMenus::action(const QString &name, int index)
{
    ensureBuilt();
    return m_actions.value(actionKey(name, index));
}

bool MainMenus::choose(const QString &name, int index)
{
    ensureBuilt();
    // Looked up by the same key addEntry stored under. A name and index the tree lacks, or an
    // entry with no command, returns false before anything runs or closes.
    const std::function<void()> command = m_entryCommands.value(actionKey(name, index));
    if (!command)
        return false;
    if (m_hooks.closePhotoTools)
        m_hooks.closePhotoTools();
    // A document entry waits in its viewer's loop: the menus may be gone when it returns.
    const QPointer<MainMenus> self(this);
    command();
    // The focus hook is skipped if the command destroyed this object.
    if (self && m_hooks.returnToMainWindow)
        m_hooks.returnToMainWindow();
    return true;
}

bool MainMenus::barButtonHasCommand(int index) const
{
    // A button counts as having a command if it names a menu, whatever that menu holds, or if a
    // command was stored for it.
    return !barButtonMenu(index).isEmpty() || m_barCommands.contains(index);
}

std::function<void()> MainMenus::barCommandOf(int index)
{
    switch (index) {
    case 1:
        return lent(QStringLiteral("mnuVideos"));
    case 5:
        return [this] { mnuWeb(); };
    case 6:
        return lent(QStringLiteral("OpenPhotoTools"));
    case 7:
        return lent(QStringLiteral("OpenSlideShow"));
    case 10:
        // The maker's address is resolved on every press, not once when the command is made.
        return [this] { OpenWebLink(m_services.desktop, webAddress(m_services.manifest, u"maker")); };
    default:
        return {}; // a menu's button, or the hidden one that never had a command
    }
}

QPoint MainMenus::popUpPlace(const QWidget *button)
{
    // This is the button's rectangle in screen coordinates. Its bottom-left plus 1 px is just
    // below the button.
    const QRect place(button->mapToGlobal(QPoint(0, 0)), button->size());
    const QPoint mouse = QCursor::pos();
    return place.contains(mouse) ? mouse : place.bottomLeft() + QPoint(0, 1);
}

void MainMenus::barButtonPressed(int index, QPoint popUpAt)
{
    if (m_hooks.closePhotoTools)
        m_hooks.closePhotoTools();
    // menu() builds the menus on the first press. exec blocks until a pick or dismissal, so a
    // chosen entry has already run when the focus hook is called.
    if (QMenu *popUp = menu(barButtonMenu(index))) {
        popUp->exec(popUpAt);
    } else if (const std::function<void()> command = m_barCommands.value(index)) {
        command();
    }
    if (m_hooks.returnToMainWindow)
        m_hooks.returnToMainWindow();
}

void MainMenus::mnuWeb()
{
    // The site follows whatever title the catalog state holds when the call is made.
    OpenWebLink(m_services.desktop, webAddressForTitle(m_services.manifest, m_services.state.browser.Title));
}

void MainMenus::mnuAbout()
{
    // The box is modal and lives on the stack, so the focus hook runs only after it is closed.
    AboutBox box(m_services.manifest, m_services.desktop, m_window);
    PlaceWindow(&box, true);
    box.exec();
    if (m_hooks.returnToMainWindow)
        m_hooks.returnToMainWindow();
}

} // namespace quelvarium
