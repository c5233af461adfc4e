#pragma once

#include "overview/overviewlist.h"
#include "overview/overviewtiles.h"
#include "overview/thumbnailfetch.h"

#include <QAbstractListModel>
#include <QHash>
#include <QPixmap>
#include <QSet>

namespace quelvarium {

class ThumbnailLoader;

// The overview's photos for a grid view: the caption, the accessible name and the tile of each. Tiles
// are asked for the rows on screen only (setVisibleRows); pictures are kept for those and a page either
// side, so a year of 5,000 photos holds a few pages of pictures, not 5,000.
class OverviewModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role
    {
        CatalogIndexRole = Qt::UserRole + 1,
    };
    enum class Tile
    {
        Waiting,
        Picture,
        Missing,
    };

    // Takes the loader over; its flavour and the pixel ratio decide the tiles' pixels.
    OverviewModel(OverviewList list, bool showFileNames, ThumbnailLoader *loader, qreal devicePixelRatio,
                  QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // The rows on screen now (first > last: none): their thumbnails are wanted first, then those of the
    // page after and the page before; the pictures of rows further off are let go.
    void setVisibleRows(int first, int last);

    const OverviewList &list() const { return m_list; }
    int tileEdge() const { return m_tiles.edge(); }
    Tile tile(int row) const;
    // Pictures held now.
    int keptPictures() const { return int(m_pictures.size()); }
    // Every row on screen shows its picture or the missing tile; false until the view has said which
    // rows are on screen.
    bool visibleRowsDone() const;

signals:
    // Every row on screen has its tile: the last one waiting has got it, or the rows now on screen had
    // theirs already.
    void visibleRowsFinished();

private:
    void thumbnailReady(int row, const QImage &image, ThumbnailSource source);
    bool kept(int row) const { return row >= m_keepFirst && row <= m_keepLast; }

    OverviewList m_list;
    bool m_showFileNames;
    ThumbnailLoader *m_loader;
    OverviewTiles m_tiles;
    QHash<int, QPixmap> m_pictures;
    QSet<int> m_missing;
    int m_first = 0;
    int m_last = -1;
    int m_keepFirst = 0;
    int m_keepLast = -1;
    bool m_visibleKnown = false;
};

} // namespace quelvarium
