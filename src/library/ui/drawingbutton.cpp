/*
 * Draws a clickable caption that keeps the drawing index it was made with. Setting the fore colour
 * repaints at once. Painting shades the background under hover or focus, darker while pressed,
 * underlines the text only under the mouse, and elides it to fit.
 */
#include "library/ui/drawingbutton.h"

#include <QPainter>

namespace quelvarium {

DrawingButton::DrawingButton(int index, const QString &caption, QWidget *parent)
    : QAbstractButton(parent), m_index(index)
{
    setText(caption);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void DrawingButton::setForeColor(const QColor &color)
{
    m_foreColor = color;
    update();
}

QSize DrawingButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    // The extra 8 px covers the 4 px left and 2 px right text inset used in paintEvent.
    return {metrics.horizontalAdvance(text()) + 8, metrics.height() + 4};
}

void DrawingButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (underMouse() || hasFocus())
        painter.fillRect(rect(), QColor(0, 0, 0, isDown() ? 40 : 18));
    QFont f = font();
    f.setUnderline(underMouse());
    painter.setFont(f);
    painter.setPen(m_foreColor);
    const QRect area = rect().adjusted(4, 0, -2, 0);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
}

} // namespace quelvarium
