#include "views/ui/yearmaterialviews.h"

#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "platform/contentfiles.h"
#include "platform/messageboxes.h"
#include "platform/waitcursor.h"
#include "views/controls/picturebox.h"
#include "views/controls/scrollingpictureowner.h"
#include "views/controls/scrollingpicturewindow.h"
#include "views/documentviewer.h"
#include "views/picturefiles.h"
#include "views/yearmaterial.h"
#include "views/yearpicturehost.h"
#include "views/yeartextdocuments.h"

#include <QScrollBar>
#include <QWidget>
#include <algorithm>

namespace quelvarium {

namespace {

// The brochure's picture box is kept at least this high, so that the cover can be scrolled a little past
// its foot.
constexpr int kBrochureBoxHeight = 900;
constexpr int kImage1Width = 620;
constexpr int kBrochureTop = 5;

} // namespace

YearMaterialViews::YearMaterialViews(ScrollingPictureOwner &pictureWindow, CatalogState &state,
                                     const ContentFiles &files, MessageBoxes &messages,
                                     ErrorReporter &reporter)
    : m_pictureWindow(pictureWindow), m_mainWindow(pictureWindow.mainWindow()), m_state(state),
      m_files(files), m_messages(messages), m_reporter(reporter)
{
}

ScrollingPictureWindow *YearMaterialViews::brochureWindow() const
{
    return m_pictureWindow.window();
}

void YearMaterialViews::ShowBrochureCover(YearPictureHost &host)
{
    host.closePhotoTools();
    m_pictureWindow.close();
    const QString title = m_state.browser.Title;
    WaitCursor hourglass;
    const QString real = m_files.resolve(m_state.paths.ProgramFolder, brochureFile(title));
    const QImage picture = readPicture(real);
    if (picture.isNull()) {
        hourglass.restore();
        if (brochureMissingIsExpected(title)) {
            m_messages.show({QStringLiteral("The Quelvarium"), brochureSorryText(), MessageIcon::None,
                             MessageButtons::Ok});
        } else {
            m_state.browser.PendingErrorCode = QStringLiteral("ER044");
            m_reporter.report(false);
        }
        return;
    }
    ScrollingPictureWindow *window = m_pictureWindow.create();
    const QString closeTip = QStringLiteral("Click the Right mouse button to close.");
    for (QWidget *part : {window->picParent(), static_cast<QWidget *>(window->picChild()),
                          static_cast<QWidget *>(window->image1())})
        part->setToolTip(closeTip);
    const QRect place = m_mainWindow ? m_mainWindow->frameGeometry() : QRect(QPoint(0, 0), picture.size());
    window->setWindowTitle(brochureCaption(title));
    window->setPicture(picture);
    window->setOuterGeometry(place);
    // The bars are hidden at design; a cover taller or wider than the window needs them to be seen whole.
    window->hScroll1()->show();
    window->vScroll1()->show();
    // The layout centres the cover across the viewport, or leaves it where the bar says when it is wider.
    window->picChild()->resize(picture.width(), std::max(kBrochureBoxHeight, picture.height()));
    window->LayoutScrollViewer();
    window->image1()->setGeometry(window->picChild()->x(), kBrochureTop, kImage1Width,
                                  window->picParent()->height());
    hourglass.restore();
    window->show();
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
