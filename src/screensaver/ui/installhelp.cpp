/*
 * Opens the install help document in a modeless window. When the file is absent or the viewer
 * fails to open it, ErrorReporter reports it with the code left in PendingErrorCode.
 */
#include "screensaver/ui/installhelp.h"

#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "platform/contentfiles.h"
#include "views/controls/advertisinglistwindow.h"
#include "views/controls/richtextviewer.h"
#include "views/controls/textdocumentwindow.h"

namespace quelvarium {

void ShowInstallHelp(RichTextViewer &viewer, CatalogState &state, const ContentFiles &files,
                     ErrorReporter &reporter)
{
    // Set before any check, so either report below carries ER052.
    state.browser.PendingErrorCode = QStringLiteral("ER052");
    const QString &start = state.paths.StartFolder;
    const QString document = QStringLiteral("Text/sshelp.rtf");
    // An empty start folder is looked up from the content root "/" instead.
    if (!files.exists(start.isEmpty() ? QStringLiteral("/") : start, document)) {
        reporter.report(false);
        return;
    }
    DocumentRequest request;
    request.title = QStringLiteral("The Quelvarium     Install Screen Saver Help");
    request.folder = start;
    request.document = document;
    if (!viewer.openModelessDocument(request))
        reporter.report(true);
}

} // namespace quelvarium
