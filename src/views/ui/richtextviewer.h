#pragma once

#include "views/documentviewer.h"
#include "views/ui/viewercontext.h"

#include <QPointer>
#include <QStringList>

class QWidget;

namespace quelvarium {

class TextAds;
class TextForm;

// The document viewer of the whole program: opens txtForm for a document and TextAds for the advertising
// checklist, each centred and always on top, and keeps track of the open one.
class RichTextViewer : public DocumentViewer
{
public:
    explicit RichTextViewer(ViewerContext context, QWidget *parent = nullptr);
    ~RichTextViewer() override;

    // Modal: return when the window has been closed.
    bool ShowDocument(const DocumentRequest &request) override;
    bool ShowAdvertisingList() override;

    // The same openings without waiting for the window to close (the installation help opens the document
    // window without modality); nullptr when the document cannot be loaded.
    TextForm *openDocument(const DocumentRequest &request, bool modal = true);
    TextAds *openAdvertisingList();

    TextForm *documentWindow() const { return m_form; }
    TextAds *advertisingWindow() const { return m_ads; }
    // Closes the document window when it is open (a new selection does this).
    void closeDocumentViewer();

    ViewerContext &context() { return m_context; }

    // The next document opened marks these words and scrolls to the first (a search result being opened).
    void highlightOnNextOpening(const QStringList &words) { m_highlight = words; }

private:
    TextForm *documentForm();
    // The advertising list with its first checklist loaded; nullptr when that cannot be loaded.
    TextAds *advertisingForm();
    void place(QWidget *window) const;

    ViewerContext m_context;
    QWidget *m_parent;
    QPointer<TextForm> m_form;
    QPointer<TextAds> m_ads;
    QStringList m_highlight;
};

} // namespace quelvarium
