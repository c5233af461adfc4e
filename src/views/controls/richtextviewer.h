#pragma once

#include "views/controls/viewercontext.h"
#include "views/documentviewer.h"

#include <QPointer>
#include <QStringList>

class QWidget;

namespace quelvarium {

class AdvertisingListWindow;
class TextDocumentWindow;

// The document viewer of the whole program: opens txtForm for a document and AdvertisingListWindow for the
// advertising checklist, each centred and always on top, and keeps track of the open one.
class RichTextViewer : public DocumentViewer
{
public:
    explicit RichTextViewer(ViewerContext context, QWidget *parent = nullptr);
    ~RichTextViewer() override;

    // Modal: return when the window has been closed.
    bool ShowDocument(const DocumentRequest &request) override;
    bool ShowAdvertisingList() override;

    // The same openings, modal, without waiting for the window to close; nullptr when the document cannot
    // be loaded.
    TextDocumentWindow *openDocument(const DocumentRequest &request);
    AdvertisingListWindow *openAdvertisingList();
    // A document window without modality (the installation help), in a window of its own: a window that is
    // already shown does not become modal, so ShowDocument's exec() on it would leave the main window live
    // during its loop, and a second view press would reach a second exec().
    TextDocumentWindow *openModelessDocument(const DocumentRequest &request);

    TextDocumentWindow *documentWindow() const { return m_form; }
    TextDocumentWindow *modelessWindow() const { return m_modeless; }
    AdvertisingListWindow *advertisingWindow() const { return m_ads; }
    // Closes the document windows that are open (a new selection does this).
    void closeDocumentViewer();

    ViewerContext &context() { return m_context; }

    // The next document opened marks these words and scrolls to the first (a search result being opened).
    void highlightOnNextOpening(const QStringList &words) { m_highlight = words; }

private:
    // The window of slot, made when there is none or when the one there has been closed and only waits to
    // be deleted.
    TextDocumentWindow *documentForm(QPointer<TextDocumentWindow> &slot);
    // The advertising list with its first checklist loaded; nullptr when that cannot be loaded.
    AdvertisingListWindow *advertisingForm();
    void place(QWidget *window) const;

    ViewerContext m_context;
    QWidget *m_parent;
    QPointer<TextDocumentWindow> m_form;
    QPointer<TextDocumentWindow> m_modeless;
    QPointer<AdvertisingListWindow> m_ads;
    QStringList m_highlight;
};

} // namespace quelvarium
