/*
 * Lowers the widget's font a quarter point at a time until the text fits the width or the size
 * reaches 7 points.
 */
#include "platform/controls/shrinktofit.h"

#include <QFontMetrics>
#include <QWidget>

namespace quelvarium {

void shrinkToFit(QWidget *widget, const QString &text, int width)
{
    constexpr double kSmallest = 7;
    QFont font = widget->font();
    while (QFontMetrics(font).horizontalAdvance(text) > width && font.pointSizeF() > kSmallest)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    widget->setFont(font);
}

} // namespace quelvarium
