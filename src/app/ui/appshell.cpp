/*
 * Builds and owns the main window and the panels, browsers and tools around it, and routes the
 * window's signals and the menu commands to them. start runs Startup and sets the content roots.
 * createMainWindow then makes the long-lived parts in dependency order, and loadMainWindow places
 * the window and selects the first year. The sound, series, hard-drive copy, booklet, saver help
 * and overview panels are made on first use and kept. Many actions end in ReturnToMainWindow,
 * which puts focus back on the current year button; AppShell is also one of the targets
 * browserOutputs hands to the browser.
 */
#include "app/ui/appshell.h"

#include "app/appcontext.h"
#include "app/errorroutine.h"
#include "app/filenamebox.h"
#include "app/mainphotosource.h"
#include "app/mainwindowsettings.h"
#include "app/ui/arrivalwatch.h"
#include "app/ui/buttonbar.h"
#include "app/ui/mainwindow.h"
#include "app/ui/mainwindowpicturehost.h"
#include "app/ui/mainwindowtexthost.h"
#include "app/ui/photofile.h"
#include "app/ui/placemainwindow.h"
#include "app/ui/resolutionwindow.h"
#include "app/windowgeometry.h"
#include "catalog/photocopyrecord.h"
#include "catalog/photodeletion.h"
#include "catalog/selection.h"
#include "catalog/yearbrowser.h"
#include "harddrive/ui/copypanel.h"
#include "harddrive/ui/harddrivecopy.h"
#include "history/navigationhistory.h"
#include "history/ui/favouriteswindow.h"
#include "library/documentmenu.h"
#include "library/documentmenus.h"
#include "library/ui/mainmenus.h"
#include "library/ui/seriesbrowser.h"
#include "library/weblink.h"
#include "media/mediacontext.h"
#include "media/soundtable.h"
#include "media/ui/openvideowindow.h"
#include "media/ui/soundpanel.h"
#include "media/videocodecinstaller.h"
#include "overview/overviewlist.h"
#include "overview/thumbnailstore.h"
#include "overview/ui/photooverview.h"
#include "platform/controls/panel3d.h"
#include "platform/desktop.h"
#include "platform/messageboxes.h"
#include "platform/qt/placewindow.h"
#include "platform/systeminfo.h"
#include "platform/waitcursor.h"
#include "platform/waveaudio.h"
#include "printing/printsetup.h"
#include "printing/ui/bookletpanel.h"
#include "printing/ui/photocommands.h"
#include "reading/readingcomfort.h"
#include "screensaver/ui/installhelp.h"
#include "screensaver/ui/phototools.h"
#include "screensaver/ui/saverhelpwindow.h"
#include "screensaver/ui/saverinstaller.h"
#include "search/searchservice.h"
#include "search/ui/searchwindow.h"
#include "slideshow/slidehandback.h"
#include "slideshow/slideshow.h"
#include "slideshow/ui/openslideshow.h"
#include "views/controls/advertisinglistwindow.h"
#include "views/controls/richtextboxarea.h"
#include "views/controls/richtextviewer.h"
#include "views/controls/scrollingpictureowner.h"
#include "views/controls/textdocumentwindow.h"
#include "views/ui/yearmaterialviews.h"
#include "views/ui/yearpictureviews.h"
#include "views/yeartextviews.h"
#include "walk/contentwalk.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

namespace quelvarium {

namespace {

// The year the program opens on: 1953.
constexpr int kFirstYear = 1;

// The photo tools window as the photo commands reach it.
class LentPhotoTools : public PhotoToolsAccess
{
public:
    explicit LentPhotoTools(PhotoTools &tools) : m_tools(tools) {}

