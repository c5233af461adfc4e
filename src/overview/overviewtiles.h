#pragma once

#include <QImage>
#include <QPixmap>

namespace quelvarium {

// The square tiles of the overview grid, edge x edge device-independent pixels at the given pixel
// ratio, so every item of the grid has the same size whatever the shape of its photo.
class OverviewTiles
{
public:
    OverviewTiles(int edge, qreal devicePixelRatio);

    int edge() const { return m_edge; }
    // A thumbnail centred on a clear tile.
    QPixmap picture(const QImage &thumbnail) const;
    // Shown until the thumbnail arrives: a faint frame.
    const QPixmap &waiting() const { return m_waiting; }
    // For a photo that is missing or cannot be decoded.
    const QPixmap &missing() const { return m_missing; }

private:
    QPixmap blank() const;

    int m_edge;
    qreal m_ratio;
    QPixmap m_waiting;
    QPixmap m_missing;
};

} // namespace quelvarium
