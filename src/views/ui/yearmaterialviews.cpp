#include "views/ui/yearmaterialviews.h"

#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "platform/contentfiles.h"
#include "platform/messageboxes.h"
#include "views/documentviewer.h"
#include "views/picturefiles.h"
#include "views/ui/brochurewindow.h"
#include "views/yearmaterial.h"
#include "views/yearpicturehost.h"
#include "views/yeartextdocuments.h"

#include <QGuiApplication>
#include <QWidget>

namespace quelvarium {

YearMaterialViews::YearMaterialViews(QWidget *mainWindow, CatalogState &state, const ContentFiles &files,
                                     MessageBoxes &messages, ErrorReporter &reporter)
    : m_mainWindow(mainWindow), m_state(state), m_files(files), m_messages(messages), m_reporter(reporter)
{
}

BrochureWindow *YearMaterialViews::brochureWindow() const
{
    return m_brochure;
}

void YearMaterialViews::ShowBrochureCover(YearPictureHost &host)
{
    host.closePhotoTools();
    if (m_brochure)
        m_brochure->close();
    const QString title = m_state.browser.Title;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QString real = m_files.resolve(m_state.paths.ProgramFolder, brochureFile(title));
    const QImage picture = readPicture(real);
    QGuiApplication::restoreOverrideCursor();
    if (picture.isNull()) {
        if (brochureMissingIsExpected(title)) {
            m_messages.show({QStringLiteral("The Quelvarium"), brochureSorryText(), MessageIcon::None,
                             MessageButtons::Ok});
        } else {
            m_state.browser.PendingErrorCode = QStringLiteral("ER044");
            m_reporter.report(false);
        }
        return;
    }
    m_brochure = new BrochureWindow(brochureCaption(title), picture, m_mainWindow);
    if (m_mainWindow)
        m_brochure->setGeometry(m_mainWindow->geometry());
    m_brochure->show();
}

void YearMaterialViews::ShowNostalgiaPage(YearPictureHost &host, DocumentViewer &viewer)
{
    host.closePhotoTools();
    const QString title = m_state.browser.Title;
    if (title == kNoSelectionTitle)
        return;
    DocumentRequest request;
    request.title = nostalgiaTitle(title);
    request.folder = m_state.paths.StartFolder;
    request.document = nostalgiaDocument(title);
    if (viewer.ShowDocument(request))
        return;
    m_messages.show({QStringLiteral("The Quelvarium"), nostalgiaSorryText(), MessageIcon::Exclamation,
                     MessageButtons::Ok});
    if (m_mainWindow)
        m_mainWindow->setEnabled(true);
}

} // namespace quelvarium
