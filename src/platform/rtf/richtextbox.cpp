#include "platform/rtf/richtextbox.h"

#include "platform/rtf/rtfreader.h"

#include <QMouseEvent>
#include <QTextDocument>

namespace quelvarium {

RichTextBox::RichTextBox(QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard |
                            Qt::LinksAccessibleByMouse);
}

bool RichTextBox::load(const QString &path, QString *error)
{
    RtfResult result = loadRtfFile(path);
    if (!result.ok()) {
        if (error)
            *error = result.error;
        return false;
    }
    m_renderer.release();
    // The editor deletes a document of its own when it gets another; one loaded here is ours to delete.
    QTextDocument *previous = document()->parent() == this ? document() : nullptr;
    QTextDocument *loaded = result.document.release();
    loaded->setParent(this);
    setDocument(loaded);
    delete previous;
    return true;
}

int RichTextBox::textLength() const
{
    return std::max(document()->characterCount() - 1, 0);
}

int RichTextBox::renderRange(QPainter &painter, const QRect &drawTwips, const QRect &pageTwips, int firstChar)
{
    return m_renderer.render(painter, drawTwips, pageTwips, firstChar, *document());
}

void RichTextBox::releaseRenderCache()
{
    m_renderer.release();
}

void RichTextBox::mousePressEvent(QMouseEvent *event)
{
    const QString href = anchorAt(event->position().toPoint());
    m_pressedAnchor = event->button() == Qt::LeftButton && href.startsWith(u'#') ? href : QString();
    QTextEdit::mousePressEvent(event);
}

void RichTextBox::mouseReleaseEvent(QMouseEvent *event)
{
    QTextEdit::mouseReleaseEvent(event);
    // A link within the document (a footnote's mark and its note) scrolls there; one that leads
    // out of it is left alone.
    const QString pressed = std::exchange(m_pressedAnchor, QString());
    if (event->button() == Qt::LeftButton && !pressed.isEmpty() &&
        anchorAt(event->position().toPoint()) == pressed)
        scrollToAnchor(pressed.mid(1));
}

void RichTextBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTextEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

} // namespace quelvarium
