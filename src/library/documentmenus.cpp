/*
 * Turns a menu choice into a shown document. choose() looks up the entry made from the manifest
 * and hands it to open(). open() sends the entry to the viewer, and reports the entry's own error
 * code when nothing gets shown.
 */
#include "library/documentmenus.h"

#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "library/documentmenu.h"
#include "views/documentviewer.h"

namespace quelvarium {

DocumentMenus::DocumentMenus(CatalogState &state, const Manifest &manifest, DocumentViewer &viewer,
                             ErrorReporter &reporter)
    : m_state(state), m_manifest(manifest), m_viewer(viewer), m_reporter(reporter)
{
}

void DocumentMenus::choose(QStringView control, int index)
{
    // An unknown control or index gives no entry, so nothing opens and no error is reported.
    if (const std::optional<MenuDocument> entry = documentMenuEntry(control, index, m_manifest))
        open(*entry);
}

void DocumentMenus::open(const MenuDocument &entry)
{
    bool shown = false;
    if (entry.kind == MenuDocument::Kind::AdvertisingList) {
        shown = m_viewer.ShowAdvertisingList();
    } else if (!entry.file.isEmpty()) {
        // Always the start folder, also when the photos have been copied to the hard drive.
        DocumentRequest request;
        request.title = entry.windowTitle();
        request.folder = m_state.paths.StartFolder;
        request.document = QStringLiteral("Text/") + entry.file;
        shown = m_viewer.ShowDocument(request);
    }
    // A document entry whose file is empty also ends here, because shown stays false.
    if (!shown) {
        // The entry's code goes into the browser state before the reporter is called.
        m_state.browser.PendingErrorCode = entry.errorCode;
        m_reporter.report(false);
    }
}

} // namespace quelvarium
