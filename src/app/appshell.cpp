#include "appshell.h"

#include "appcontext.h"
#include "catalog/catalogloader.h"
#include "catalog/photocopyrecord.h"
#include "catalog/photodeletion.h"
#include "catalog/selection.h"
#include "catalog/yearbrowser.h"
#include "content/manifestreader.h"
#include "errorroutine.h"
#include "filenamebox.h"
#include "harddrive/ui/harddrivecopy.h"
#include "library/documentmenu.h"
#include "library/documentmenus.h"
#include "library/ui/mainmenus.h"
#include "library/ui/seriesbrowser.h"
#include "library/weblink.h"
#include "mainwindowsettings.h"
#include "media/mediacontext.h"
#include "media/soundtable.h"
#include "media/ui/openvideowindow.h"
#include "media/ui/soundpanel.h"
#include "media/videocodecinstaller.h"
#include "overview/overviewlist.h"
#include "overview/thumbnailstore.h"
#include "overview/ui/photooverview.h"
#include "platform/desktop.h"
#include "platform/messageboxes.h"
#include "platform/qt/placewindow.h"
#include "platform/systeminfo.h"
#include "platform/waveaudio.h"
#include "printing/printsetup.h"
#include "printing/ui/bookletpanel.h"
#include "printing/ui/photocommands.h"
#include "reducedlayout.h"
#include "screensaver/ui/installhelp.h"
#include "screensaver/ui/phototools.h"
#include "screensaver/ui/saverhelpwindow.h"
#include "screensaver/ui/saverinstaller.h"
#include "search/searchservice.h"
#include "search/ui/searchwindow.h"
#include "shellservices.h"
#include "slideshow/slidehandback.h"
#include "slideshow/ui/slideshowwindow.h"
#include "ui/buttonbar.h"
#include "ui/mainwindow.h"
#include "ui/mainwindowpicturehost.h"
#include "ui/mainwindowtexthost.h"
#include "ui/photofile.h"
#include "ui/resizeforlowres.h"
#include "ui/resolutionwindow.h"
#include "views/ui/richtextboxarea.h"
#include "views/ui/richtextviewer.h"
#include "views/ui/scrollingpictureowner.h"
#include "views/ui/textads.h"
#include "views/ui/textform.h"
#include "views/ui/yearmaterialviews.h"
#include "views/ui/yearpictureviews.h"
#include "views/yeartextviews.h"
#include "windowgeometry.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QScreen>

#include <cmath>

