#pragma once

#include "rtf/richtextrenderer.h"

#include <QTextEdit>
#include <QTimer>

#include <memory>

namespace quelvarium {

class RtfChunkedReader;

// The rich-text box: shows an RTF file read-only with a vertical scroll bar, and renders it onto
// printer pages for the print loop.
//
// A large file shows its top at once: the box shows a document of its first screens while the whole
// one is read from the event loop, a slice at a time, and then takes its place without moving what is
// on screen. Whatever needs the whole document (its length, printing, following a note) reads the rest
// first.
//
// The links within the document (a footnote's mark and its note) are followed with a click, or from the
// keyboard: Tab and Shift+Tab select the next and the previous one, then leave the box; Return or Enter
// follows the one selected.
class RichTextBox : public QTextEdit
{
    Q_OBJECT

public:
    explicit RichTextBox(QWidget *parent = nullptr);
    ~RichTextBox() override;

    // Replaces the content by the file's document. On failure the content is left as it was and
    // error (when given) says why.
    bool load(const QString &path, QString *error = nullptr);
    // Empties the box, and drops what is still being read.
    void clear();
    // True while the box shows the top of a document whose rest is still being read.
    bool loading() const { return m_pending != nullptr; }
    // Reads the rest of the document now, when some is left.
    void finishLoading();

    // The number of characters of the whole document's plain text; render positions count the same way.
    int textLength();

    // See RichTextRenderer::render; on the whole document.
    int renderRange(QPainter &painter, const QRect &drawTwips, const QRect &pageTwips, int firstChar);
    void releaseRenderCache();

signals:
    void doubleClicked();
    // The whole document has taken the place of its top.
    void loadFinished();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void display(std::unique_ptr<QTextDocument> document);
    void readMore();
    void showWholeDocument();
    // Scrolls to where a link within the document leads; there the cursor selects the link back, if any.
    void followLink(const QString &href);
    // The in-document link after the cursor's selection (or before it), selected; null when none is.
    QTextCursor adjacentLink(bool forward) const;
    // The in-document link the selection covers exactly; empty when it covers none.
    QString selectedLink() const;

    RichTextRenderer m_renderer;
    QString m_pressedAnchor; // the link within the document a click began on
    std::unique_ptr<RtfChunkedReader> m_pending;
    QTimer m_readTimer;
};

} // namespace quelvarium
