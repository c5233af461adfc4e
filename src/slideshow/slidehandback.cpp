/*
 * Shows in the main window the catalogue photo a slideshow stopped on and brings the browser's
 * state to match, as if the person had stepped forward onto it. handBack puts the photo up, sets
 * the counter and title captions and the current-photo fields, then refreshes the view buttons and
 * calls bringYearStateToPhoto, which reads the title just set to choose the Statistics or Details
 * layout and the year button to focus and mark.
 */
#include "slideshow/slidehandback.h"

#include "catalog/browseroutputs.h"
#include "catalog/catalogstate.h"
#include "catalog/collectiontable.h"
#include "catalog/selection.h"
#include "catalog/yearbuttonmarks.h"
#include "catalog/yearbuttons.h"
#include "content/manifest.h"
#include "slideshow/slidetitles.h"

namespace quelvarium {

namespace {

// Collections whose hand-back leaves only the description and the details open.
constexpr const char *DetailsCollections[] = {"MA", "ZY", "EM", "TX", "VM", "US", "ZZ", "XP",
                                              "ZW", "CV", "TD", "TR", "TE", "TF", "TI", "TW",
                                              "TP", "GB", "ZV", "MN", "GH", "DP", "GL", "VR"};

// The model year of a four-digit year title; 0 for any other title.
int yearOfTitle(const QString &title)
{
    bool ok = false;
    const int year = title.toInt(&ok);
    // "57" and "1957a" give 0; "1957" gives 1957 only when buttonOfYear has a button for it.
    return ok && title.size() == 4 && buttonOfYear(year) != 0 ? year : 0;
}

} // namespace

SlideHandBack::SlideHandBack(CatalogState &state, const Manifest &manifest, Selection &selection,
                             const BrowserOutputs &mainWindow)
    : m_state(state), m_manifest(manifest), m_selection(selection), m_out(mainWindow),
      m_view(mainWindow.view), m_windows(mainWindow.windows)
{
}

bool SlideHandBack::handBack(int position)
{
    const PhotoCatalog &catalog = m_state.catalog;
    // Positions count from 1 to PhotoCount(); out of range, or a photo that cannot be shown,
    // returns false before any state changes.
    if (position < 1 || position > catalog.PhotoCount())
        return false;
    const QString &path = catalog.photo(position);
    if (!m_out.showPhoto(path))
        return false;
    BrowserState &browser = m_state.browser;
    m_windows.loadPhotoToolsPreview(path);
    // Fills CodeCountText, which the counter caption puts after the photo's ordinal.
    LookupCodeCount(catalog, photoCode(path), browser.CodeCountText);
    m_view.setCaption(MainCaption::Counter,
                      catalog.ordinal(position) + QStringLiteral(" of ") + browser.CodeCountText);
    // The title must be set before bringYearStateToPhoto, which derives the code and year from
    // browser.Title.
    setMainTitle(SlideTitleForPhoto(path, m_manifest));
    m_view.setShown(MainControl::Photo, true);
    browser.CurrentPhotoPath = path;
    browser.CurrentPhotoIndex = position;
    browser.ShownPhotoIndex = position;
    // As after a forward step onto this photo: the next steps go on from it in either direction.
    browser.AtFirstPhoto = false;
    browser.LastStepForward = true;
    browser.LastStepBack = false;
    m_view.setFileName(fileNameBoxText(path), path);

    m_selection.RefreshViewButtons();
    // Reset to Statistics here; bringYearStateToPhoto turns it to Details for the listed
    // collections.
    m_view.setViewButtonCaption(ViewButton::Stats, QStringLiteral("Statistics"));
    bringYearStateToPhoto();
    m_windows.updateSaverButtons();
    return true;
}

void SlideHandBack::setMainTitle(const QString &title)
{
    m_state.browser.Title = title;
    m_view.setCaption(MainCaption::Title, title);
}

void SlideHandBack::bringYearStateToPhoto()
{
    BrowserState &browser = m_state.browser;
    const QString code = m_manifest.codeForTitle(browser.Title);
    const int year = yearOfTitle(browser.Title);
    const int yearButton = year != 0 ? buttonOfYear(year) : 0;

    bool details = false;
    // Compared as text against each listed code in turn; a title with no code found matches none
    // unless that code is listed.
    for (const char *collection : DetailsCollections)
        details = details || code == QLatin1String(collection);
    if (details) {
        m_view.setViewButtonCaption(ViewButton::Stats, QStringLiteral("Details"));
        for (ViewButton button :
             {ViewButton::Options, ViewButton::Colors, ViewButton::ClipArt, ViewButton::Script,
              ViewButton::Emblem, ViewButton::EmbRear, ViewButton::EmbSide})
            m_view.setViewButtonEnabled(button, false);
        m_view.focusYearButton(1);
    } else if (yearButton != 0) {
        // A year title focuses the button nextYearButton gives for its own; any other title
        // focuses the first.
        m_view.focusYearButton(nextYearButton(yearButton));
    } else {
        m_view.focusYearButton(1);
    }

    // The mark follows the rule of a year press: it needs a current year button to land on.
    browser.CurrentYearButton = yearButton;
    YearButtonMarks(browser, m_view).HighlightYearButton(yearButton);
    browser.CurrentYearButton = yearButton;
    browser.CollectionCode = codeOfTitle(browser.Title, m_manifest);
}

} // namespace quelvarium
