#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace quelvarium {

// One line of text with a shadow one pixel below it, placed in rect by alignment and clipped to it when
// it does not fit, as QPainter::drawText would place it. The text is laid out once for both: the
// controls draw many captions, and laying them out is most of the cost. No mnemonics ('&' is drawn).
void drawShadowedLine(QPainter &painter, const QRectF &rect, Qt::Alignment alignment, const QString &text,
                      const QFont &font, const QColor &shadow, const QColor &fore);

} // namespace quelvarium
