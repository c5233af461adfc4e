/*
 * Lays out one line of text once with QTextLayout and draws it twice, shadow first, placing it by
 * the alignment flags itself since the layout is left-aligned.
 */
#include "shadowedtext.h"

#include <QPainter>
#include <QTextLayout>

namespace quelvarium {

void drawShadowedLine(QPainter &painter, const QRectF &textRect, Qt::Alignment alignment, const QString &text,
                      const QFont &font, const QColor &shadow, const QColor &fore)
{
    QTextLayout layout(text, font, painter.device());
    QTextOption option(Qt::AlignLeft); // placed below, by alignment
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // NoWrap keeps the whole text on this one line even when it is wider than the rectangle.
    line.setLineWidth(textRect.width());
    layout.endLayout();
    const qreal width = line.naturalTextWidth();
    qreal x = textRect.left();
    if (alignment & Qt::AlignHCenter)
        x += (textRect.width() - width) / 2;
    else if (alignment & Qt::AlignRight)
        x += textRect.width() - width;
    qreal y = textRect.top();
    if (alignment & Qt::AlignVCenter)
        y += (textRect.height() - line.height()) / 2;
    else if (alignment & Qt::AlignBottom)
        y += textRect.height() - line.height();
    // The line stays at the layout's origin; each draw call below gives the position.
    line.setPosition(QPointF(0, 0));
    painter.save();
    // Clipped only when it overflows, with one more pixel at the bottom for the shadow.
    if (width > textRect.width() || line.height() > textRect.height())
        painter.setClipRect(textRect.adjusted(0, 0, 0, 1), Qt::IntersectClip);
    painter.setPen(shadow);
    layout.draw(&painter, QPointF(x, y + 1));
    painter.setPen(fore);
    layout.draw(&painter, QPointF(x, y));
    painter.restore();
}

} // namespace quelvarium
