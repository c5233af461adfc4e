// The search's side of the shell: the index at start, the search window and the opening of a result.
#include "app/ui/appshell.h"

#include "app/appcontext.h"
#include "app/mainphotosource.h"
#include "app/ui/mainwindow.h"
#include "catalog/collectiontable.h"
#include "catalog/photobyname.h"
#include "catalog/photocatalog.h"
#include "catalog/selection.h"
#include "catalog/yearbrowser.h"
#include "library/ui/mainmenus.h"
#include "library/ui/seriesbrowser.h"
#include "platform/messageboxes.h"
#include "platform/qt/placewindow.h"
#include "search/searchservice.h"
#include "search/ui/searchwindow.h"
#include "views/controls/advertisinglistwindow.h"
#include "views/controls/richtextviewer.h"
#include "views/controls/textdocumentwindow.h"
#include "walk/opencommand.h"

#include <QShortcut>
#include <QTimer>

namespace quelvarium {

void AppShell::startSearchIndex(const QString &cacheFolder)
{
    auto *find = new QShortcut(QKeySequence::Find, m_form.get());
    find->setContext(Qt::WindowShortcut);
    connect(find, &QShortcut::activated, this, &AppShell::openSearch);
    if (cacheFolder.isEmpty())
        return;
    const ContentPaths &paths = m_context.catalog.paths;
    // Documents are read from the start folder, as the viewer reads them.
    SearchContent content{paths.StartFolder, m_context.manifest, m_context.catalog.catalog.Photos, true};
    m_search = std::make_unique<SearchService>(std::move(content), cacheFolder);
    // Its worker would share the cores with the first paint of the main window (and the X server).
    m_search->startAfter(500);
}

SearchWindow *AppShell::searchWindow() const
{
    return m_searchWindow;
}

void AppShell::openSearch()
{
    if (!m_search) {
        // No cache to keep an index in: a search finds nothing, and says so.
        SearchContent none;
        m_search = std::make_unique<SearchService>(std::move(none), QString());
    } else {
        m_search->start(); // no later than the person's first search
    }
    if (!m_searchWindow) {
        m_searchWindow = new SearchWindow(*m_search, m_form.get());
        // Over the middle of the main window, the results beside its photo.
        const QRect main = m_form->frameGeometry();
        m_searchWindow->move(main.center() -
                             QPoint(m_searchWindow->width() / 2, m_searchWindow->height() / 2));
        PlaceWindow(m_searchWindow, true);
        // Queued: the window's key press has finished before the document's window runs its own loop.
        connect(m_searchWindow, &SearchWindow::openRequested, this, &AppShell::openSearchResult,
                Qt::QueuedConnection);
    }
    m_searchWindow->open();
}

bool AppShell::selectTitle(const OpenCommand &command)
{
    BrowserState &browser = m_context.catalog.browser;
    if (browser.Title == command.title)
        return true;
    if (command.yearButton > 0) {
        m_browser->SelectYear(command.yearButton);
        return true;
    }
    if (!command.entry.isEmpty() && m_menus->choose(command.entry, command.entryIndex))
        return true;
    // A collection no year button or menu entry selects: selected as the tour's stops of the menus are.
    browser.Title = command.title;
    m_form->setCaption(MainCaption::Title, command.title);
    m_selection->SelectFromMenu();
    return true;
}

bool AppShell::showPhotoOfSelection(const QString &photo)
{
    // Found by its file name in the catalogue in force, which a completed photo copy moves to another
    // folder; one step lands on it, as the overview's does, without reading the photos before it.
    CatalogState &catalog = m_context.catalog;
    const int index = photoIndexByName(catalog.catalog, photo);
    if (index > 0 && photoCode(catalog.catalog.photo(index)) == catalog.browser.CollectionCode)
        return m_browser->stepToPhoto(index);
    m_services.messages.show({QString(),
                              QStringLiteral("The photo %1 is no longer among the photos of %2.")
                                  .arg(photoFileName(photo), catalog.browser.Title.trimmed()),
                              MessageIcon::Exclamation, MessageButtons::Ok});
    return false;
}

void AppShell::openCommand(const OpenCommand &command)
{
    m_form->show();
    m_form->activateWindow();
    closePhotoTools();
    // A selection made only to step to one of its photos draws that photo at once, decoded once.
    const bool landing =
        (command.kind == OpenCommand::Kind::Select || command.kind == OpenCommand::Kind::Details) &&
        !command.photo.isEmpty() && m_context.catalog.browser.Title != command.title;
    if (landing) {
        const PhotoCatalog &catalog = m_context.catalog.catalog;
        const int index = photoIndexByName(catalog, command.photo);
        if (index > 0 && photoCode(catalog.photo(index)) == codeOfTitle(command.title, m_context.manifest))
            m_photos->landOn(catalog.photo(index));
    }
    runCommand(command);
    m_photos->endLanding();
}

void AppShell::runCommand(const OpenCommand &command)
{
    switch (command.kind) {
    case OpenCommand::Kind::None:
        return;
    case OpenCommand::Kind::Select:
        // A selection kept with its photo (Back, a favourite) comes back to that photo in one step.
        if (selectTitle(command) && !command.photo.isEmpty())
            showPhotoOfSelection(command.photo);
        return;
    case OpenCommand::Kind::ViewButton:
        if (selectTitle(command))
            viewButtonPressed(command.button);
        return;
    case OpenCommand::Kind::Details:
        // The details box on the main window, for its photo.
        if (!selectTitle(command) || !showPhotoOfSelection(command.photo))
            return;
        m_form->hideDetailsBox();
        viewButtonPressed(ViewButton::Stats);
        return;
    case OpenCommand::Kind::MenuEntry:
        m_menus->choose(command.entry, command.entryIndex);
        return;
    case OpenCommand::Kind::SeriesCredits:
        series()->ShowSeriesCredits();
        return;
    case OpenCommand::Kind::Videos:
        openVideos();
        return;
    }
}

void AppShell::openSearchResult(const SearchHit &hit)
{
    const OpenCommand &command = hit.opening.command;
    // Only what opens in the viewer has words to mark; the selection and the details box show none.
    const bool viewer =
        command.kind != OpenCommand::Kind::Select && command.kind != OpenCommand::Kind::Details;
    if (viewer)
        m_viewer->highlightOnNextOpening(hit.words);
    openCommand(command);
    // An opening that did not reach the viewer leaves nothing to mark on a later one.
    m_viewer->highlightOnNextOpening({});
}

} // namespace quelvarium
