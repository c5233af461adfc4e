/*
 * Turns presses of the four view buttons and clicks on the details box into documents shown in the
 * viewer, for the title currently in the catalog state. The documents come from the rules in
 * yeartextdocuments. Each press closes the photo tools through the host first. A failure is
 * reported by storing the title's failure code in PendingErrorCode and then calling the reporter.
 */
#include "views/yeartextviews.h"

#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "catalog/yearbuttons.h"
#include "content/manifest.h"
#include "views/documentviewer.h"
#include "views/yeartexthost.h"

namespace quelvarium {

YearTextViews::YearTextViews(CatalogState &state, const Manifest &manifest, DocumentViewer &viewer,
                             YearTextHost &host, ErrorReporter &reporter)
    : m_state(state), m_manifest(manifest), m_viewer(viewer), m_host(host), m_reporter(reporter)
{
}

void YearTextViews::reportFailure()
{
    m_state.browser.PendingErrorCode = yearTextFailureCode(m_state.browser.Title);
    m_reporter.report(false);
}

bool YearTextViews::open(YearTextView view)
{
    const std::optional<YearTextDocument> document =
        yearTextDocument(view, m_state.browser.Title, m_manifest);
    // Having no document at all, as for Options, Statistics or Colors before a selection, is not
    // an error and reports nothing.
    if (!document)
        return false;
    // A row the content names no document for is as missing as a file that is not there.
    if (document->document.isEmpty()) {
        reportFailure();
        return false;
    }
    // Stored before ShowDocument so that a failed show below is reported with this title's code.
    m_state.browser.PendingErrorCode = yearTextFailureCode(m_state.browser.Title);
    const DocumentRequest request{
        document->title, m_state.paths.StartFolder,      QStringLiteral("Text/") + document->document,
        document->chart, m_state.browser.CollectionCode, view == YearTextView::Options};
    if (!m_viewer.ShowDocument(request)) {
        m_reporter.report(false);
        return false;
    }
    return true;
}

void YearTextViews::pressDescription()
{
    m_host.closePhotoTools();
    open(YearTextView::Description);
}

void YearTextViews::pressOptions()
{
    m_host.closePhotoTools();
    open(YearTextView::Options);
}

void YearTextViews::pressStatistics()
{
    m_host.closePhotoTools();
    BrowserState &browser = m_state.browser;
    // Before a selection, Statistics does nothing beyond closing the photo tools, not even moving
    // the focus.
    if (browser.Title == kNoSelectionTitle)
        return;
    m_host.focusYearButton(nextYearButton(browser.CurrentYearButton));
    // A second press while the box is shown hides it instead of loading it again.
    if (m_host.isDetailsBoxVisible()) {
        m_host.hideDetailsBox();
        return;
    }
    m_host.placeDetailsBox();

    if (isDetailsCollection(browser.Title, m_manifest)) {
        const QString document =
            detailsDocument(m_manifest.codeForTitle(browser.Title), browser.CurrentPhotoPath);
        browser.PendingErrorCode = yearTextFailureCode(browser.Title);
        // An empty name means there is no photo on show; it is reported like a document that
        // cannot be loaded.
        if (document.isEmpty() || !m_host.loadDetailsBox(m_state.paths.StartFolder, document)) {
            m_reporter.report(false);
            return;
        }
        m_host.showDetailsBox();
        return;
    }
    open(YearTextView::Statistics);
}

void YearTextViews::pressColors()
{
    m_host.closePhotoTools();
    // Goes back to the main window only once the Colors document has been shown.
    if (open(YearTextView::Colors))
        m_host.ReturnToMainWindow();
}

void YearTextViews::clickDetails()
{
    m_host.hideDetailsBox();
    m_host.focusYearButton(nextYearButton(m_state.browser.CurrentYearButton));
}

} // namespace quelvarium
