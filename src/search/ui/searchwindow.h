#pragma once

#include "search/searchhit.h"

#include <QTimer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;

namespace quelvarium {

class SearchService;

// "Search the Quelvarium": a query field, the index's progress while it is built, and the results as the
// person types, best first. Down moves into the list, Enter opens, Escape closes.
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

    SearchService &m_service;
    QLineEdit *m_query;
    QProgressBar *m_progress;
    QLabel *m_message;
    QLabel *m_status;
    QListWidget *m_list;
    QTimer m_typing;
    QTimer m_filling;
    QList<SearchHit> m_hits;
};

} // namespace quelvarium
