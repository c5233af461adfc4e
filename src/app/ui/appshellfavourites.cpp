// Favourites: added from the main window or the document viewer, kept in the per-user data folder, listed
// in their window and opened through the program's own commands.
#include "app/appcontext.h"
#include "app/ui/appshell.h"
#include "app/ui/mainwindow.h"
#include "catalog/photobyname.h"
#include "catalog/photocatalog.h"
#include "history/navigationhistory.h"
#include "history/ui/favouriteswindow.h"
#include "library/ui/mainmenus.h"
#include "overview/thumbnailstore.h"
#include "platform/messageboxes.h"
#include "views/controls/advertisinglistwindow.h"
#include "views/controls/richtextviewer.h"
#include "views/controls/textdocumentwindow.h"
#include "walk/contentwalk.h"

#include <QAction>
#include <QDir>

namespace quelvarium {

namespace {

// Gives the caption a favourite's place shows for a view button. For example, ViewButton::Brochure
// with title " Convertibles " gives the place "Convertibles / Brochure".
QString viewButtonName(ViewButton button)
{
    switch (button) {
    case ViewButton::Desc:
        return QStringLiteral("Description");
    case ViewButton::Options:
        return QStringLiteral("Options");
    case ViewButton::Stats:
        return QStringLiteral("Statistics");
    case ViewButton::Colors:
        return QStringLiteral("Colors");
    case ViewButton::Script:
        return QStringLiteral("Script");
    case ViewButton::EmbRear:
        return QStringLiteral("Rear Emblem");
    case ViewButton::EmbSide:
        return QStringLiteral("Side Emblem");
    case ViewButton::Emblem:
        return QStringLiteral("Emblem");
    case ViewButton::ClipArt:
        return QStringLiteral("Clip Art");
    case ViewButton::Brochure:
        return QStringLiteral("Brochure");
    case ViewButton::Nostalgia:
        return QStringLiteral("Nostalgia");
    }
    // Reached only for a value the switch does not name, which then shows as an empty caption.
    return {};
}

} // namespace

// Reads the store once per shell. The flag is set before the read, so a failed read is not tried
// again. Every entry point (favourites(), addToFavourites, openFavourites) calls this first, so
// m_favouriteStore exists before saveFavourites or the window's handler uses it.
void AppShell::loadFavourites()
{
    if (std::exchange(m_favouritesLoaded, true))
        return;
    m_favouriteStore = std::make_unique<FavouriteStore>(m_context.catalog.paths.UserFolder);
    FavouriteStore::Loaded loaded = m_favouriteStore->load();
    m_favourites = std::move(loaded.favourites);
    if (!loaded.keptAsideAs.isEmpty()) {
        // Told once, when the file is read: the next save starts a new list beside the one kept.
        m_services.messages.show(
            {QStringLiteral("Favourites"),
             QStringLiteral("Your favourites could not be read by this version of the program. The file was "
                            "kept as %1; new favourites start a new list.")
                 .arg(QDir::toNativeSeparators(loaded.keptAsideAs)),
             MessageIcon::Exclamation, MessageButtons::Ok});
    }
}

const QList<Favourite> &AppShell::favourites()
{
    loadFavourites();
    return m_favourites;
}

// Writes the whole list. On failure it names the user folder. Either way, an open favourites
// window is given the list held in memory.
void AppShell::saveFavourites()
{
    if (!m_favouriteStore->save(m_favourites)) {
        m_services.messages.show({QStringLiteral("Favourites"),
                                  QStringLiteral("Your favourites could not be saved in %1.")
                                      .arg(QDir::toNativeSeparators(m_context.catalog.paths.UserFolder)),
                                  MessageIcon::Exclamation, MessageButtons::Ok});
    }
    if (m_favouritesWindow)
        m_favouritesWindow->setFavourites(m_favourites);
}

// Takes one of two cases. When a visible document window stands on a history entry that is more
// than a plain selection, that entry's command is kept. Otherwise it keeps the photo on show under
// the selected title, through the same command its year button or menu entry gives.
void AppShell::addToFavourites()
{
    loadFavourites();
    const BrowserState &browser = m_context.catalog.browser;
    Favourite favourite;
    favourite.added = QDateTime::currentDateTimeUtc();
    TextDocumentWindow *document = m_viewer->documentWindow();
    // Null when there is no history yet, or when its index is -1 (nothing noted).
    const OpenCommand *current = m_history && m_history->currentIndex() >= 0
                                     ? &m_history->entries().at(m_history->currentIndex())
                                     : nullptr;
    if (document && document->isVisible() && current && current->kind != OpenCommand::Kind::Select) {
        // The document in the viewer is the current place: the command that opened it opens it again.
        favourite.command = *current;
        favourite.caption = document->windowTitle().simplified();
        if (current->kind == OpenCommand::Kind::MenuEntry) {
            // The place is the entry's text without mnemonic ampersands and before any tab. For
            // example, "&Search...\tCtrl+F" becomes "Search...". The control name stands in when
            // the menus have no such action.
            QAction *entry = m_menus->action(current->entry, current->entryIndex);
            favourite.place = entry ? entry->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0)
                                    : current->entry;
        } else {
            // A Details entry is the statistics box, so it is labelled as that view button would
            // be.
            favourite.place = current->title.trimmed() + QStringLiteral(" / ") +
                              (current->kind == OpenCommand::Kind::Details ? QStringLiteral("Statistics")
                                                                           : viewButtonName(current->button));
        }
    } else {
        // Nothing is added while the title is panYear or no photo is on show; the method returns
        // without saving.
        if (browser.Title == QLatin1String("panYear") || browser.CurrentPhotoPath.isEmpty())
            return;
        favourite.command = selecting(browser.Title);
        // Only the file name is kept, with the collection code beside it, so favouriteInContent
        // can reject a same-named photo of another collection.
        favourite.command.photo = photoFileName(browser.CurrentPhotoPath);
        favourite.code = browser.CollectionCode;
        favourite.caption = favourite.command.photo;
        favourite.place = browser.Title.trimmed();
    }
    addFavourite(m_favourites, favourite);
    saveFavourites();
}

