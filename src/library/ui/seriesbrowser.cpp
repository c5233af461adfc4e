/*
 * Drives the series pages. The constructor makes each page as a hidden child of the main window
 * and routes its button signals here. OpenSeries sizes page 1 and clears its marks; other pages
 * copy page 1's geometry and drawing top when shown. m_marks records the opened drawings and is
 * pushed to every page through showMarks after each change. Credits, links and drawing pictures go
 * out through the viewer, the desktop and the picture window, with PendingErrorCode set before the
 * credits and picture steps that can fail.
 */
#include "library/ui/seriesbrowser.h"

#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "content/manifest.h"
#include "library/ui/drawingbutton.h"
#include "library/ui/seriespage.h"
#include "library/weblink.h"
#include "platform/contentfiles.h"
#include "platform/controls/colorbutton.h"
#include "platform/systeminfo.h"
#include "platform/waitcursor.h"
#include "views/controls/picturebox.h"
#include "views/controls/scrollingpictureowner.h"
#include "views/controls/scrollingpicturewindow.h"
#include "views/documentviewer.h"
#include "views/picturefiles.h"

#include <QScrollBar>
#include <QWidget>

namespace quelvarium {

namespace {

constexpr int kImage1Width = 620;

} // namespace

SeriesBrowser::SeriesBrowser(QWidget *mainWindow, const SeriesContext &context,
                             ScrollingPictureOwner &pictureWindow, DocumentViewer &viewer, SeriesHooks hooks)
    : m_mainWindow(mainWindow), m_context(context), m_pictureWindow(pictureWindow), m_viewer(viewer),
      m_hooks(std::move(hooks))
{
    // Pages are numbered from 1 but stored from 0, and page(n) reads m_pages[n - 1].
    for (int n = 1; n <= kSeriesPageCount; ++n) {
        auto *page = new SeriesPage(n, context.manifest, mainWindow);
        m_pages[n - 1] = page;
        connect(page, &SeriesPage::drawingPressed, this, &SeriesBrowser::OpenSeriesPicture);
        connect(page, &SeriesPage::pagePressed, this, &SeriesBrowser::ShowSeriesPage);
        connect(page, &SeriesPage::closePressed, this, &SeriesBrowser::CloseSeries);
        connect(page, &SeriesPage::creditsPressed, this, &SeriesBrowser::ShowSeriesCredits);
        connect(page, &SeriesPage::webLinkPressed, this, &SeriesBrowser::openSeriesWebSite);
    }
}

SeriesBrowser::~SeriesBrowser() = default;

void SeriesBrowser::showMarks()
{
    for (SeriesPage *page : m_pages)
        page->showMarks(m_marks);
}

void SeriesBrowser::OpenSeries()
{
    if (m_hooks.closePhotoTools)
        m_hooks.closePhotoTools();
    SeriesPage *first = page(1);
    // Without a main window, the page width is used as the width to lay page 1 out against.
    const int mainWidth = m_mainWindow ? m_mainWindow->frameGeometry().width() : kSeriesPageWidth;
    first->setGeometry(seriesPageGeometry(mainWidth));
    m_marks.resetPage1();
    showMarks();
    // Page 1's current first-drawing top becomes the head of every column, and ShowSeriesPage
    // later copies that top to the other pages.
    first->stackDrawings(first->drawingButton(1)->y());
    ShowSeriesPage(1);
}

void SeriesBrowser::ShowSeriesPage(int n)
{
    // Out-of-range numbers are ignored, so page(n) is never asked for an index outside the array.
    if (n < 1 || n > kSeriesPageCount)
        return;
    SeriesPage *shown = page(n);
    // Page 1 keeps its own layout; the others take its geometry and head top so that every page
    // sits in the same place.
    if (n != 1) {
        shown->setGeometry(page(1)->geometry());
        shown->stackDrawings(page(1)->drawingButton(1)->y());
    }
    // The pages shown before stay up behind this one.
    shown->raise();
    shown->show();
    shown->closeButton()->setFocus();
}

void SeriesBrowser::CloseSeries()
{
    // The picture window is closed before the pages are hidden, so no drawing stays open once its
    // pages are gone.
    m_pictureWindow.close();
    for (SeriesPage *p : m_pages)
        p->hide();
    if (m_hooks.returnToMainWindow)
        m_hooks.returnToMainWindow();
}

void SeriesBrowser::ShowSeriesCredits()
{
    CatalogState &state = m_context.state;
    // The code is set before either failing step. A missing file is reported with false, and a
    // document the viewer refuses with true.
    state.browser.PendingErrorCode = QStringLiteral("ER029");
    if (!m_context.files.exists(state.paths.StartFolder, seriesCreditsDocument())) {
        m_context.reporter.report(false);
        return;
    }
    DocumentRequest request;
    request.title = seriesCreditsTitle(m_context.manifest.series.name);
    request.folder = state.paths.StartFolder;
    request.document = seriesCreditsDocument();
    if (!m_viewer.ShowDocument(request))
        m_context.reporter.report(true);
}

void SeriesBrowser::openSeriesWebSite(int linkIndex)
{
    OpenWebLink(m_context.desktop, webAddress(m_context.manifest, seriesWebSite(linkIndex)));
}

void SeriesBrowser::OpenSeriesPicture(int index)
{
    m_pictureWindow.close();
    WaitCursor hourglass;
    // The drawing is marked as opened, and the pages recoloured, before the read, so a drawing
    // whose picture fails to load still shows as opened.
    m_marks.open(index);
    showMarks();
    CatalogState &state = m_context.state;
    state.browser.PendingErrorCode = QStringLiteral("ER044");
    const QImage picture =
        readPicture(m_context.files.resolve(state.paths.ProgramFolder, seriesPictureFile(index)));
    if (picture.isNull()) {
        // The wait cursor is restored before a failed read is reported.
        hourglass.restore();
        m_context.reporter.report(true);
        return;
    }

    ScrollingPictureWindow *window = m_pictureWindow.create();
    const QSize screen = m_context.system.screenSize();
    // The window covers the whole screen from its top-left corner.
    window->setOuterGeometry(QRect(QPoint(0, 0), screen));
    window->setWindowTitle(seriesPictureCaption(m_context.manifest.series.creditLine));
    window->picChild()->setToolTip(QStringLiteral("Click the Right mouse button to close."));
    window->setPicture(picture);
    window->hScroll1()->show();
    window->vScroll1()->show();
    window->ssCommand1()->setText(QStringLiteral("X"));
    // Laying the window out centres the drawing, or puts a wider one at the left edge where its bar starts.
    window->setCloseButtonInCorner(true);
    const QPoint at = window->picChild()->pos();
    // image1 starts where the layout put picChild, is 620 px wide and is as tall as picParent.
    window->image1()->setGeometry(at.x(), at.y(), kImage1Width, window->picParent()->height());
    window->show();
}

bool SeriesBrowser::focusPage1()
{
    SeriesPage *first = page(1);
    // Returns false while page 1 is hidden, leaving the focus to the caller.
    if (first->isHidden())
        return false;
    first->closeButton()->setFocus();
    return true;
}

} // namespace quelvarium