namespace quelvarium {

namespace {

const QString kApplicationTitle = QStringLiteral("The Quelvarium");

} // namespace

AppShell::AppShell(const PlatformServices &services, AppContext &context)
    : m_services(services), m_context(context),
      m_errors(std::make_unique<ErrorRoutine>(services.messages, services.desktop, context))
{
}

AppShell::~AppShell()
{
    // The rules hold references to the window: they go first.
    if (m_form) {
        m_form->setPhotoTools(nullptr);
        m_form->setDocumentViewer(nullptr);
        m_form->setCopyPanel(nullptr);
    }
    m_photoCommands.reset();
    m_installer.reset();
    m_copy.reset();
    m_photoTools.reset();
    m_slideHandBack.reset();
    m_menus.reset();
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
    m_errors->setMainWindow(nullptr);
}

bool AppShell::start(const StartOptions &options)
{
    m_context.catalog.browser.MaintenanceMode = isMaintenanceCommandLine(options.arguments);
    setUpFolders(options);
    if (!confirmSecondInstance())
        return false;
    // Read before the hourglass goes up, since it may have to say what is wrong with the manifest.
    loadManifest();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ContentPaths &paths = m_context.catalog.paths;
    paths.ContentRoot = photoContentRoot(paths, m_context.files);
    paths.DiscRoot = paths.ProgramFolder;
    if (!LoadPhotoCatalog(m_context.catalog, m_context.files, *m_errors))
        return false; // Cancel: the process is being ended, nothing is saved
    const QStringList years = bookletYearList(m_context.manifest.booklet.caption);
    m_context.BookletFromYears = years;
    m_context.BookletToYears = years;
    createMainWindow();
    loadMainWindow();
    startSearchIndex(options.cacheFolder);
    return true;
}

void AppShell::setUpFolders(const StartOptions &options)
{
    ContentPaths &paths = m_context.catalog.paths;
    paths.StartFolder = options.startFolder;
    paths.ProgramFolder = ContentPaths::programFolderOf(options.startFolder);
    paths.UserFolder = options.userFolder;
}

bool AppShell::confirmSecondInstance()
{
    if (m_services.system.acquireSingleInstance())
        return true;
    const MessageAnswer answer = m_services.messages.show(
        {kApplicationTitle,
         QStringLiteral(
             "The Quelvarium is already running!\r\n\r\nAre you sure you want to run another copy?"),
         MessageIcon::None, MessageButtons::YesNo});
    if (answer == MessageAnswer::Yes)
        return true;
    m_services.desktop.endProcessNow();
    return false;
}

void AppShell::loadManifest()
{
    const QString &root = m_context.catalog.paths.ProgramFolder;
    QString path = m_context.files.resolve(root.isEmpty() ? QStringLiteral("/") : root,
                                           QStringLiteral("/manifest.json"));
    if (path.isEmpty()) // missing: the reader says so, naming the file
        path = root + QStringLiteral("/manifest.json");
    ManifestLoad load = ManifestReader::fromFile(path);
    m_context.manifest = std::move(load.manifest);
    if (load.problems.isEmpty())
        return;
    // The program runs on without what the manifest could not give; say once what is missing and why.
    constexpr int kShownProblems = 10;
    QStringList lines;
    for (const ManifestProblem &problem : load.problems.mid(0, kShownProblems))
        lines << problem.text();
    if (load.problems.size() > kShownProblems)
        lines << QStringLiteral("... and %1 more.").arg(load.problems.size() - kShownProblems);
    const QString heading = load.usable ? QStringLiteral("Parts of the content manifest could not be read:")
                                        : QStringLiteral("The content manifest could not be read:");
    m_services.messages.show(
        {kApplicationTitle,
         heading + QStringLiteral("\r\n\r\n") + lines.join(QStringLiteral("\r\n")) +
             QStringLiteral("\r\n\r\nThe Quelvarium runs on without what is missing there."),
         MessageIcon::Exclamation, MessageButtons::Ok});
}

void AppShell::createMainWindow()
{
    m_form = std::make_unique<MainWindow>(m_context.files, m_context.catalog.browser.MaintenanceMode);
    m_errors->setMainWindow(m_form.get());
    m_selection = std::make_unique<Selection>(m_context.catalog, m_context.manifest, *m_form, *m_errors);
    m_browser =
        std::make_unique<YearBrowser>(m_context.catalog, *m_selection, *m_form, *m_errors, m_context.files);
    m_deletion = std::make_unique<PhotoDeletion>(m_context.catalog, *m_browser, *m_form, m_context.files,
                                                 m_services.messages);
    createPictureViews();
    createTextViews();
    createSeries();
    createPhotoTools();
    createBookletPanel();
    m_slideHandBack =
        std::make_unique<SlideHandBack>(m_context.catalog, m_context.manifest, *m_selection, *m_form);
    createSaverTools();
    wireMainWindow();
    createMenus();
}

void AppShell::createPictureViews()
{
    m_pictureHost = std::make_unique<MainWindowPictureHost>(*m_form, m_context.LowResMode,
                                                            [this] { ReturnToMainWindow(); });
    m_pictures = std::make_unique<YearPictureViews>(m_form.get(),
                                                    YearPictureContext{m_context.catalog, m_context.manifest,
                                                                       m_context.files, m_services.messages,
                                                                       m_services.desktop, *m_errors},
                                                    *m_pictureHost);
    m_form->setPictureViews(m_pictures.get());
    m_pictureWindow =
        std::make_unique<ScrollingPictureOwner>(m_form.get(), [this] { pictureWindowUnloaded(); });
    m_material = std::make_unique<YearMaterialViews>(*m_pictureWindow, m_context.catalog, m_context.files,
                                                     m_services.messages, *m_errors);
}

void AppShell::createTextViews()
{
    m_viewer = std::make_unique<RichTextViewer>(
        ViewerContext{m_services.messages, m_services.printers, m_context.files, m_context.catalog,
                      m_context.manifest, *m_errors, RichTextBoxArea::factory(),
                      [this] {
                          m_form->setEnabled(true);
                          ReturnToMainWindow();
                      }},
        m_form.get());
    m_form->setDocumentViewer(m_viewer.get());
    m_textHost = std::make_unique<MainWindowTextHost>(*m_form, [this] { ReturnToMainWindow(); });
    m_textViews = std::make_unique<YearTextViews>(m_context.catalog, m_context.manifest, *m_viewer,
                                                  *m_textHost, *m_errors);
    m_documentMenus =
        std::make_unique<DocumentMenus>(m_context.catalog, m_context.manifest, *m_viewer, *m_errors);
    m_soundPanel = new SoundPanel(soundTable(m_context.manifest.sounds), m_services.audio,
                                  MediaContext{m_context.catalog, m_context.files, *m_errors}, m_form.get());
    connect(m_soundPanel, &SoundPanel::closed, this, &AppShell::ReturnToMainWindow);
    connect(m_form.get(), &MainWindow::viewButtonPressed, this, &AppShell::viewButtonPressed);
    connect(m_form.get(), &MainWindow::detailsBoxClicked, this, [this] { m_textViews->clickDetails(); });
}

void AppShell::createSeries()
{
    m_series = std::make_unique<SeriesBrowser>(
        m_form.get(),
        SeriesContext{m_context.catalog, m_context.manifest, m_context.files, *m_errors, m_services.desktop,
                      m_services.system},
        *m_pictureWindow, *m_viewer,
        SeriesHooks{[this] { closePhotoTools(); }, [this] { ReturnToMainWindow(); }});
}

void AppShell::pictureWindowUnloaded()
{
    if (m_series && m_series->focusPage1())
        return;
    m_form->show();
    ReturnToMainWindow();
}

void AppShell::viewButtonPressed(ViewButton button)
{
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
    m_form->setPhotoTools(m_photoTools.get());
    MainPhoto mainPhoto{[this] { return m_form->photo()->pixmap().toImage(); },
                        [this](const QString &path) { return m_form->showPhoto(path); }};
    m_photoCommands = std::make_unique<PhotoCommands>(m_context.catalog, m_context.files, m_services,
                                                      *m_errors, *m_photoTools, std::move(mainPhoto));
    PhotoCommands *commands = m_photoCommands.get();
    connect(m_photoTools.get(), &PhotoTools::copyToClipboardRequested, this,
            [commands] { commands->CopyPhotoToClipboard(); });
    connect(m_photoTools.get(), &PhotoTools::copyToDiskRequested, this,
            [commands] { commands->CopyPhotoToDisk(); });
    connect(m_photoTools.get(), &PhotoTools::printRequested, this, [commands] { commands->PrintPhoto(); });
    connect(m_photoTools.get(), &PhotoTools::helpRequested, this, &AppShell::ShowSaverHelp);
}

void AppShell::createBookletPanel()
{
    m_booklet = new BookletPanel(BookletPanelContext{m_context.catalog, m_context.files, m_services.printers,
                                                     m_services.messages, *m_errors},
                                 m_context.BookletFromYears, m_context.manifest.booklet.key,
                                 RichTextBoxArea::factory(), m_form.get());
    connect(m_booklet, &BookletPanel::closed, this, &AppShell::ReturnToMainWindow);
}

void AppShell::openBooklet()
{
    closePhotoTools();
    m_booklet->open(m_form->photo()->y());
}

void AppShell::printSetup()
{
    closePhotoTools();
    printSetup(m_services.dialogs, m_services.printers);
    ReturnToMainWindow();
}

void AppShell::createSaverTools()
{
    m_copy = std::make_unique<HardDriveCopy>(
        HardDriveCopyContext{m_context.catalog, m_context.files, m_services.messages, m_services.system,
                             *m_errors, [this](bool enabled) { m_form->setMainWindowEnabled(enabled); },
                             [this] { m_form->close(); }},
        m_form.get());
    m_form->setCopyPanel(m_copy->panel());
    m_installer = std::make_unique<SaverInstaller>(
        SaverInstallerContext{
            m_context.catalog, m_context.files, m_services.messages, m_services.settings, *m_errors,
            [this] { return m_copy->copyPhotosAndWait(); },
            [this] { ShowInstallHelp(*m_viewer, m_context.catalog, m_context.files, *m_errors); },
            [this] { ReturnToMainWindow(); }},
        m_form.get());
}

void AppShell::ShowSaverHelp()
{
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
    m_photoTools->close();
}

void AppShell::loadMainWindow()
{
    MainWindow &form = *m_form;
    form.setBusy(false);
    const QPoint savedTwips = MainWindowSettings(m_services.settings).savedPositionTwips();
    const QPoint saved(pixelsFromTwips(savedTwips.x()), pixelsFromTwips(savedTwips.y()));

    // Decided once for the whole run: a later change of resolution changes nothing.
    m_context.LowResMode = IsLowResolution(1274, 800, m_services.system.screenSize().height());
    form.setLowResMode(m_context.LowResMode);
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens << screen->geometry();
    const QScreen *primary = QGuiApplication::primaryScreen();
    form.move(mendedWindowPosition(saved, m_context.LowResMode ? reduced::kOuterSize : kMainWindowOuterSize,
                                   screens, primary ? primary->geometry() : QRect()));

    if (m_context.LowResMode) {
        ResizeForLowRes(form,
                        PhotoFile::load(m_context.catalog.paths.lowResEmblemPicture(), m_context.files));
    } else {
        form.setOuterSize(kMainWindowOuterSize);
    }
    YearButtonLayout rows = form.yearButtonLayout();
    rows.chain();
    form.layOutYearButtons(rows);
    // The reduced window sits at the top edge whatever position was saved; only its left edge is kept.
    if (m_context.LowResMode)
        form.move(form.x(), 0);
    form.show();
    if (m_context.LowResMode)
        form.move(form.x(), 0);
    m_browser->SelectYear(1);
}

void AppShell::wireMainWindow()
{
    MainWindow *form = m_form.get();
    YearBrowser *browser = m_browser.get();
    connect(form, &MainWindow::yearButtonPressed, this, [browser](int index) { browser->SelectYear(index); });
    connect(form, &MainWindow::yearButtonKeyPressed, this,
            [browser](int index, int key) { browser->yearButtonKeyPressed(index, key); });
    connect(form, &MainWindow::nextPhotoRequested, this, [browser] { browser->NextPhoto(); });
    connect(form, &MainWindow::previousPhotoRequested, this, [browser] { browser->PreviousPhoto(); });
    connect(form, &MainWindow::advanceRequested, this, [browser] { browser->AdvanceSelection(); });
    connect(form, &MainWindow::counterClicked, this, [browser] { browser->showFirstPhoto(); });
    connect(form, &MainWindow::titleClicked, this, [browser] { browser->advanceTenPhotos(); });
    connect(form, &MainWindow::photoClicked, this, [browser](bool right) { browser->photoClicked(right); });
    connect(form, &MainWindow::killPhotoRequested, this, [this](int k) { m_deletion->KillPhoto(k); });
    connect(form, &MainWindow::showFileNamesTriggered, this, &AppShell::toggleFileNames);
    connect(form, &MainWindow::fileNameBoxClicked, this, [this] {
        const FileNameBoxChange change = hideFileNames(m_context.catalog.browser);
        m_form->showFileNamesAction()->setText(change.commandCaption);
        m_form->setFileNameBoxVisible(false);
        ReturnToMainWindow();
    });
    connect(form, &MainWindow::deactivated, this, &AppShell::slideShowHandedBack);
    connect(form, &MainWindow::closing, this, &AppShell::closingStep);
}

void AppShell::createMenus()
{
    MenuHooks hooks;
    hooks.returnToMainWindow = [this] { ReturnToMainWindow(); };
    hooks.showFileNames = m_form->showFileNamesAction();
    hooks.openDocument = [this](const MenuDocument &entry) { m_documentMenus->open(entry); };
    hooks.commands.insert(QStringLiteral("mnuExit"), [this] { m_form->close(); });
    hooks.commands.insert(QStringLiteral("mnuResolution"), [this] { showResolutionWindow(); });
    hooks.commands.insert(QStringLiteral("mnuSearch"), [this] { openSearch(); });
    hooks.commands.insert(QStringLiteral("mnuCheckRes"), [this] { showResolutionWindow(); });
    hooks.commands.insert(QStringLiteral("mnuVideos"), [this] { openVideos(); });
    hooks.commands.insert(QStringLiteral("mnuMarrick"), [this] { m_series->OpenSeries(); });
    hooks.commands.insert(QStringLiteral("mnuIndeo"), [this] {
        installVideoCodec(m_services.messages, m_context.catalog, *m_errors);
        ReturnToMainWindow();
    });
    hooks.closePhotoTools = [this] { closePhotoTools(); };
    hooks.commands.insert(QStringLiteral("OpenPhotoTools"), [this] { m_photoTools->OpenPhotoTools(); });
    hooks.commands.insert(QStringLiteral("mnuBooklet"), [this] { openBooklet(); });
    hooks.commands.insert(QStringLiteral("mnuPrintSetup"), [this] { printSetup(); });
    hooks.commands.insert(QStringLiteral("mnuPrintPhoto"), [this] { m_photoCommands->PrintPhoto(); });
    hooks.commands.insert(QStringLiteral("OpenSlideShow"), [this] { OpenSlideShow(); });
    hooks.commands.insert(QStringLiteral("mnuOverview"), [this] { openPhotoOverview(); });
    hooks.commands.insert(QStringLiteral("mnuSSaver"), [this] {
        closePhotoTools();
        m_installer->OpenSaverInstaller();
    });
    hooks.commands.insert(QStringLiteral("mnuCopyPhotos"), [this] {
        closePhotoTools();
        m_copy->openFromMenu(CopyKind::Photos);
    });
    hooks.commands.insert(QStringLiteral("mnuCopyMovies"), [this] {
        closePhotoTools();
        m_copy->openFromMenu(CopyKind::Videos);
    });
    hooks.commands.insert(QStringLiteral("mnuRemovePhotos"), [this] { m_copy->removePhotos(); });
    hooks.commands.insert(QStringLiteral("mnuRemoveMovies"), [this] { m_copy->removeVideos(); });
    m_menus = std::make_unique<MainMenus>(m_form.get(),
                                          MenuServices{m_context.manifest, m_context.catalog, *m_selection,
                                                       m_services.desktop, m_services.messages},
                                          std::move(hooks));
    for (int i = 0; i < ButtonBar::Count; ++i)
        m_form->barButton(i)->setEnabled(m_menus->barButtonHasCommand(i));
    connect(m_form.get(), &MainWindow::barButtonPressed, this, [this](int index) {
        m_menus->barButtonPressed(index, MainMenus::popUpPlace(m_form->barButton(index)));
    });
}

void AppShell::showResolutionWindow()
{
    ResolutionWindow window(m_services.system, m_services.desktop, webAddress(m_context.manifest, u"maker"),
                            m_form.get());
    PlaceWindow(&window, true);
    window.exec();
    ReturnToMainWindow();
}

void AppShell::openVideos()
{
    const MediaContext media{m_context.catalog, m_context.files, *m_errors};
    if (!openVideoWindow(m_context.manifest.videos, media, m_services.system, m_services.videos,
                         m_form.get()))
        return;
    m_form->setEnabled(true);
    ReturnToMainWindow();
}

void AppShell::openSoundPanel()
{
    m_soundPanel->open(m_form->photo()->y(), m_services.system.screenSize().width());
}

void AppShell::OpenSlideShow()
{
    m_form->hideDetailsBox();
    // The photo tools window stays open beneath the show, out of the always-on-top layer.
    if (PhotoToolsWindow *tools = m_photoTools->window())
        PlaceWindow(tools, false);
    m_installer->close();

    SlideShowHooks hooks;
    hooks.lowResMode = m_context.LowResMode;
    const QRect frame = m_form->frameGeometry();
    hooks.mainWindow = QRect(twipsFromPixels(frame.x()), twipsFromPixels(frame.y()),
                             twipsFromPixels(frame.width()), twipsFromPixels(frame.height()));
    const QSize screen =
        m_form->screen() ? m_form->screen()->geometry().size() : m_services.system.screenSize();
    hooks.screen = QSize(twipsFromPixels(screen.width()), twipsFromPixels(screen.height()));
    hooks.handBack = [this](int position) { return m_slideHandBack->handBack(position); };
    hooks.refreshMainWindow = [this] { m_selection->RefreshViewButtons(); };
    hooks.resetMainFileNames = [this] {
        const FileNameBoxChange change = hideFileNames(m_context.catalog.browser);
        m_form->showFileNamesAction()->setText(change.commandCaption);
        m_form->showFileNamesAction()->setEnabled(true);
        m_form->setFileNameBoxVisible(false);
    };
    // Single precision as drawn, kept below 1 so that no draw lands past the last picture.
    hooks.random = [] {
        return std::min(float(QRandomGenerator::global()->generateDouble()), std::nextafter(1.0f, 0.0f));
    };
    hooks.now = [] { return QDateTime::currentDateTime(); };

    SlideShowWindow window(SlideShowContext{m_context.catalog, m_context.manifest, m_context.files, *m_errors,
                                            m_services.messages, m_services.desktop},
                           std::move(hooks), m_form.get());
    window.OpenSlideShow();
    // The main window re-evaluates its views when it next loses the focus.
    m_context.catalog.browser.SlideShowOpen = true;
}

void AppShell::openPhotoOverview()
{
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
    if (browser.CurrentYearButton == 0)
        browser.CurrentYearButton = 1;
    m_form->focusYearButton(browser.CurrentYearButton);
}

void AppShell::toggleFileNames()
{
    const FileNameBoxChange change = toggleShowFileNames(m_context.catalog.browser);
    if (!change.changed)
        return;
    m_form->showFileNamesAction()->setText(change.commandCaption);
    if (change.visible)
        m_form->setFileName(change.text, change.toolTip);
    m_form->setFileNameBoxVisible(change.visible);
}

void AppShell::slideShowHandedBack()
{
    BrowserState &browser = m_context.catalog.browser;
    if (!browser.SlideShowOpen)
        return;
    if (browser.Title != QLatin1String("panYear"))
        m_form->setPhotoVisible(true);
    m_selection->RefreshViewButtons();
}

void AppShell::closingStep()
{
    m_services.audio.close();
    // A minimised window has no place worth keeping: the next start uses the one saved before.
    if (!m_form->isMinimized())
        MainWindowSettings(m_services.settings).saveOuterGeometry(m_form->frameGeometry());
    emit finished();
    QCoreApplication::quit();
}

} // namespace quelvarium