// Judges whether a favourite still reaches content. A title must be among the walk's titles,
// except for menu entries, which are judged by their action. A photo must be found by name and,
// when a code was kept, carry that code.
bool AppShell::favouriteInContent(const Favourite &favourite)
{
    const OpenCommand &command = favourite.command;
    const CatalogState &catalog = m_context.catalog;
    if (!command.title.isEmpty() && command.kind != OpenCommand::Kind::MenuEntry) {
        if (!walk().titles().contains(command.title))
            return false;
    }
    if (!command.photo.isEmpty()) {
        const int index = photoIndexByName(catalog.catalog, command.photo);
        // As elsewhere in the shell, only an index above 0 counts as found.
        if (index <= 0)
            return false;
        if (!favourite.code.isEmpty() && photoCode(catalog.catalog.photo(index)) != favourite.code)
            return false;
    }
    if (command.kind == OpenCommand::Kind::MenuEntry)
        return m_menus->action(command.entry, command.entryIndex) != nullptr;
    return true;
}

void AppShell::openFavourites()
{
    loadFavourites();
    // A second request raises the open window. The QPointer clears when WA_DeleteOnClose deletes
    // it, so the next request builds a new one.
    if (m_favouritesWindow) {
        m_favouritesWindow->raise();
        m_favouritesWindow->activateWindow();
        return;
    }
    FavouriteLookup lookup;
    lookup.inContent = [this](const Favourite &favourite) { return favouriteInContent(favourite); };
    lookup.photoPath = [this](const Favourite &favourite) {
        const PhotoCatalog &catalog = m_context.catalog.catalog;
        // An empty path is returned for a photo the catalogue in force no longer holds.
        const int index = photoIndexByName(catalog, favourite.command.photo);
        // The catalogue keeps upper-cased names: the thumbnail is of the file as the disc spells it.
        return index > 0 ? m_context.files.resolve(QStringLiteral("/"), catalog.photo(index)) : QString();
    };
    m_favouritesWindow = new FavouritesWindow(
        m_favourites, std::move(lookup),
        ThumbnailStore(ThumbnailStore::personalBaseFolder(), ThumbnailStore::defaultProgramId()),
        m_form.get());
    m_favouritesWindow->setAttribute(Qt::WA_DeleteOnClose);
    // The window's edits replace the whole list. After a failed save, saveFavourites runs to show
    // the message, and it also hands the list back to the window.
    connect(m_favouritesWindow, &FavouritesWindow::changed, this, [this](const QList<Favourite> &list) {
        m_favourites = list;
        if (!m_favouriteStore->save(m_favourites))
            saveFavourites(); // says so
    });
    // Queued: the window's key press has finished before a document's window runs its own loop.
    connect(m_favouritesWindow, &FavouritesWindow::openRequested, this, &AppShell::openFavourite,
            Qt::QueuedConnection);
    m_favouritesWindow->show();
}

FavouritesWindow *AppShell::favouritesWindow() const
{
    return m_favouritesWindow;
}

void AppShell::openFavourite(const Favourite &favourite)
{
    // Runs through openCommand like every kept command: the main window shows, photo tools close,
    // and a selection's photo is landed on directly.
    openCommand(favourite.command);
}

} // namespace quelvarium
