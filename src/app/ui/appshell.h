#pragma once

#include "app/startup.h"
#include "catalog/browseroutputs.h"
#include "history/favourites.h"
#include "library/commandtable.h"
#include "platform/platformservices.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

namespace quelvarium {

enum class CopyKind;
class ArrivalWatch;
class ContentWalk;
class FavouritesWindow;
class NavigationHistory;
struct OpenCommand;
class BookletPanel;
class DocumentMenus;
class ScrollingPictureOwner;
class SeriesBrowser;
class ErrorRoutine;
class MainWindowPictureHost;
class MainWindowTextHost;
class ReadingComfort;
class RichTextViewer;
class SoundPanel;
class YearTextViews;
class YearPictureViews;
class YearMaterialViews;
class MainWindow;
class MainPhotoSource;
class MainMenus;
class PhotoDeletion;
class PhotoOverview;
class PhotoCommands;
class PhotoTools;
class HardDriveCopy;
class SaverInstaller;
class SaverHelpWindow;
class Selection;
class SlideHandBack;
class YearBrowser;
class SearchService;
class SearchWindow;
struct AppContext;
struct SearchHit;

// The composition root of a run: it has Startup run, builds the main window and what the window reaches,
// wires the window to the browser rules, lends the menus their commands and runs the closing step. The
// rules reach the windows beside the main window through it.
class AppShell : public QObject, public BrowserWindows
{
    Q_OBJECT

public:
    AppShell(const PlatformServices &services, AppContext &context);
    ~AppShell() override;

    // Runs start-up up to the main window showing the first model year. False when the process is to end
    // instead: No to the second-instance question, or Cancel while the photo catalogue was built.
    bool start(const StartOptions &options);

    MainWindow *mainWindow() const { return m_form.get(); }
    // The main window's photos, with the decode-ahead of the steps.
    MainPhotoSource &photoSource() const { return *m_photos; }
    ErrorRoutine &errors() const { return *m_errors; }
    YearBrowser *yearBrowser() const { return m_browser.get(); }
    MainMenus *menus() const { return m_menus.get(); }
    RichTextViewer *documentViewer() const { return m_viewer.get(); }
    // The windows below are made when first opened: the first screen does not need them.
    SoundPanel *soundPanel();
    SeriesBrowser *series();
    ScrollingPictureOwner *pictureWindow() const { return m_pictureWindow.get(); }

    // The Videos button: the video window over the main window, when the video folder is found.
    void openVideos();
    // mnuSound: the sound-effects panel over the photo. No menu shows that command.
    void openSoundPanel();
    // Bar button "Slide Show": the slide show over the main window, modal; it hands its photo back.
    void OpenSlideShow();

    // File, "Photo &Overview": the photos of the selection as thumbnails over the main window; the one
    // chosen there becomes the current photo as a step onto it would make it.
    void openPhotoOverview();
    PhotoOverview *photoOverview() const;

    // Focus back to the year button of the selection (year button 1 when there is none).
    void ReturnToMainWindow();
    void toggleFileNames();
    // Closes the photo tools window when it is open; commands that replace what the main window shows
    // call this first.
    void closePhotoTools();
    PhotoTools *photoTools() const { return m_photoTools.get(); }
    PhotoCommands *photoCommands() const { return m_photoCommands.get(); }
    BookletPanel *bookletPanel();

    // "Print &Booklet": the print panel over the photo.
    void openBooklet();
    // "Print &Setup": the platform's print dialog; the printer chosen there takes every later job.
    void printSetup();
    // "&Install Screen saver": the installation window over the main window.
    void openSaverInstaller();
    // The hidden copy entries of the File menu: the copy panel for photos or videos.
    void openCopy(CopyKind kind);
    // "Install Intel &Video Software": the codec installer, then the focus back to the year button.
    void installVideoCodec();
    HardDriveCopy *hardDriveCopy();
    SaverInstaller *saverInstaller() const { return m_installer.get(); }
    // The photo tools window's "Help": the instructions window txtSSHelp, made once per showing.
    void ShowSaverHelp();
    SaverHelpWindow *saverHelp() const;

    // Help, "&Search..." and Ctrl+F: the search window over the main window.
    void openSearch();
    // Runs an opening command as a person gives it: the year button or menu entry that selects the title,
    // then the view button, photo or menu entry. The one place every kept command opens through.
    void openCommand(const OpenCommand &command);
    // A chosen result, through its opening command; the viewer marks the words found.
    void openSearchResult(const SearchHit &hit);
    SearchService *search() const { return m_search.get(); }
    SearchWindow *searchWindow() const;

    // Back and Forward (Alt+Left and Alt+Right, the mouse's own buttons, the File menu): the entry before
    // or after, run as the program's own command opens it. From a document window, the window closes first.
    void goBack();
    void goForward();
    const NavigationHistory &history() const { return *m_history; }