    QWidget *openWindow() const override { return m_tools.window(); }
    // With no window open there is no gauge to copy on, so this returns nullopt rather than
    // opening one.
    std::optional<GaugeCopy> copyOnGauge(const QString &source, const QString &target) override
    {
        if (PhotoToolsWindow *window = m_tools.window())
            return window->copyOnGauge(source, target);
        return std::nullopt;
    }
    void close() override { m_tools.close(); }

private:
    PhotoTools &m_tools;
};

} // namespace

// The error routine is made first, with no window; createMainWindow hands it the window and the
// destructor takes it back.
AppShell::AppShell(const PlatformServices &services, AppContext &context)
    : m_services(services), m_context(context),
      m_errors(std::make_unique<ErrorRoutine>(services.messages, services.desktop, context))
{
}

AppShell::~AppShell()
{
    // The rules hold references to the window: they go first.
    m_photoCommands.reset();
    m_installer.reset();
    m_copy.reset();
    m_photoTools.reset();
    m_slideHandBack.reset();
    m_menus.reset();
    // The favourites and search windows are held as raw pointers and deleted here, before m_search
    // is reset.
    delete m_favouritesWindow;
    delete m_searchWindow;
    m_search.reset();
    m_series.reset();
    m_pictureWindow.reset();
    m_documentMenus.reset();
    m_textViews.reset();
    m_viewer.reset();
    m_deletion.reset();
    m_browser.reset();
    m_selection.reset();
    // The window member is destroyed after this body; clearing it here keeps the error routine
    // from pointing at it then.
    m_errors->setMainWindow(nullptr);
}

bool AppShell::start(const StartOptions &options)
{
    // Startup lives only for these steps; the read-ahead it holds is not used through it after
    // start.
    Startup startup(m_services, m_context);
    // Read before the hourglass goes up, since it may have to say what is wrong with the manifest.
    if (!startup.confirmAndReadManifest(options))
        return false;
    WaitCursor hourglass;
    ContentPaths &paths = m_context.catalog.paths;
    // Set before the catalogue is loaded, since the catalogue is listed from ContentRoot.
    paths.ContentRoot = photoContentRoot(paths, m_context.files);
    paths.DiscRoot = paths.ProgramFolder;
    if (!startup.loadCatalogue(*m_errors))
        return false; // Cancel: the process is being ended, nothing is saved
    createMainWindow();
    // The hourglass ends once the window is built, before the window is placed and the first year
    // is selected.
    hourglass.restore();
    loadMainWindow();
    // Started only after the first year is on screen; with an empty cache folder no index is kept.
    startSearchIndex(options.cacheFolder);
    return true;
}

void AppShell::createMainWindow()
{
    // Made first: browserOutputs dereferences it, and the Selection and YearBrowser below are
    // given browserOutputs.
    m_photos = std::make_unique<MainPhotoSource>(m_context.files);
    // Decoded on the second core while the window is built: the first paint waits for it.
    m_photos->readFirstPhoto(firstPhotoOfYear(m_context.catalog, m_context.manifest, kFirstYear));
    m_form = std::make_unique<MainWindow>(m_context.files, m_context.catalog.browser.MaintenanceMode);
    // Before the first paint the worker would take the core the first screen is drawn on.
    connect(m_form.get(), &MainWindow::firstPainted, this, [this] { m_photos->startReadingAhead(); });
    m_errors->setMainWindow(m_form.get());
    // Must exist before browserOutputs is called below; it reports changes back through
    // browserChanged.
    m_watch = std::make_unique<ArrivalWatch>(*m_form, [this] { browserChanged(); });
    // Selection comes before YearBrowser, which takes a reference to it; PhotoDeletion in turn
    // needs the browser and the window.
    m_selection =
        std::make_unique<Selection>(m_context.catalog, m_context.manifest, browserOutputs(), *m_errors);
    m_browser = std::make_unique<YearBrowser>(m_context.catalog, *m_selection, browserOutputs(), *m_errors,
                                              m_context.files);
    m_deletion = std::make_unique<PhotoDeletion>(m_context.catalog, *m_browser, *m_form, *this,
                                                 m_context.files, m_services.messages);
    // The picture and text views are made before wireMainWindow and createMenus, whose handlers
    // reach them; the saver tools' callbacks touch the viewer only when called.
    createPictureViews();
    createTextViews();
    createPhotoTools();
    m_slideHandBack = std::make_unique<SlideHandBack>(m_context.catalog, m_context.manifest, *m_selection,
                                                      browserOutputs());
    createSaverTools();
    wireMainWindow();
    createMenus();
    createHistory();
}

void AppShell::createPictureViews()
{
    m_pictureHost = std::make_unique<MainWindowPictureHost>(
        *m_form, m_context.LowResMode, [this] { closePhotoTools(); }, [this] { ReturnToMainWindow(); });
    m_pictures = std::make_unique<YearPictureViews>(m_form.get(),
                                                    YearPictureContext{m_context.catalog, m_context.manifest,
                                                                       m_context.files, m_services.messages,
                                                                       m_services.desktop, *m_errors},
                                                    *m_pictureHost);
    // When the scrolling picture window unloads, pictureWindowUnloaded either leaves focus in the
    // series browser or shows the main window again.
    m_pictureWindow =
        std::make_unique<ScrollingPictureOwner>(m_form.get(), [this] { pictureWindowUnloaded(); });
    // Needs m_pictureWindow, so it is made after it.
    m_material = std::make_unique<YearMaterialViews>(*m_pictureWindow, m_context.catalog, m_context.files,
                                                     m_services.messages, *m_errors);
}

void AppShell::createTextViews()
{
    m_reading = std::make_unique<ReadingComfort>(m_services.speech, m_services.settings);
    // The close callback enables the main window again before focus goes back to it.
    m_viewer = std::make_unique<RichTextViewer>(
        ViewerContext{m_services.messages, m_services.printers, m_context.files, m_context.catalog,
                      m_context.manifest, *m_errors, RichTextBoxArea::factory(),
                      [this] {
                          m_form->setEnabled(true);
                          ReturnToMainWindow();
                      },
                      m_reading.get()},
        m_form.get());
    m_textHost = std::make_unique<MainWindowTextHost>(
        *m_form, [this] { closePhotoTools(); }, [this] { ReturnToMainWindow(); });
    m_textViews = std::make_unique<YearTextViews>(m_context.catalog, m_context.manifest, *m_viewer,
                                                  *m_textHost, *m_errors);
    m_documentMenus =
        std::make_unique<DocumentMenus>(m_context.catalog, m_context.manifest, *m_viewer, *m_errors);
    connect(m_form.get(), &MainWindow::viewButtonPressed, this, &AppShell::viewButtonPressed);
    connect(m_form.get(), &MainWindow::detailsBoxClicked, this, [this] { m_textViews->clickDetails(); });
}

SoundPanel *AppShell::soundPanel()
{
    // Made on the first call and kept, so the closed connection is made only once; later calls
    // return the same panel.
    if (!m_soundPanel) {
        m_soundPanel =
            new SoundPanel(soundTable(m_context.manifest.sounds), m_services.audio,
                           MediaContext{m_context.catalog, m_context.files, *m_errors}, m_form.get());
        connect(m_soundPanel, &SoundPanel::closed, this, &AppShell::ReturnToMainWindow);
    }
    return m_soundPanel;
}

SeriesBrowser *AppShell::series()
{
    if (!m_series) {
        // Made on first use; the series shares the scrolling picture window and the text viewer
        // with the year views.
        m_series = std::make_unique<SeriesBrowser>(
            m_form.get(),
            SeriesContext{m_context.catalog, m_context.manifest, m_context.files, *m_errors,
                          m_services.desktop, m_services.system},
            *m_pictureWindow, *m_viewer,
            SeriesHooks{[this] { closePhotoTools(); }, [this] { ReturnToMainWindow(); }});
    }
    return m_series.get();
}

void AppShell::pictureWindowUnloaded()
{
    // When the series browser takes focus on its first page, the main window is left as it is.
    if (m_series && m_series->focusPage1())
        return;
    m_form->show();
    ReturnToMainWindow();
}

void AppShell::viewButtonPressed(ViewButton button)
{
    // arriveAtView runs for every button before its view opens; a value missing from the switch
    // does nothing more.
    arriveAtView(button);
    switch (button) {
    case ViewButton::Desc:
        return m_textViews->pressDescription();
    case ViewButton::Options:
        return m_textViews->pressOptions();
    case ViewButton::Stats:
        return m_textViews->pressStatistics();
    case ViewButton::Colors:
        return m_textViews->pressColors();
    case ViewButton::Script:
        return m_pictures->press(PicturePanel::Script);
    case ViewButton::Emblem:
        return m_pictures->press(PicturePanel::Nose);
    case ViewButton::EmbRear:
        return m_pictures->press(PicturePanel::Rear);
    case ViewButton::EmbSide:
        return m_pictures->press(PicturePanel::Side);
    case ViewButton::ClipArt:
        return m_pictures->press(PicturePanel::ClipArt);
    case ViewButton::Brochure:
        // Brochure and Nostalgia go to the material views on the scrolling picture window, not to
        // the picture panels.
        return m_material->ShowBrochureCover(*m_pictureHost);
    case ViewButton::Nostalgia:
        return m_material->ShowNostalgiaPage(*m_pictureHost, *m_viewer);
    }
}

void AppShell::createPhotoTools()
{
    m_photoTools = std::make_unique<PhotoTools>(
        PhotoToolsContext{m_context.catalog, m_context.files, m_services.messages, m_services.settings,
                          *m_errors, [this] { m_form->setMainWindowEnabled(true); }});
    // The image is read from the main window's pixmap at each call, so it is always the photo
    // shown at that moment.
    MainPhoto mainPhoto{[this] { return m_form->photo()->pixmap().toImage(); },
                        [this](const QString &path) { return browserOutputs().showPhoto(path); }};
    m_photoCommands = std::make_unique<PhotoCommands>(
        m_context.catalog, m_context.files, m_services, *m_errors,
        std::make_unique<LentPhotoTools>(*m_photoTools), std::move(mainPhoto));
    // The handlers below capture this pointer rather than this; m_photoCommands is kept until the
    // destructor.
    PhotoCommands *commands = m_photoCommands.get();
    connect(m_photoTools.get(), &PhotoTools::copyToClipboardRequested, this,
            [commands] { commands->CopyPhotoToClipboard(); });
    connect(m_photoTools.get(), &PhotoTools::copyToDiskRequested, this,
            [commands] { commands->CopyPhotoToDisk(); });
    connect(m_photoTools.get(), &PhotoTools::printRequested, this, [commands] { commands->PrintPhoto(); });
    connect(m_photoTools.get(), &PhotoTools::helpRequested, this, &AppShell::ShowSaverHelp);
}

HardDriveCopy *AppShell::hardDriveCopy()
{
    if (!m_copy) {
        // Made on the first call; its callbacks let the copy switch the main window on and off and
        // close it.
        m_copy = std::make_unique<HardDriveCopy>(
            HardDriveCopyContext{m_context.catalog, m_context.files, m_services.messages, m_services.system,
                                 *m_errors, [this](bool enabled) { m_form->setMainWindowEnabled(enabled); },
                                 [this] { m_form->close(); }},
            m_form.get());
    }
    return m_copy.get();
}

BookletPanel *AppShell::bookletPanel()
{
    if (!m_booklet) {
        // Made on the first call and kept; it takes the From year list filled by Startup and the
        // booklet key from the manifest.
        m_booklet = new BookletPanel(BookletPanelContext{m_context.catalog, m_context.files,
                                                         m_services.printers, m_services.messages, *m_errors},
                                     m_context.BookletFromYears, m_context.manifest.booklet.key,
                                     RichTextBoxArea::factory(), m_form.get());
        connect(m_booklet, &BookletPanel::closed, this, &AppShell::ReturnToMainWindow);
    }
    return m_booklet;
}

void AppShell::openBooklet()
{
    closePhotoTools();
    // The panel opens at the vertical position of the main photo.
    bookletPanel()->open(m_form->photo()->y());
}

void AppShell::printSetup()
{
    closePhotoTools();
    quelvarium::printSetup(m_services.dialogs, m_services.printers);
    ReturnToMainWindow();
}

void AppShell::openSaverInstaller()
{
    closePhotoTools();
    // m_installer exists from createSaverTools onward, so this relies on createMainWindow having
    // run.
    m_installer->open();
}

void AppShell::openCopy(CopyKind kind)
{
    closePhotoTools();
    hardDriveCopy()->openFromMenu(kind);
}

void AppShell::createSaverTools()
{
    // The copy callback makes the hard-drive copy on demand and waits for its photo copy to end.
    m_installer = std::make_unique<SaverInstaller>(
        SaverInstallerContext{
            m_context.catalog, m_context.files, m_services.messages, m_services.settings, *m_errors,
            [this] { return hardDriveCopy()->copyPhotosAndWait(); },
            [this] { ShowInstallHelp(*m_viewer, m_context.catalog, m_context.files, *m_errors); },
            [this] { ReturnToMainWindow(); }},
        m_form.get());
}

void AppShell::ShowSaverHelp()
{
    // Made on the first call with the viewer's context, then reused for each later request.
    if (!m_saverHelp)
        m_saverHelp = new SaverHelpWindow(m_viewer->context(), m_form.get());
    m_saverHelp->ShowSaverHelp();
}

SaverHelpWindow *AppShell::saverHelp() const
{
    return m_saverHelp;
}

void AppShell::closePhotoTools()
{
    // Dereferences m_photoTools without a check, so it may only be called after createPhotoTools.
    m_photoTools->close();
}

BrowserOutputs AppShell::browserOutputs()
{
    // Dereferences m_watch and m_photos, so it may only be called after createMainWindow has made
    // both.
    return {*m_watch, *this, *m_photos};
}

bool AppShell::isDetailsBoxVisible() const
{
    return m_form->isDetailsBoxVisible();
}

void AppShell::hideDetailsBox()
{
    m_form->hideDetailsBox();
}

bool AppShell::reloadDetailsBox(const QString &documentPath)
{
    return m_form->reloadDetailsBox(documentPath);
}

void AppShell::hidePicturePanel(PicturePanel panel)
{
    // Does nothing while the picture views do not exist, as before createPictureViews.
    if (m_pictures)
        m_pictures->hide(panel);
}

void AppShell::reloadVisiblePicturePanels()
{
    if (m_pictures)
        m_pictures->reloadVisible();
}

void AppShell::closeDocumentViewer()
{
    if (m_viewer)
        m_viewer->closeDocumentViewer();
}

void AppShell::loadPhotoToolsPreview(const QString &path)
{
    if (m_photoTools)
        m_photoTools->loadPreview(path);
}

void AppShell::resetPhotoToolsGauge()
{
    if (m_photoTools)
        m_photoTools->resetGauge();
}

void AppShell::updateSaverButtons()
{
    if (m_photoTools)
        m_photoTools->refreshSaverButtons();
}

// The path is not used; the photo tools open from the current photo.
void AppShell::openPhotoTools(const QString &)
{
    if (m_photoTools)
        m_photoTools->openFromPhoto();
}

void AppShell::resetCopyGauge()
{
    // The copy panel is made when first opened; until then there is no gauge to reset.
    if (m_copy)
        m_copy->panel()->fileGauge()->setFloodPercent(0);
}

void AppShell::loadMainWindow()
{
    MainWindow &form = *m_form;
    form.setBusy(false);
    // Decided once for the whole run: a later change of resolution changes nothing.
    m_context.LowResMode = IsLowResolution(1274, 800, m_services.system.screenSize().height());
    // In low-resolution mode the window is placed with the low-resolution emblem picture;
    // otherwise an empty image is passed.
    PlaceMainWindow(form, m_context.LowResMode, MainWindowSettings(m_services.settings).savedPositionTwips(),
                    m_context.LowResMode
                        ? PhotoFile::load(m_context.catalog.paths.lowResEmblemPicture(), m_context.files)
                        : QImage());
    // Selecting the first year is the last step, after the window has its place.
    m_browser->SelectYear(kFirstYear);
}

void AppShell::wireMainWindow()
{
    MainWindow *form = m_form.get();
    YearBrowser *browser = m_browser.get();
    // These handlers capture the browser pointer directly; it stays valid until the destructor
    // resets m_browser.
    connect(form, &MainWindow::yearButtonPressed, this, [browser](int index) { browser->SelectYear(index); });
    connect(form, &MainWindow::yearButtonKeyPressed, this,
            [browser](int index, int key) { browser->yearButtonKeyPressed(index, key); });
    connect(form, &MainWindow::nextPhotoRequested, this, [browser] { browser->NextPhoto(); });
    connect(form, &MainWindow::previousPhotoRequested, this, [browser] { browser->PreviousPhoto(); });
    connect(form, &MainWindow::advanceRequested, this, [browser] { browser->AdvanceSelection(); });
    connect(form, &MainWindow::counterClicked, this, [browser] { browser->showFirstPhoto(); });
    connect(form, &MainWindow::titleClicked, this, [browser] { browser->advanceTenPhotos(); });
    connect(form, &MainWindow::photoClicked, this, [browser](bool right) { browser->photoClicked(right); });
    // m_deletion is read when the signal arrives, not when the connection is made.
    connect(form, &MainWindow::killPhotoRequested, this, [this](int k) { m_deletion->KillPhoto(k); });
    connect(form, &MainWindow::showFileNamesTriggered, this, &AppShell::toggleFileNames);
    // Clicking the file-name box hides it without enabling the command again, then returns focus.
    connect(form, &MainWindow::fileNameBoxClicked, this, [this] {
        hideFileNames(false);
        ReturnToMainWindow();
    });
    // Each deactivation of the main window runs slideShowHandedBack, which does nothing unless a
    // slide show is open.
    connect(form, &MainWindow::deactivated, this, &AppShell::slideShowHandedBack);
    // Closing the window runs the final save and quits the application.
    connect(form, &MainWindow::closing, this, &AppShell::closingStep);
}

CommandTable AppShell::menuCommands()
{
    // Menu names mapped to actions; mnuResolution and mnuCheckRes open the same window, and the
    // removal commands make the hard-drive copy when needed.
    return {
        {QStringLiteral("mnuExit"), [this] { m_form->close(); }},
        {QStringLiteral("mnuResolution"), [this] { showResolutionWindow(); }},
        {QStringLiteral("mnuCheckRes"), [this] { showResolutionWindow(); }},
        {QStringLiteral("mnuSearch"), [this] { openSearch(); }},
        {QStringLiteral("mnuVideos"), [this] { openVideos(); }},
        {QStringLiteral("mnuMarrick"), [this] { series()->OpenSeries(); }},
        {QStringLiteral("mnuIndeo"), [this] { installVideoCodec(); }},
        {QStringLiteral("OpenPhotoTools"), [this] { m_photoTools->open(); }},
        {QStringLiteral("mnuBooklet"), [this] { openBooklet(); }},
        {QStringLiteral("mnuPrintSetup"), [this] { printSetup(); }},
        {QStringLiteral("mnuPrintPhoto"), [this] { m_photoCommands->PrintPhoto(); }},
        {QStringLiteral("OpenSlideShow"), [this] { OpenSlideShow(); }},
        {QStringLiteral("mnuOverview"), [this] { openPhotoOverview(); }},
        {QStringLiteral("mnuSSaver"), [this] { openSaverInstaller(); }},
        {QStringLiteral("mnuCopyPhotos"), [this] { openCopy(CopyKind::Photos); }},
        {QStringLiteral("mnuCopyMovies"), [this] { openCopy(CopyKind::Videos); }},
        {QStringLiteral("mnuRemovePhotos"), [this] { hardDriveCopy()->removePhotos(); }},
        {QStringLiteral("mnuRemoveMovies"), [this] { hardDriveCopy()->removeVideos(); }},
        {QStringLiteral("mnuBack"), [this] { goBack(); }},
        {QStringLiteral("mnuForward"), [this] { goForward(); }},
        {QStringLiteral("mnuAddFavourite"), [this] { addToFavourites(); }},
        {QStringLiteral("mnuFavourites"), [this] { openFavourites(); }},
    };
}

void AppShell::createMenus()
{
    MenuHooks hooks;
    hooks.returnToMainWindow = [this] { ReturnToMainWindow(); };
    hooks.closePhotoTools = [this] { closePhotoTools(); };
    // A document menu entry is recorded as a MenuEntry command with its control and index before
    // the document opens.
    hooks.openDocument = [this](const MenuDocument &entry) {
        OpenCommand command;
        command.kind = OpenCommand::Kind::MenuEntry;
        command.entry = entry.control;
        command.entryIndex = entry.index;
        arrive(command);
        m_documentMenus->open(entry);
    };
    hooks.built = [this] { updateHistoryEntries(); };
    // The menus get the window's own show-file-names action, so the menus and toggleFileNames
    // change one caption.
    hooks.showFileNames = m_form->showFileNamesAction();
    hooks.commands = menuCommands();
    m_menus = std::make_unique<MainMenus>(m_form.get(),
                                          MenuServices{m_context.manifest, m_context.catalog, *m_selection,
                                                       m_services.desktop, m_services.messages},
                                          std::move(hooks));
    // A bar button is enabled only when the menus give it a command.
    for (int i = 0; i < ButtonBar::Count; ++i)
        m_form->setBarButtonEnabled(i, m_menus->barButtonHasCommand(i));
    connect(m_form.get(), &MainWindow::barButtonPressed, this, [this](int index) {
        // The pop-up place is worked out from the pressed button on each press.
        m_menus->barButtonPressed(index, MainMenus::popUpPlace(m_form->barButton(index)));
    });
}

void AppShell::showResolutionWindow()
{
    // Modal and local: the window lives only until exec returns, and then focus goes back to the
    // main window.
    ResolutionWindow window(m_services.system, m_services.desktop, webAddress(m_context.manifest, u"maker"),
                            m_form.get());
    PlaceWindow(&window, true);
    window.exec();
    ReturnToMainWindow();
}

void AppShell::openVideos()
{
    // The arrival is recorded before the window opens, even when opening then fails.
    OpenCommand films;
    films.kind = OpenCommand::Kind::Videos;
    arrive(films);
    const MediaContext media{m_context.catalog, m_context.files, *m_errors};
    // When openVideoWindow returns false, the main window is neither enabled again nor refocused
    // here.
    if (!openVideoWindow(m_context.manifest.videos, media, m_services.system, m_services.videos,
                         m_form.get()))
        return;
    m_form->setEnabled(true);
    ReturnToMainWindow();
}

void AppShell::installVideoCodec()
{
    quelvarium::installVideoCodec(m_services.messages, m_context.catalog, *m_errors);
    ReturnToMainWindow();
}

void AppShell::openSoundPanel()
{
    // Opened at the photo's vertical position and given the current screen width.
    soundPanel()->open(m_form->photo()->y(), m_services.system.screenSize().width());
}

void AppShell::OpenSlideShow()
{
    // Before the show, the details box is hidden, the photo tools are moved out of the top layer
    // and the installer is closed.
    m_form->hideDetailsBox();
    // The photo tools window stays open beneath the show, out of the always-on-top layer.
    if (PhotoToolsWindow *tools = m_photoTools->window())
        PlaceWindow(tools, false);
    m_installer->close();
    // The show's callbacks refresh the view buttons and hide the file names with the command
    // enabled again.
    quelvarium::OpenSlideShow(SlideShowContext{m_context.catalog, m_context.manifest, m_context.files,
                                               *m_errors, m_services.messages, m_services.desktop},
                              *m_slideHandBack,
                              SlideShowMainWindow{m_form.get(), m_context.LowResMode,
                                                  [this] { m_selection->RefreshViewButtons(); },
                                                  [this] { hideFileNames(true); }},
                              m_services.system);
}

void AppShell::openPhotoOverview()
{
    // Only one overview at a time: a second request brings the existing one forward.
    if (m_overview) {
        m_overview->raise();
        m_overview->activateWindow();
        return;
    }
    const CatalogState &catalog = m_context.catalog;
    m_overview = new PhotoOverview(
        OverviewList::ofSelection(catalog, m_context.files), catalog.browser.ShowFileNames,
        ThumbnailStore(ThumbnailStore::personalBaseFolder(), ThumbnailStore::defaultProgramId()),
        [this](int catalogIndex) {
            m_browser->stepToPhoto(catalogIndex);
            ReturnToMainWindow();
        },
        m_form.get());
    // The selection stays as it is while the overview is open.
    m_overview->setWindowModality(Qt::ApplicationModal);
    m_overview->show();
}

PhotoOverview *AppShell::photoOverview() const
{
    return m_overview;
}

void AppShell::ReturnToMainWindow()
{
    BrowserState &browser = m_context.catalog.browser;
    // A current button of 0 is taken as 1; before any year button is current, for example, button
    // 1 gets the focus.
    if (browser.CurrentYearButton == 0)
        browser.CurrentYearButton = 1;
    m_form->focusYearButton(browser.CurrentYearButton);
}

void AppShell::hideFileNames(bool enableCommand)
{
    const FileNameBoxChange change = quelvarium::hideFileNames(m_context.catalog.browser);
    m_form->showFileNamesAction()->setText(change.commandCaption);
    // The slide show's callback passes true and the file-name box click passes false.
    if (enableCommand)
        m_form->showFileNamesAction()->setEnabled(true);
    m_form->setFileNameBoxVisible(false);
}

void AppShell::toggleFileNames()
{
    const FileNameBoxChange change = toggleShowFileNames(m_context.catalog.browser);
    // When nothing changed, the window is left untouched.
    if (!change.changed)
        return;
    m_form->showFileNamesAction()->setText(change.commandCaption);
    // The name and tool tip are set only when the box is shown.
    if (change.visible)
        m_form->setFileName(change.text, change.toolTip);
    m_form->setFileNameBoxVisible(change.visible);
}

void AppShell::slideShowHandedBack()
{
    BrowserState &browser = m_context.catalog.browser;
    if (!browser.SlideShowOpen)
        return;
    // The photo control is shown again unless Title is "panYear".
    if (browser.Title != QLatin1String("panYear"))
        m_form->setShown(MainControl::Photo, true);
    m_selection->RefreshViewButtons();
}

void AppShell::closingStep()
{
    // Audio is closed first, before the geometry is saved and the application quits.
    m_services.audio.close();
    // A minimised window has no place worth keeping: the next start uses the one saved before.
    if (!m_form->isMinimized())
        MainWindowSettings(m_services.settings).saveOuterGeometry(m_form->frameGeometry());
    // finished is emitted before quit is requested, so receivers connected directly run before the
    // loop is told to stop.
    emit finished();
    QCoreApplication::quit();
}

} // namespace quelvarium
