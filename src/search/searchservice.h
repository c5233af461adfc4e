#pragma once

#include "search/searchcorpus.h"
#include "search/searchhit.h"
#include "search/searchindex.h"

#include <QObject>
#include <QThread>
#include <atomic>
#include <memory>

namespace quelvarium {

class Searcher;

// The index of the content tree the program shows: brought up to date in a worker thread from the start,
// never holding up the main window, and searched from the main thread meanwhile.
class SearchService : public QObject
{
    Q_OBJECT

public:
    // content: the tree's manifest and photos as the program read them at start.
    SearchService(SearchContent content, const QString &cacheFolder, QObject *parent = nullptr);
    ~SearchService() override;

    // Starts the update in the worker thread; once only.
    void start();
    // Starts it after delayMs, counting as updating from now on: at start-up the first screen comes first.
    void startAfter(int delayMs);
    bool isUpdating() const { return m_updating; }
    int done() const { return m_done; }
    int total() const { return m_total; }
    const SearchIndexUpdate &lastUpdate() const { return m_last; }

    SearchResults search(const QString &query);
    SearchResults search(const SearchRequest &request);
    QString snippet(const QString &text) const;
    QString text(const QString &key) const;
    // The full path of a photo of the tree by its file name (a photo-details result names its photo so);
    // empty when the catalogue has none of that name.
    QString photoPath(const QString &fileName) const;
    const SearchIndex &index() const { return m_index; }

signals:
    void progressChanged(int done, int total);
    void updated();

private:
    void finish(const SearchIndexUpdate &result);

    SearchContent m_content;
    SearchIndex m_index;
    std::unique_ptr<Searcher> m_searcher;
    QThread *m_thread = nullptr;
    std::atomic_bool m_cancel{false};
    bool m_updating = false;
    int m_done = 0;
    int m_total = 0;
    SearchIndexUpdate m_last;
};

} // namespace quelvarium
