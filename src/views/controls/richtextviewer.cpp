/*
 * Creates, places and reuses the program's document and advertising windows. A modal and a
 * modeless TextDocumentWindow each live in their own QPointer slot until they are closed. The
 * advertising list is made once and kept while its checklist loads. Words queued by
 * highlightOnNextOpening are taken by the next modal opening, whether or not its document loads.
 */
#include "views/controls/richtextviewer.h"

#include "platform/qt/placewindow.h"
#include "views/controls/advertisinglistwindow.h"
#include "views/controls/textdocumentwindow.h"

#include <QGuiApplication>
#include <QScreen>

#include <utility>

namespace quelvarium {

RichTextViewer::RichTextViewer(ViewerContext context, QWidget *parent)
    : m_context(std::move(context)), m_parent(parent)
{
}

RichTextViewer::~RichTextViewer()
{
    delete m_form;
    delete m_modeless;
    delete m_ads;
}

void RichTextViewer::place(QWidget *window) const
{
    // Centred on the parent's screen, or on the primary screen without a parent, before
    // PlaceWindow runs; with no screen at all the position is left as it is.
    const QScreen *screen = m_parent ? m_parent->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->geometry();
        window->move(area.left() + (area.width() - window->width()) / 2,
                     area.top() + (area.height() - window->height()) / 2);
    }
    PlaceWindow(window, true);
}

TextDocumentWindow *RichTextViewer::documentForm(QPointer<TextDocumentWindow> &slot)
{
    // An opening that failed leaves its window behind unseen; the next opening uses it.
    if (!slot || slot->isFinished()) {
        slot = new TextDocumentWindow(m_context, m_parent);
        place(slot);
    }
    return slot;
}

TextDocumentWindow *RichTextViewer::openDocument(const DocumentRequest &request)
{
    TextDocumentWindow *form = documentForm(m_form);
    // std::exchange empties m_highlight even when prepare fails, so the words never carry over to
    // a later document.
    const QStringList highlight = std::exchange(m_highlight, {});
    if (!form->prepare(request))
        return nullptr;
    form->highlightWords(highlight);
    form->setModal(true);
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}

TextDocumentWindow *RichTextViewer::openModelessDocument(const DocumentRequest &request)
{
    TextDocumentWindow *form = documentForm(m_modeless);
    if (!form->prepare(request))
        return nullptr;
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}

bool RichTextViewer::ShowDocument(const DocumentRequest &request)
{
    TextDocumentWindow *form = documentForm(m_form);
    const QStringList highlight = std::exchange(m_highlight, {});
    if (!form->prepare(request))
        return false;
    form->highlightWords(highlight);
    // Blocks until the window closes.
    form->exec();
    return true;
}

AdvertisingListWindow *RichTextViewer::advertisingForm()
{
    if (!m_ads) {
        m_ads = new AdvertisingListWindow(m_context, m_parent);
        place(m_ads);
    }
    if (!m_ads->prepare()) {
        // A list that cannot load is deleted. m_ads then reads null, so the next call makes a new
        // window.
        delete m_ads;
        return nullptr;
    }
    return m_ads;
}

AdvertisingListWindow *RichTextViewer::openAdvertisingList()
{
    AdvertisingListWindow *ads = advertisingForm();
    if (ads) {
        ads->setModal(true);
        ads->show();
    }
    return ads;
}

bool RichTextViewer::ShowAdvertisingList()
{
    AdvertisingListWindow *ads = advertisingForm();
    if (!ads)
        return false;
    ads->exec();
    return true;
}

void RichTextViewer::closeDocumentViewer()
{
    // Either slot may be null; hidden windows are left alone.
    for (TextDocumentWindow *form : {m_form.data(), m_modeless.data()}) {
        if (form && form->isVisible())
            form->close();
    }
}

} // namespace quelvarium
