#pragma once

#include "search/searchhit.h"

#include <QHash>
#include <QTimer>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace quelvarium {

class SearchService;
class ThumbnailLoader;

// "Search the Quelvarium": a query field, the index's progress while it is built, and the results as the
// person types, best first, with how many matches there are of each kind, generation and decade beside
// them; a click on one narrows the results to it, and the chosen ones show as chips that take it back.
// Down moves into the list, Enter opens, Escape closes.
class SearchWindow : public QWidget
{
    Q_OBJECT

public:
    explicit SearchWindow(SearchService &service, QWidget *parent = nullptr);

    // Shows the window with the query field focused and its text selected.
    void open();
    // Runs the query now rather than after the typing pause.
    void searchNow();

    QLineEdit *queryField() const { return m_query; }
    QListWidget *resultList() const { return m_list; }
    QLabel *messageLine() const { return m_message; }
    // What keeps the index from being whole or current, when something does.
    QLabel *indexStatusLine() const { return m_status; }
    QProgressBar *progressBar() const { return m_progress; }
    const QList<SearchHit> &hits() const { return m_hits; }
    // The counts of the current query's matches; a click on a value narrows the results to it.
    QTreeWidget *facetTree() const { return m_facets; }
    // The filters chosen in facetTree(), and what takes one back.
    const QList<SearchFilter> &chosenFilters() const { return m_filters; }
    void chooseFilter(const SearchFilter &filter);
    void removeFilter(const SearchFilter &filter);
    QWidget *chipBar() const { return m_chipBar; }

signals:
    // A result was chosen; the window has closed.
    void openRequested(const quelvarium::SearchHit &hit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showProgress();
    void showIndexStatus();
    void openRow(int row);
    // Gives a few more results their snippets; runs when the window is idle until all have one.
    void fillSnippets();
    void showFacets(const SearchResults &results);
    void showChips();
    void showMessage(const QString &query, const SearchResults &results);
    // Asks for the thumbnails of the photo-details results.
    void wantThumbnails();

    SearchService &m_service;
    QLineEdit *m_query;
    QProgressBar *m_progress;
    QLabel *m_message;
    QLabel *m_status;
    QListWidget *m_list;
    QTreeWidget *m_facets;
    QWidget *m_chipBar;
    QHBoxLayout *m_chips;
    // Photo-details results show their photo's thumbnail, from the desktop's cache as the overview's.
    ThumbnailLoader *m_thumbnails;
    // The results' rows by the key their thumbnail was asked for under; a new search asks anew.
    QHash<int, int> m_thumbnailRows;
    int m_nextThumbnailKey = 0;
    QTimer m_typing;
    QTimer m_filling;
    QList<SearchHit> m_hits;
    QList<SearchFilter> m_filters;
    // The query the hits are for: a better spelling of the typed one, or the typed one.
    QString m_shownQuery;
    // The typed query searched as it is, the better spelling turned down.
    QString m_asTyped;
};

} // namespace quelvarium
