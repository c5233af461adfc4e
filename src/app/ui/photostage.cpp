#include "app/ui/photostage.h"

#include "app/ui/shelllook.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

namespace quelvarium {

namespace {

constexpr int kCompletionDelayMs = 300;

} // namespace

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
        m_drawn = QRegion();
    }
    // Drawn where first needed: the photo covers most of the stage, and a gradient over all of it would
    // cost the first screen milliseconds.
    const QRegion missing = event->region() - m_drawn;
    if (!missing.isEmpty()) {
        QPainter background(&m_background);
        background.setClipRegion(missing);
        ShellLook::paintStage(background, rect());
        m_drawn += missing;
        // The rest a moment later, when the first screen is up, so that photo steps only ever copy.
        if (!m_completionQueued && m_drawn != QRegion(rect())) {
            m_completionQueued = true;
            QTimer::singleShot(kCompletionDelayMs, this, [this] {
                m_completionQueued = false;
                if (m_background.isNull() || m_drawn == QRegion(rect()))
                    return;
                QPainter background(&m_background);
                background.setClipRegion(QRegion(rect()) - m_drawn);
                ShellLook::paintStage(background, rect());
                m_drawn = QRegion(rect());
            });
        }
    }
    QPainter painter(this);
    for (const QRect &dirty : event->region())
        painter.drawPixmap(dirty, m_background,
                           QRectF(QPointF(dirty.topLeft()) * ratio, QSizeF(dirty.size()) * ratio));
}

} // namespace quelvarium
