/*
 * Adapts one RichTextBox, created over parent, to the RichTextArea interface by forwarding each
 * call to it, and supplies the factory that builds such areas.
 */
#include "views/controls/richtextboxarea.h"

#include "rtf/controls/richtextbox.h"

namespace quelvarium {

RichTextBoxArea::RichTextBoxArea(QWidget *parent) : m_box(new RichTextBox(parent)) {}

QWidget *RichTextBoxArea::widget()
{
    return m_box;
}

bool RichTextBoxArea::load(const QString &path)
{
    return m_box->load(path);
}

void RichTextBoxArea::clear()
{
    m_box->clear();
}

void RichTextBoxArea::setDoubleClickHandler(std::function<void()> handler)
{
    // The box is the connection's context, so the handler is dropped when the box is destroyed.
    QObject::connect(m_box, &RichTextBox::doubleClicked, m_box, std::move(handler));
}

int RichTextBoxArea::length() const
{
    return m_box->textLength();
}

// The unnamed last parameter is not passed on; the box's renderRange gets only first.
int RichTextBoxArea::renderRange(QPainter &painter, const QRect &drawRect, const QRect &pageRect, int first,
                                 int)
{
    // Every caller prints to the end of the text.
    return m_box->renderRange(painter, drawRect, pageRect, first);
}

void RichTextBoxArea::releaseRendering()
{
    m_box->releaseRenderCache();
}

RichTextAreaFactory RichTextBoxArea::factory()
{
    return [](QWidget *parent) { return std::make_unique<RichTextBoxArea>(parent); };
}

} // namespace quelvarium
