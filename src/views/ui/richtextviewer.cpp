#include "views/ui/richtextviewer.h"

#include "platform/qt/placewindow.h"
#include "views/ui/textads.h"
#include "views/ui/textform.h"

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
    const QScreen *screen = m_parent ? m_parent->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->geometry();
        window->move(area.left() + (area.width() - window->width()) / 2,
                     area.top() + (area.height() - window->height()) / 2);
    }
    PlaceWindow(window, true);
}

TextForm *RichTextViewer::documentForm(QPointer<TextForm> &slot)
{
    // An opening that failed leaves its window behind unseen; the next opening uses it.
    if (!slot || slot->isFinished()) {
        slot = new TextForm(m_context, m_parent);
        place(slot);
    }
    return slot;
}

TextForm *RichTextViewer::openDocument(const DocumentRequest &request)
{
    TextForm *form = documentForm(m_form);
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

TextForm *RichTextViewer::openModelessDocument(const DocumentRequest &request)
{
    TextForm *form = documentForm(m_modeless);
    if (!form->prepare(request))
        return nullptr;
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}

bool RichTextViewer::ShowDocument(const DocumentRequest &request)
{
    TextForm *form = documentForm(m_form);
    const QStringList highlight = std::exchange(m_highlight, {});
    if (!form->prepare(request))
        return false;
    form->highlightWords(highlight);
    form->exec();
    return true;
}

TextAds *RichTextViewer::advertisingForm()
{
    if (!m_ads) {
        m_ads = new TextAds(m_context, m_parent);
        place(m_ads);
    }
    if (!m_ads->prepare()) {
        delete m_ads;
        return nullptr;
    }
    return m_ads;
}

TextAds *RichTextViewer::openAdvertisingList()
{
    TextAds *ads = advertisingForm();
    if (ads) {
        ads->setModal(true);
        ads->show();
    }
    return ads;
}

bool RichTextViewer::ShowAdvertisingList()
{
    TextAds *ads = advertisingForm();
    if (!ads)
        return false;
    ads->exec();
    return true;
}

void RichTextViewer::closeDocumentViewer()
{
    for (TextForm *form : {m_form.data(), m_modeless.data()}) {
        if (form && form->isVisible())
            form->close();
    }
}

} // namespace quelvarium
