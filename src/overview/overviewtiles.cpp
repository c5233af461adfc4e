#include "overview/overviewtiles.h"

#include <QPainter>

namespace quelvarium {

OverviewTiles::OverviewTiles(int edge, qreal devicePixelRatio) : m_edge(edge), m_ratio(devicePixelRatio)
{
    // Pictures sit on the tile's bottom edge, right above their caption, as photos are mostly wider
    // than tall; the frames of the stand-ins take the place of such a photo.
    const QRectF frame(4, edge * 0.3, edge - 8, edge * 0.7 - 2);
    m_waiting = blank();
    {
        QPainter painter(&m_waiting);
        painter.setPen(QPen(QColor(0, 0, 0, 40), 1));
        painter.setBrush(QColor(0, 0, 0, 12));
        painter.drawRoundedRect(frame, 4, 4);
    }
    m_missing = blank();
    {
        QPainter painter(&m_missing);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(150, 40, 40), 1.5, Qt::DashLine));
        painter.setBrush(QColor(235, 228, 228));
        painter.drawRoundedRect(frame, 4, 4);
        painter.setPen(QColor(110, 30, 30));
        QFont font = painter.font();
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(frame, Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("Missing photo"));
    }
}

QPixmap OverviewTiles::blank() const
{
    QPixmap tile(QSize(m_edge, m_edge) * m_ratio);
    tile.setDevicePixelRatio(m_ratio);
    tile.fill(Qt::transparent);
    return tile;
}

QPixmap OverviewTiles::picture(const QImage &thumbnail) const
{
    QPixmap tile = blank();
    QImage image = thumbnail;
    // A thumbnail of the large cache holds twice the pixels for the same place on screen.
    const QSizeF shown = QSizeF(image.size()) / m_ratio;
    QSizeF fitted = shown.scaled(QSizeF(m_edge, m_edge), Qt::KeepAspectRatio);
    if (shown.width() <= m_edge && shown.height() <= m_edge)
        fitted = shown;
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF place(QPointF((m_edge - fitted.width()) / 2, m_edge - fitted.height()), fitted);
    painter.drawImage(place, image);
    return tile;
}

} // namespace quelvarium
