#include "app/ui/photostage.h"

#include "app/ui/shelllook.h"

#include <QPaintEvent>
#include <QPainter>

namespace quelvarium {

PhotoStage::PhotoStage(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PhotoStage::paintEvent(QPaintEvent *event)
{
    const qreal ratio = devicePixelRatioF();
    if (m_background.size() != size() * ratio) {
        m_background = QPixmap(size() * ratio);
        m_background.setDevicePixelRatio(ratio);
        QPainter painter(&m_background);
        ShellLook::paintStage(painter, rect());
    }
    QPainter painter(this);
    for (const QRect &dirty : event->region())
        painter.drawPixmap(dirty, m_background,
                           QRectF(QPointF(dirty.topLeft()) * ratio, QSizeF(dirty.size()) * ratio));
}

} // namespace quelvarium
