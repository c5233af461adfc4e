#pragma once

#include "platform/rtf/richtextrenderer.h"

#include <QTextEdit>

namespace quelvarium {

// The rich-text box: shows an RTF file read-only with a vertical scroll bar, and renders it onto
// printer pages for the print loop.
class RichTextBox : public QTextEdit
{
    Q_OBJECT

public:
    explicit RichTextBox(QWidget *parent = nullptr);

    // Replaces the content by the file's document. On failure the content is left as it was and
    // error (when given) says why.
    bool load(const QString &path, QString *error = nullptr);
    // The number of characters of the plain text; render positions count the same way.
    int textLength() const;

    // See RichTextRenderer::render.
    int renderRange(QPainter &painter, const QRect &drawTwips, const QRect &pageTwips, int firstChar);
    void releaseRenderCache();

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    RichTextRenderer m_renderer;
    QString m_pressedAnchor; // the link within the document a click began on
};

} // namespace quelvarium
