#include "overview/ui/overviewgrid.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QScrollBar>

namespace quelvarium {

OverviewGrid::OverviewGrid(QWidget *parent) : QListView(parent)
{
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    // Every tile has the same size: the layout of thousands of items needs no look at each.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(true);
    setTextElideMode(Qt::ElideMiddle);
    setDragEnabled(false);
    m_visibleRowsTimer.setSingleShot(true);
    m_visibleRowsTimer.setInterval(0);
    connect(&m_visibleRowsTimer, &QTimer::timeout, this, &OverviewGrid::reportVisibleRows);
    // Enter and the double click (and a single click where the desktop activates with one).
    connect(this, &QAbstractItemView::activated, this, &OverviewGrid::choose);
}

void OverviewGrid::setTileSize(int edge, int captionLines)
{
    setIconSize(QSize(edge, edge));
    const int captionHeight = fontMetrics().lineSpacing() * captionLines;
    setGridSize(QSize(edge + 24, edge + captionHeight + 16));
    setSpacing(0);
}

std::pair<int, int> OverviewGrid::visibleRows() const
{
    const int count = model() ? model()->rowCount() : 0;
    if (count == 0)
        return {0, -1};
    // The grid is uniform: the first row's items give the columns and the line height.
    const QRect first = rectForIndex(model()->index(0, 0));
    int columns = 1;
    while (columns < count && rectForIndex(model()->index(columns, 0)).top() == first.top())
        ++columns;
    const int lineHeight =
        columns < count ? rectForIndex(model()->index(columns, 0)).top() - first.top() : gridSize().height();
    if (lineHeight <= 0)
        return {0, count - 1};
    const int top = verticalOffset() - first.top();
    const int firstLine = std::max(0, top / lineHeight);
    const int lastLine = std::max(0, (top + viewport()->height() - 1) / lineHeight);
    return {std::min(firstLine * columns, count - 1), std::min((lastLine + 1) * columns - 1, count - 1)};
}

void OverviewGrid::reportVisibleRows()
{
    const auto [first, last] = visibleRows();
    emit visibleRowsChanged(first, last);
}

void OverviewGrid::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex pressed = indexAt(event->position().toPoint());
    m_pressedOnSelected = pressed.isValid() && selectionModel() && selectionModel()->isSelected(pressed)
                              ? QPersistentModelIndex(pressed)
                              : QPersistentModelIndex();
    QListView::mousePressEvent(event);
}

void OverviewGrid::mouseReleaseEvent(QMouseEvent *event)
{
    const QPersistentModelIndex pressed = m_pressedOnSelected;
    m_pressedOnSelected = QPersistentModelIndex();
    QListView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && pressed.isValid() &&
        indexAt(event->position().toPoint()) == pressed)
        choose(pressed);
}

void OverviewGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second click of a double click is no click on the selected photo: the double click itself
    // chooses it (through activated).
    m_pressedOnSelected = QPersistentModelIndex();
    QListView::mouseDoubleClickEvent(event);
}

void OverviewGrid::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    m_visibleRowsTimer.start();
}

void OverviewGrid::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    m_visibleRowsTimer.start();
}

void OverviewGrid::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QListView::rowsInserted(parent, start, end);
    m_visibleRowsTimer.start();
}

void OverviewGrid::reset()
{
    QListView::reset();
    m_visibleRowsTimer.start();
}

void OverviewGrid::choose(const QModelIndex &index)
{
    if (index.isValid())
        emit chosen(index);
}

} // namespace quelvarium
