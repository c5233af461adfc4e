#pragma once

#include "history/favourites.h"

#include <QDialog>
#include <QList>
#include <functional>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace quelvarium {

class ThumbnailLoader;
class ThumbnailStore;

// What the window asks of the content in force about a favourite.
struct FavouriteLookup
{
    // Whether the item is in this content tree.
    std::function<bool(const Favourite &)> inContent;
    // The photo file of a favourite photo, for its thumbnail; empty when there is none.
    std::function<QString(const Favourite &)> photoPath;
};

// "Favourites...": the person's favourites, newest first, grouped by the year or collection they belong
// to; photos with their thumbnail, documents with their caption and where they live. Enter or a double
// click opens one, Delete removes it (Undo brings it back during the session), the Note column takes the
// person's own words, which the filter field searches as well.
class FavouritesWindow : public QDialog
{
    Q_OBJECT

public:
    FavouritesWindow(QList<Favourite> favourites, FavouriteLookup lookup, const ThumbnailStore &thumbnails,
                     QWidget *parent = nullptr);
    ~FavouritesWindow() override;

    // The list changed elsewhere (a favourite added while the window is open).
    void setFavourites(const QList<Favourite> &favourites);
    const QList<Favourite> &favourites() const { return m_favourites; }

    QTreeWidget *list() const { return m_list; }
    QLineEdit *filterField() const { return m_filter; }
    QPushButton *undoButton() const { return m_undo; }
    // The row of favourite i of favourites(); nullptr when filtered out.
    QTreeWidgetItem *itemOf(int i) const;

    // The current row: opened, removed; a no-op on a group's row.
    void openCurrent();
    void removeCurrent();
    void undoRemove();
    void editNote();

signals:
    void openRequested(const quelvarium::Favourite &favourite);
    // Removed, restored or given a note: the list to keep.
    void changed(const QList<quelvarium::Favourite> &favourites);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void rebuild();
    void applyFilter();
    void noteEdited(QTreeWidgetItem *item, int column);
    int indexOf(const QTreeWidgetItem *item) const;

    QList<Favourite> m_favourites;
    FavouriteLookup m_lookup;
    // Removed this session, the last on top, with the place each had.
    QList<std::pair<int, Favourite>> m_removed;
    QLineEdit *m_filter;
    QTreeWidget *m_list;
    QPushButton *m_open;
    QPushButton *m_remove;
    QPushButton *m_undo;
    ThumbnailLoader *m_thumbnails;
    bool m_building = false;
};

} // namespace quelvarium
