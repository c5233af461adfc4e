/*
 * Steps through the sorted photo catalogue one collection code at a time. The year buttons, the
 * advance tour and the keys set BrowserState::Title and call Selection to resolve it. NextPhoto
 * and PreviousPhoto then search the code's run of indices from CurrentPhotoIndex, wrapping at
 * either end, and pass each hit through showPhoto and finishStep. The step position is
 * CurrentPhotoIndex together with the AtFirstPhoto, LastStepForward and LastStepBack flags, which
 * every step reads and rewrites for the next one. Each attempt sets PendingErrorCode first, and
 * failures are reported through ErrorReporter.
 */
#include "catalog/yearbrowser.h"

#include "catalog/catalogloader.h"
#include "catalog/catalogstate.h"
#include "catalog/collectiontable.h"
#include "catalog/errorreporter.h"
#include "catalog/selection.h"
#include "catalog/yearbuttonmarks.h"
#include "catalog/yearbuttons.h"
#include "content/manifest.h"

#include <algorithm>

namespace quelvarium {

namespace {

constexpr int TenSteps = 10;

// The advance tour after 2014, by collection code; the stops marked fromMenu are selected like the
// menu commands that only set the title.
struct TourStop
{
    const char *from;
    const char *to; // nullptr: the year 1953
    bool fromMenu;
};

// Each stop maps the code of the current title to the next one. "2014" is not itself a stop but
// enters the tour at B0. For example, the title of CV advances to the title of ZZ, which is
// selected through SelectFromMenu.
constexpr TourStop Tour[] = {
    {"B0", "B1", false},    {"B1", "AI", false}, {"AI", "AR", false}, {"AR", "AY", false},
    {"AY", "AZ", false},    {"AZ", "BA", false}, {"BA", "BB", false}, {"BB", "BC", false},
    {"BC", "CC", false},    {"CC", "GG", false}, {"GG", "FL", false}, {"FL", "FM", false},
    {"FM", "DP", false},    {"DP", "DR", false}, {"DR", "ES", false}, {"ES", "FS", false},
    {"FS", "GT", false},    {"GT", "CV", false}, {"CV", "ZZ", true},  {"ZZ", "EM", true},
    {"EM", "MS", true},     {"MS", "TT", true},  {"TT", "MN", false}, {"MN", "MA", false},
    {"MA", nullptr, false},
};

const TourStop *tourStopOf(const QString &title, const Manifest &manifest)
{
    const QString code = manifest.codeForTitle(title);
    for (const TourStop &stop : Tour) {
        if (code == QLatin1String(stop.from))
            return &stop;
    }
    return nullptr;
}

} // namespace

QString firstPhotoOfYear(const CatalogState &state, const Manifest &manifest, int index)
{
    const int found = firstPhotoOfCode(state.catalog, codeOfTitle(yearButtonTitle(index), manifest));
    return found > 0 ? state.catalog.photo(found) : QString();
}

YearBrowser::YearBrowser(CatalogState &state, Selection &selection, const BrowserOutputs &out,
                         ErrorReporter &reporter, const ContentFiles &files)
    : m_state(state), m_selection(selection), m_out(out), m_view(out.view), m_windows(out.windows),
      m_reporter(reporter), m_files(files)
{
}

void YearBrowser::SelectYear(int index)
{
    BrowserState &browser = m_state.browser;
    if (browser.MaintenanceMode)
        m_view.setShown(MainControl::KillPhotoButtons, true);
    m_view.setShown(MainControl::AdvanceButton, true);
    // The marking looks for a number in the title.
    browser.Title = QStringLiteral("0");
    YearButtonMarks(browser, m_view).HighlightYearButton(index);
    m_view.setBusy(true);
    m_windows.hideDetailsBox();
    browser.Title = yearButtonTitle(index);
    m_view.setCaption(MainCaption::Title, browser.Title);
    // ResolveSelection shows the code's first photo; backToFirstPhoto then rewinds
    // CurrentPhotoIndex to 0 for the next step.
    m_selection.ResolveSelection();
    m_view.focusYearButton(index);
    m_selection.backToFirstPhoto();
    m_view.setBusy(false);
    browser.CurrentYearButton = index;
}

int YearBrowser::nextPhotoOfCollection(int from, int to, int step) const
{
    // The code's photos are one run of the sorted catalogue: the answer is the end of that run, or the
    // start of the search, whichever is nearer the search's start, when it lies within the search.
    const CodeCount *code = findCode(m_state.catalog, m_state.browser.CollectionCode);
    if (!code)
        return 0;
    const int first = code->first;
    const int last = code->first + code->count - 1;
    // Take a code whose run is indices 40..44. A forward search from 10 gives 40, from 43 gives 43
    // and from 45 gives 0. A backward search from 100 gives 44, and from 30 gives 0.
    const int found = step > 0 ? std::max(from, first) : std::min(from, last);
    // The to bound keeps the answer from passing the search's far end, so a forward search from 10
    // to 39 finds nothing in that run.
    const bool inSearch = step > 0 ? found <= to : found >= to;
    return inSearch && found >= first && found <= last ? found : 0;
}

bool YearBrowser::showPhoto(int index)
{
    BrowserState &browser = m_state.browser;
    const QString &path = m_state.catalog.photo(index);
    if (!m_out.showPhoto(path))
        return false;
    // The read-ahead direction follows the step: PreviousPhoto sets LastStepBack before calling
    // here, and stepForwardOnto clears it.
    m_out.photos.readAhead(neighbourPhotos(m_state.catalog, index, !m_state.browser.LastStepBack));
    m_windows.loadPhotoToolsPreview(path);
    LookupCodeCount(m_state.catalog, browser.CollectionCode, browser.CodeCountText);
    m_view.setCaption(MainCaption::Counter,
                      m_state.catalog.ordinal(index) + QStringLiteral(" of ") + browser.CodeCountText);
    if (browser.ShowFileNames)
        m_view.setFileName(fileNameBoxText(path), path);
    // Set only after a successful show, so a failed show leaves the path of the last photo shown,
    // which is the file KillPhoto deletes.
    browser.CurrentPhotoPath = path;
    return true;
}

void YearBrowser::NextPhoto()
{
    BrowserState &browser = m_state.browser;
    if (browser.Title == QLatin1String("panYear")) {
        m_view.setYearButtonEnabled(1, true);
        m_view.focusYearButton(1);
        return;
    }
    const int count = m_state.catalog.PhotoCount();
    // After a backward step CurrentPhotoIndex sits one below the photo shown, and the +1 restores
    // it. For example, a step back onto 42 stores 41, so from becomes 42 and the search starts at
    // 43, as it would after a forward step onto 42.
    int from = browser.CurrentPhotoIndex + (browser.LastStepBack ? 1 : 0);
    bool atFirstPhoto = browser.AtFirstPhoto;

    // The search wraps to the start of the list; a full pass that meets no photo of the code ends it,
    // with nothing changed.
    int found = 0;
    for (;;) {
        bool seen = false;
        // Walking every match in the run lets AtFirstPhoto skip the first one, which is the photo
        // a selection already shows.
        for (int j = nextPhotoOfCollection(from + 1, count, 1); j != 0;
             j = nextPhotoOfCollection(j + 1, count, 1)) {
            seen = true;
            if (!atFirstPhoto) {
                found = j;
                break;
            }
            atFirstPhoto = false;
        }
        // A pass that finds nothing starts again from 0, and only a pass from 0 that sees no match
        // at all ends the search. Once the skip is spent, a code with one photo shows that photo
        // again.
        if (found != 0 || (from == 0 && !seen))
            break;
        from = 0;
    }
    if (found == 0)
        return;
    // atFirstPhoto is always false here, because found is set only while it is false; every
    // forward step therefore clears AtFirstPhoto.
    stepForwardOnto(found, atFirstPhoto);
}

bool YearBrowser::stepToPhoto(int index)
{
    const PhotoCatalog &catalog = m_state.catalog;
    const CodeCount *code = codeOfPhoto(catalog, index);
    // Indices outside the current code's run are refused, so the step position can land only
    // inside the selection.
    if (m_state.browser.Title == QLatin1String("panYear") || !code ||
        code->code != m_state.browser.CollectionCode)
        return false;
    return stepForwardOnto(index, false);
}

bool YearBrowser::stepForwardOnto(int found, bool atFirstPhoto)
{
    BrowserState &browser = m_state.browser;
    browser.AtFirstPhoto = atFirstPhoto;
    browser.LastStepBack = false;
    browser.LastStepForward = true;
    if (m_state.catalog.PhotoCount() > 0)
        browser.PhotoFolderPos = int(m_state.catalog.photo(1).indexOf(QLatin1String("/quelvanes/")));
    browser.CurrentPhotoIndex = found;
    // Set before the show so that a failure reports ER012. CurrentPhotoIndex already points at the
    // photo, so the next forward step goes past it.
    browser.PendingErrorCode = QStringLiteral("ER012");
    if (!showPhoto(found)) {
        m_reporter.report(true);
        return false;
    }
    finishStep(found);
    return true;
}

void YearBrowser::PreviousPhoto()
{
    BrowserState &browser = m_state.browser;
    const int count = m_state.catalog.PhotoCount();
    // After a forward step CurrentPhotoIndex is the photo shown, so the -1 starts the search just
    // below it. From 0, as after backToFirstPhoto, the search wraps to the catalogue's end and
    // reaches the code's last photo.
    int from = std::min(browser.CurrentPhotoIndex - (browser.LastStepForward ? 1 : 0), count);
    if (from <= 0)
        from = count;

    int found = from >= 1 ? nextPhotoOfCollection(from, 1, -1) : 0;
    // A miss below the start wraps once to the catalogue's end. An empty catalogue leaves from at
    // 0, so nothing is found.
    if (found == 0 && from != count)
        found = nextPhotoOfCollection(count, 1, -1);
    if (found == 0)
        return; // a code without photos: nothing to step to

    browser.AtFirstPhoto = false;
    browser.LastStepBack = true;
    browser.PendingErrorCode = QStringLiteral("ER011");
    if (!showPhoto(found)) {
        // The next backward step tries the same photo again; a forward step goes past it.
        browser.CurrentPhotoIndex = found;
        browser.LastStepForward = false;
        browser.LastStepBack = false;
        m_reporter.report(true);
        return;
    }
    // One below the shown photo, which both NextPhoto's +1 and PreviousPhoto's start rely on.
    browser.CurrentPhotoIndex = found - 1;
    browser.LastStepForward = false;
    finishStep(found);
}

void YearBrowser::finishStep(int index)
{
    BrowserState &browser = m_state.browser;
    browser.ShownPhotoIndex = index;
    // Focus goes to the last year button for B1. Otherwise it goes to button 1 when no button or
    // the last one is current, and stays on the current button in all other cases.
    if (browser.CollectionCode == QLatin1String("B1"))
        m_view.focusYearButton(YearButtonCount);
    else if (browser.CurrentYearButton == YearButtonCount || browser.CurrentYearButton == 0)
        m_view.focusYearButton(1);
    else
        m_view.focusYearButton(browser.CurrentYearButton);

    if (m_windows.isDetailsBoxVisible()) {
        const QString fileName = photoFileName(m_state.catalog.photo(index));
        // The details text is the photo's file name up to its first dot, with ".rtf" appended, in
        // the Text folder. For example, "ab12.jpg" gives Text/ab12.rtf, and a name with no dot is
        // used whole because left(-1) returns the entire string.
        const QString document = m_state.paths.StartFolder + QStringLiteral("/Text/") +
                                 fileName.left(fileName.indexOf(QLatin1Char('.'))) + QStringLiteral(".rtf");
        browser.PendingErrorCode = QStringLiteral("ER002");
        // On failure the error is reported and the saver buttons are not updated.
        if (!m_windows.reloadDetailsBox(document)) {
            m_reporter.report(true);
            return;
        }
    }
    m_windows.updateSaverButtons();
}

void YearBrowser::AdvanceSelection()
{
    BrowserState &browser = m_state.browser;
    const Manifest &manifest = m_selection.manifest();
    YearButtonMarks marks(browser, m_view);
    marks.MarkYearButton(browser.CurrentYearButton);
    m_view.setBusy(true);
    m_windows.hideDetailsBox();
    int next = nextYearButton(browser.CurrentYearButton);
    m_view.focusYearButton(next);

    const TourStop *stop = tourStopOf(browser.Title, manifest);
    if (browser.Title == QLatin1String("2014") || stop) {
        const bool fromMenu = stop && stop->fromMenu;
        // A null to ends the tour at the title of year button 1.
        browser.Title = !stop      ? manifest.titleForCode(QStringLiteral("B0"))
                        : stop->to ? manifest.titleForCode(QString::fromLatin1(stop->to))
                                   : yearButtonTitle(1);
        m_view.setCaption(MainCaption::Title, browser.Title);
        next = 1;
        m_view.focusYearButton(1);
        if (fromMenu)
            m_selection.SelectFromMenu();
        else
            m_selection.ResolveSelection();
    } else {
        browser.Title = yearButtonTitle(next);
        m_view.setCaption(MainCaption::Title, browser.Title);
        m_selection.ResolveSelection();
        // While the first-time marker is still set, it is replaced by a space, its tooltip with
        // it, and focus returns to button 1.
        if (browser.FirstTimeMarker == QLatin1String("First Time")) {
            browser.FirstTimeMarker = QStringLiteral(" ");
            m_view.setYearButtonToolTip(1, browser.FirstTimeMarker);
            m_view.focusYearButton(1);
        }
    }

    marks.HighlightYearButton(next);
    m_selection.backToFirstPhoto();
    m_view.setBusy(false);
    browser.CurrentYearButton = next;
}

void YearBrowser::yearButtonKeyPressed(int index, int key)
{
    BrowserState &browser = m_state.browser;
    const bool firstTime = index == 1 && browser.FirstTimeMarker == QLatin1String("First Time");
    switch (key) {
    case Qt::Key_Space: {
        if (firstTime) {
            browser.FirstTimeMarker = QStringLiteral(" ");
            m_view.setYearButtonToolTip(1, browser.FirstTimeMarker);
            // Index 0 makes the next year button be taken from 0 rather than from button 1.
            index = 0;
        }
        const int next = nextYearButton(index);
        SelectYear(next);
        m_view.focusYearButton(next);
        break;
    }
    case Qt::Key_Comma:
    case Qt::Key_Period:
        // The first comma or full stop on button 1 only clears the marker, to an empty string
        // rather than a space, and takes no step.
        if (firstTime) {
            browser.FirstTimeMarker.clear();
            m_view.setYearButtonToolTip(1, browser.FirstTimeMarker);
        } else if (key == Qt::Key_Comma) {
            PreviousPhoto();
        } else {
            NextPhoto();
        }
        break;
    default:
        break;
    }
}

void YearBrowser::showFirstPhoto()
{
    if (!LoadPhotoCatalog(m_state, m_files, m_reporter))
        return;
    BrowserState &browser = m_state.browser;
    // Unlike backToFirstPhoto, this clears AtFirstPhoto, so the search from index 0 lands on the
    // code's first photo instead of its second.
    browser.AtFirstPhoto = false;
    browser.LastStepBack = false;
    browser.CurrentPhotoIndex = 0;
    NextPhoto();
}

// Each step wraps at the end of the code's photos, so a code with fewer than ten photos cycles
// through them.
void YearBrowser::advanceTenPhotos()
{
    for (int i = 0; i < TenSteps; ++i)
        NextPhoto();
}

void YearBrowser::photoClicked(bool rightButton)
{
    m_view.setShown(MainControl::AdvanceButton, true);
    if (rightButton)
        m_windows.openPhotoTools(m_state.browser.CurrentPhotoPath);
    else
        AdvanceSelection();
}

} // namespace quelvarium
