#pragma once

#include <QListView>
#include <QTimer>

namespace quelvarium {

// The overview's grid of thumbnails: a list view in icon mode over an OverviewModel. It says which rows
// are on screen whenever that changes, and chooses a photo on Enter, a double click, or a click on the
// photo that was already selected (a first click only selects, as in a file manager).
class OverviewGrid : public QListView
{
    Q_OBJECT

public:
    explicit OverviewGrid(QWidget *parent = nullptr);

    // Tiles of edge x edge pixels, captions of up to `captionLines` lines beneath.
    void setTileSize(int edge, int captionLines);
    // The rows at least partly on screen now; first > last when none.
    std::pair<int, int> visibleRows() const;

signals:
    void visibleRowsChanged(int first, int last);
    void chosen(const QModelIndex &index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void reset() override;

private:
    void choose(const QModelIndex &index);
    void reportVisibleRows();

    // The row pressed was the selected one before the press.
    QPersistentModelIndex m_pressedOnSelected;
    // Coalesces a burst of scroll and resize steps into one report.
    QTimer m_visibleRowsTimer;
};

} // namespace quelvarium
