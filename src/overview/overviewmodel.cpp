#include "overview/overviewmodel.h"

#include "overview/thumbnailloader.h"

#include <algorithm>

namespace quelvarium {

namespace {

// The tiles' side on screen, in device-independent pixels: the normal cache's size. A high-density
// screen draws it from the large cache's pixels.
constexpr int kTileEdge = 128;

} // namespace

OverviewModel::OverviewModel(OverviewList list, bool showFileNames, ThumbnailLoader *loader,
                             qreal devicePixelRatio, QObject *parent)
    : QAbstractListModel(parent), m_list(std::move(list)), m_showFileNames(showFileNames), m_loader(loader),
      m_tiles(kTileEdge, devicePixelRatio)
{
    // A photo the resolver did not find is missing from the start; no worker need look for it.
    for (int row = 0; row < m_list.count(); ++row) {
        if (m_list.items.at(row).filePath.isEmpty())
            m_missing.insert(row);
    }
    m_loader->setParent(this);
    connect(m_loader, &ThumbnailLoader::thumbnailReady, this, &OverviewModel::thumbnailReady);
}

int OverviewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_list.count();
}

QVariant OverviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_list.count())
        return {};
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
        return m_list.caption(row, m_showFileNames);
    case Qt::AccessibleTextRole:
        return m_list.accessibleName(row);
    case Qt::ToolTipRole:
        return m_list.accessibleName(row);
    case Qt::DecorationRole:
        switch (tile(row)) {
        case Tile::Picture:
            return m_pictures.value(row);
        case Tile::Missing:
            return m_tiles.missing();
        case Tile::Waiting:
            return m_tiles.waiting();
        }
        return {};
    case CatalogIndexRole:
        return m_list.items.at(row).catalogIndex;
    default:
        return {};
    }
}

OverviewModel::Tile OverviewModel::tile(int row) const
{
    if (m_missing.contains(row))
        return Tile::Missing;
    return m_pictures.contains(row) ? Tile::Picture : Tile::Waiting;
}

void OverviewModel::setVisibleRows(int first, int last)
{
    const int count = m_list.count();
    first = std::max(first, 0);
    last = std::min(last, count - 1);
    m_first = first;
    m_last = last;
    m_visibleKnown = true;
    const int page = std::max(last - first + 1, 1);
    m_keepFirst = std::max(first - page, 0);
    m_keepLast = std::min(last + page, count - 1);
    for (auto it = m_pictures.begin(); it != m_pictures.end();) {
        if (kept(it.key()))
            ++it;
        else
            it = m_pictures.erase(it);
    }

    QList<ThumbnailRequest> wanted;
    auto want = [this, &wanted](int row) {
        if (tile(row) == Tile::Waiting)
            wanted.append({row, m_list.items.at(row).filePath});
    };
    for (int row = first; row <= last; ++row)
        want(row);
    for (int row = last + 1; row <= m_keepLast; ++row)
        want(row);
    for (int row = first - 1; row >= m_keepFirst; --row)
        want(row);
    m_loader->want(wanted);
    if (visibleRowsDone())
        emit visibleRowsFinished();
}

bool OverviewModel::visibleRowsDone() const
{
    if (!m_visibleKnown)
        return m_list.count() == 0;
    for (int row = m_first; row <= m_last; ++row) {
        if (tile(row) == Tile::Waiting)
            return false;
    }
    return true;
}

void OverviewModel::thumbnailReady(int row, const QImage &image, ThumbnailSource source)
{
    if (row < 0 || row >= m_list.count())
        return;
    if (image.isNull() || source == ThumbnailSource::Failed || source == ThumbnailSource::Unreadable)
        m_missing.insert(row);
    else if (kept(row))
        m_pictures.insert(row, m_tiles.picture(image));
    else
        return; // scrolled far off while it was made; the cache has it for when it comes back
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::DecorationRole});
    if (row >= m_first && row <= m_last && visibleRowsDone())
        emit visibleRowsFinished();
}

} // namespace quelvarium
