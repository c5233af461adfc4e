/*
 * Turns a chosen title into the browser's selection. ResolveSelection fills in the collection
 * code, the captions and the view buttons from the manifest row and shows the code's first photo;
 * backToFirstPhoto then rewinds the step position so that stepping starts over. The menu commands
 * set BrowserState::Title, run that pair and then disable the view buttons their collections do
 * not use. They differ in the pending error code, in which buttons stay enabled and in where focus
 * goes. The order matters because the state is shared with YearBrowser: the first call sets
 * CurrentPhotoIndex to the photo shown, and the second resets it to 0.
 */
#include "catalog/selection.h"

#include "catalog/browseroutputs.h"
#include "catalog/catalogstate.h"
#include "catalog/collectiontable.h"
#include "catalog/errorreporter.h"
#include "catalog/yearbuttonmarks.h"
#include "catalog/yearbuttons.h"
#include "content/manifest.h"

namespace quelvarium {

namespace {

// Every view button that a row's views mask can enable; the loops below also use it to disable
// them all.
constexpr ViewButton AllButtons[] = {
    ViewButton::Desc,    ViewButton::Options,  ViewButton::Stats,     ViewButton::Colors,
    ViewButton::Script,  ViewButton::EmbRear,  ViewButton::EmbSide,   ViewButton::Emblem,
    ViewButton::ClipArt, ViewButton::Brochure, ViewButton::Nostalgia,
};
constexpr PicturePanel AllPanels[] = {PicturePanel::ClipArt, PicturePanel::Script, PicturePanel::Nose,
                                      PicturePanel::Rear, PicturePanel::Side};

} // namespace

Selection::Selection(CatalogState &state, const Manifest &manifest, const BrowserOutputs &out,
                     ErrorReporter &reporter)
    : m_state(state), m_manifest(manifest), m_out(out), m_view(out.view), m_windows(out.windows),
      m_reporter(reporter)
{
}

void Selection::ResolveSelection()
{
    BrowserState &browser = m_state.browser;
    m_view.setViewButtonCaption(ViewButton::Desc, QStringLiteral("Description"));
    m_view.setViewButtonCaption(ViewButton::ClipArt, QStringLiteral("ClipArt"));
    m_view.setShowFileNamesEnabled(true);
    m_windows.hideDetailsBox();
    // With AtFirstPhoto set and backToFirstPhoto's index 0, the next forward step skips the code's
    // first match, which is the photo shown here, and lands on the second.
    browser.AtFirstPhoto = true;

    RefreshViewButtons();

    // The row's Stats caption set here is later replaced by "Details" in SelectFromMenu and
    // selectMuseum.
    m_view.setViewButtonCaption(ViewButton::Stats,
                                QLatin1String(rowOfTitle(browser.Title, m_manifest).statCaption));
    m_view.setCaption(MainCaption::WebLink, webCaptionOfTitle(browser.Title, m_manifest));
    browser.CollectionCode = codeOfTitle(browser.Title, m_manifest);

    const PhotoCatalog &catalog = m_state.catalog;
    // Guarded because photo(1) needs a non-empty catalogue; PhotoFolderPos is -1 when the first
    // path holds no "/quelvanes/".
    if (catalog.PhotoCount() > 0)
        browser.PhotoFolderPos = int(catalog.photo(1).indexOf(QLatin1String("/quelvanes/")));
    const int found = firstPhotoOfCode(catalog, browser.CollectionCode);
    // Zero means the code has no photo in the catalogue. The report then gets false, while a photo
    // that exists but cannot be shown reports with true.
    if (found == 0) {
        browser.PendingErrorCode = QStringLiteral("ER023");
        m_reporter.report(false);
        m_view.setShown(MainControl::Photo, false);
    } else {
        browser.CurrentPhotoIndex = found;
        browser.CurrentPhotoPath = catalog.photo(found);
        if (browser.ShowFileNames)
            m_view.setFileName(fileNameBoxText(browser.CurrentPhotoPath), browser.CurrentPhotoPath);
        if (m_out.showPhoto(browser.CurrentPhotoPath)) {
            // Read-ahead runs only after a successful show and looks forward, since a selection
            // starts at the code's first photo.
            m_out.photos.readAhead(neighbourPhotos(catalog, found, true));
            m_windows.loadPhotoToolsPreview(browser.CurrentPhotoPath);
            m_windows.resetPhotoToolsGauge();
            m_view.setShown(MainControl::Photo, true);
        } else {
            browser.PendingErrorCode = QStringLiteral("ER023");
            m_reporter.report(true);
            m_view.setShown(MainControl::Photo, false);
        }
    }
    // When the code has no photo, CurrentPhotoIndex still holds the previous selection's index, so
    // ShownPhotoIndex takes that index.
    browser.ShownPhotoIndex = browser.CurrentPhotoIndex;
    m_windows.updateSaverButtons();
}

void Selection::RefreshViewButtons()
{
    BrowserState &browser = m_state.browser;
    browser.SlideShowOpen = false;
    m_view.setMainWindowEnabled(true);
    m_view.setViewButtonEnabled(ViewButton::Desc, true);

    // For the "panYear" title only Desc is enabled and the slide show and document viewer are
    // closed; the other buttons, the panels and the year buttons keep their state.
    if (browser.Title != QLatin1String("panYear")) {
        m_view.setShown(MainControl::StepControls, true);
        const CollectionInfo &row = rowOfTitle(browser.Title, m_manifest);
        for (ViewButton button : AllButtons)
            m_view.setViewButtonEnabled(button, (row.views & bit(button)) != 0);
        for (PicturePanel panel : AllPanels) {
            if (row.hidden & bit(panel))
                m_windows.hidePicturePanel(panel);
        }
        browser.CollectionCode = codeOfTitle(browser.Title, m_manifest);
        // Skipped only when the row hides every panel in the mask.
        if (row.hidden != AllPicturePanels)
            m_windows.reloadVisiblePicturePanels();
        for (int i = 1; i <= YearButtonCount; ++i)
            m_view.setYearButtonEnabled(i, true);
    }

    m_windows.closeSlideShow();
    m_windows.closeDocumentViewer();
}

void Selection::backToFirstPhoto()
{
    BrowserState &browser = m_state.browser;
    // Index 0 makes NextPhoto search from the catalogue's first photo and makes PreviousPhoto wrap
    // to the code's last one.
    browser.CurrentPhotoIndex = 0;
    LookupCodeCount(m_state.catalog, browser.CollectionCode, browser.CodeCountText);
    m_view.setCaption(MainCaption::Counter, QStringLiteral("1 of ") + browser.CodeCountText);
    browser.LastStepForward = false;
    browser.LastStepBack = false;
}

void Selection::SelectFromMenu()
{
    BrowserState &browser = m_state.browser;
    YearButtonMarks(browser, m_view).HighlightYearButton(0);
    m_view.setBusy(true);
    ResolveSelection();
    backToFirstPhoto();
    m_view.setBusy(false);

    // Stats is disabled for these codes, though its caption still becomes "Details" below.
    static constexpr const char *WithoutStats[] = {"TE", "ZY", "TP", "TW", "ZV", "ZX", "TC"};
    for (const char *code : WithoutStats) {
        if (browser.CollectionCode == QLatin1String(code))
            m_view.setViewButtonEnabled(ViewButton::Stats, false);
    }
    m_view.setViewButtonCaption(ViewButton::Stats, QStringLiteral("Details"));
    // This overrides the row's mask applied in ResolveSelection, so for these selections only Desc
    // and Stats can stay enabled.
    for (ViewButton button : AllButtons) {
        if (button != ViewButton::Desc && button != ViewButton::Stats)
            m_view.setViewButtonEnabled(button, false);
    }
    if (browser.CollectionCode == QLatin1String("XP"))
        m_view.setViewButtonEnabled(ViewButton::Stats, false);
    m_windows.hideDetailsBox();
    browser.CurrentYearButton = 0;
    m_view.setYearButtonEnabled(1, true);
    m_view.focusYearButton(1);
}

void Selection::selectSpecialty(int entry)
{
    const CollectionInfo *info = specialtyEntry(entry);
    if (!info)
        return;
    BrowserState &browser = m_state.browser;
    YearButtonMarks(browser, m_view).HighlightYearButton(0);
    m_view.setBusy(true);
    browser.Title = m_manifest.titleForCode(QString::fromLatin1(info->code));
    m_view.setCaption(MainCaption::Title, browser.Title);
    ResolveSelection();
    finishMenuSelection();
    m_view.setYearButtonEnabled(1, true);
    m_view.focusYearButton(1);
}

void Selection::finishMenuSelection()
{
    BrowserState &browser = m_state.browser;
    backToFirstPhoto();
    m_view.setBusy(false);
    browser.CurrentYearButton = 0;
}

void Selection::selectMiscellaneous(const char *code, const char *errorCode)
{
    BrowserState &browser = m_state.browser;
    // Set before ResolveSelection, which replaces it with ER023 only when the first photo is
    // missing or cannot be shown; otherwise this code stays pending.
    browser.PendingErrorCode = QLatin1String(errorCode);
    // Taken before finishMenuSelection resets CurrentYearButton to 0.
    const int next = nextYearButton(browser.CurrentYearButton);
    m_view.focusYearButton(next);
    m_windows.hideDetailsBox();
    YearButtonMarks(browser, m_view).HighlightYearButton(0);
    m_view.setBusy(true);
    browser.Title = m_manifest.titleForCode(QString::fromLatin1(code));
    m_view.setCaption(MainCaption::Title, browser.Title);
    ResolveSelection();
    finishMenuSelection();
    if (browser.CollectionCode == QLatin1String("TT"))
        m_view.focusYearButton(next);
}

void Selection::selectTopTen()
{
    selectMiscellaneous("TT", "ER054");
    // Desc and Options are left as the row's mask set them.
    for (ViewButton button :
         {ViewButton::Stats, ViewButton::Colors, ViewButton::ClipArt, ViewButton::Script, ViewButton::Emblem,
          ViewButton::EmbRear, ViewButton::EmbSide, ViewButton::Brochure, ViewButton::Nostalgia})
        m_view.setViewButtonEnabled(button, false);
}

void Selection::selectEmblems()
{
    selectMiscellaneous("EM", "ER058");
    // Every view button ends disabled, Desc included.
    for (ViewButton button : AllButtons)
        m_view.setViewButtonEnabled(button, false);
}

void Selection::selectMiscellany()
{
    selectMiscellaneous("MS", "ER058");
    for (ViewButton button : AllButtons)
        m_view.setViewButtonEnabled(button, false);
}

void Selection::selectMuseum(int entry)
{
    const CollectionInfo *museum = museumEntry(entry);
    if (!museum)
        return;
    selectMiscellaneous(museum->code, "ER009");
    // Desc and Stats stay as the row set them, and Stats is renamed "Details".
    for (ViewButton button : {ViewButton::Options, ViewButton::Colors, ViewButton::ClipArt,
                              ViewButton::Script, ViewButton::Emblem, ViewButton::EmbRear,
                              ViewButton::EmbSide, ViewButton::Brochure, ViewButton::Nostalgia})
        m_view.setViewButtonEnabled(button, false);
    m_view.setViewButtonCaption(ViewButton::Stats, QStringLiteral("Details"));
}

// Stamps only set the title and then take the SelectFromMenu path, which limits the view buttons
// to Desc and Stats.
void Selection::selectStamps()
{
    m_state.browser.Title = m_manifest.titleForCode(QStringLiteral("ZZ"));
    m_view.setCaption(MainCaption::Title, m_state.browser.Title);
    SelectFromMenu();
}

} // namespace quelvarium