    // "Add to Favourites" (Ctrl+D): the document open in the viewer, else the photo on show.
    void addToFavourites();
    // "Favourites..." (Ctrl+B): the window listing them.
    void openFavourites();
    const QList<Favourite> &favourites();
    FavouritesWindow *favouritesWindow() const;
    // Runs a favourite's command, as a person arriving there.
    void openFavourite(const Favourite &favourite);

signals:
    // The closing step has run; the process ends now.
    void finished();

private:
    // BrowserWindows
    bool isDetailsBoxVisible() const override;
    void hideDetailsBox() override;
    bool reloadDetailsBox(const QString &documentPath) override;
    void hidePicturePanel(PicturePanel panel) override;
    void reloadVisiblePicturePanels() override;
    void closeDocumentViewer() override;
    void loadPhotoToolsPreview(const QString &path) override;
    void resetPhotoToolsGauge() override;
    void updateSaverButtons() override;
    void openPhotoTools(const QString &currentPhotoPath) override;
    void resetCopyGauge() override;

    BrowserOutputs browserOutputs();
    void createMainWindow();
    void createPictureViews();
    void createTextViews();
    // frmScroll has closed: the series' page 1 or the main window takes the focus.
    void pictureWindowUnloaded();
    void viewButtonPressed(ViewButton button);
    void createPhotoTools();
    void createSaverTools();
    void loadMainWindow();
    void wireMainWindow();
    // Every command the menus and bar buttons reach beyond their own library, by control name.
    CommandTable menuCommands();
    // The history's side of the shell (appshellhistory.cpp).
    void createHistory();
    // The browser put up a title or photo: noted once the command that did it has finished.
    void browserChanged();
    void noteBrowser();
    // A document, view, picture or film opened by cmd (after the selection it stands on).
    void arrive(const OpenCommand &command);
    void arriveAtView(ViewButton button);
    void goInHistory(bool back);
    void queueGoInHistory(bool back);
    void updateHistoryEntries();
    // The command that selects title, as its year button or menu entry does.
    OpenCommand selecting(const QString &title);
    const ContentWalk &walk();
    bool favouriteInContent(const Favourite &favourite);
    void loadFavourites();
    void saveFavourites();
    bool eventFilter(QObject *watched, QEvent *event) override;
    void createMenus();
    void closingStep();
    // Help, "Screen Resolution": frmResolution, modal.
    void showResolutionWindow();
    void slideShowHandedBack();
    // "Show File &Names" again with the file-name box hidden; the slide show's exit also enables the
    // command.
    void hideFileNames(bool enableCommand);
    void startSearchIndex(const QString &cacheFolder);
    // Selects the command's year or collection as its year button, menu entry or tour stop does.
    void runCommand(const OpenCommand &command);
    bool selectTitle(const OpenCommand &command);
    // One step onto the selection's photo of that file name; false, after a message, when the catalogue
    // in force has no such photo of the selection, or after the step's own report when it cannot be shown.
    bool showPhotoOfSelection(const QString &photo);

    PlatformServices m_services;
    AppContext &m_context;
    std::unique_ptr<ErrorRoutine> m_errors;
    std::unique_ptr<MainPhotoSource> m_photos;
    // Outlives the main window and the document windows it parents, which read through it.
    std::unique_ptr<ReadingComfort> m_reading;
    std::unique_ptr<MainWindow> m_form;
    std::unique_ptr<Selection> m_selection;
    std::unique_ptr<YearBrowser> m_browser;
    std::unique_ptr<PhotoDeletion> m_deletion;
    std::unique_ptr<MainWindowPictureHost> m_pictureHost;
    std::unique_ptr<YearPictureViews> m_pictures;
    std::unique_ptr<ScrollingPictureOwner> m_pictureWindow;
    std::unique_ptr<MainMenus> m_menus;
    std::unique_ptr<YearMaterialViews> m_material;
    std::unique_ptr<RichTextViewer> m_viewer;
    std::unique_ptr<MainWindowTextHost> m_textHost;
    std::unique_ptr<YearTextViews> m_textViews;
    std::unique_ptr<DocumentMenus> m_documentMenus;
    std::unique_ptr<SeriesBrowser> m_series;
    SoundPanel *m_soundPanel = nullptr; // a child of the main window
    std::unique_ptr<PhotoTools> m_photoTools;
    std::unique_ptr<PhotoCommands> m_photoCommands;
    BookletPanel *m_booklet = nullptr; // a child of the main window
    std::unique_ptr<SlideHandBack> m_slideHandBack;
    std::unique_ptr<HardDriveCopy> m_copy;
    std::unique_ptr<SaverInstaller> m_installer;
    QPointer<SaverHelpWindow> m_saverHelp;
    std::unique_ptr<SearchService> m_search;
    QPointer<SearchWindow> m_searchWindow;
    QPointer<PhotoOverview> m_overview;
    std::unique_ptr<ArrivalWatch> m_watch;
    std::unique_ptr<NavigationHistory> m_history;
    std::unique_ptr<ContentWalk> m_walk;
    bool m_notePending = false;
    bool m_replaying = false;
    std::unique_ptr<FavouriteStore> m_favouriteStore;
    QList<Favourite> m_favourites;
    bool m_favouritesLoaded = false;
    QPointer<FavouritesWindow> m_favouritesWindow;
};

} // namespace quelvarium
