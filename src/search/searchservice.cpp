#include "search/searchservice.h"

#include "catalog/photocatalog.h"
#include "platform/contentfiles.h"
#include "search/searcher.h"

#include <QDir>
#include <QTimer>

namespace quelvarium {

SearchService::SearchService(SearchContent content, const QString &cacheFolder, QObject *parent)
    : QObject(parent), m_content(std::move(content)), m_index(m_content.root, cacheFolder),
      m_searcher(std::make_unique<Searcher>(m_index))
{
    if (m_index.folder().isEmpty())
        m_last.error = QStringLiteral("There is no cache folder to keep the index in.");
}

SearchService::~SearchService()
{
    if (m_thread) {
        // A build cut short leaves the old index; the next start finishes the work. Every step of the
        // worker looks at the flag within moments, so quitting does not wait for the index.
        m_cancel = true;
        m_thread->wait();
        delete m_thread;
    }
}

void SearchService::startAfter(int delayMs)
{
    if (m_thread || m_index.folder().isEmpty())
        return;
    m_updating = true;
    QTimer::singleShot(delayMs, this, &SearchService::start);
}

void SearchService::start()
{
    // Without a cache folder there is nothing to update, and nothing is written anywhere.
    if (m_thread || m_index.folder().isEmpty())
        return;
    m_updating = true;
    m_thread = QThread::create([this] {
        ContentFiles files;
        const QList<SearchEntry> entries = searchCorpus(m_content, files, &m_cancel);
        const SearchIndexUpdate result = m_index.update(
            entries,
            [this](int done, int total) {
                QMetaObject::invokeMethod(
                    this,
                    [this, done, total] {
                        m_done = done;
                        m_total = total;
                        emit progressChanged(done, total);
                    },
                    Qt::QueuedConnection);
            },
            &m_cancel);
        QMetaObject::invokeMethod(
            this, [this, result] { finish(result); }, Qt::QueuedConnection);
    });
    m_thread->setObjectName(QStringLiteral("search index"));
    m_thread->start(QThread::LowPriority);
}

void SearchService::finish(const SearchIndexUpdate &result)
{
    m_updating = false;
    m_last = result;
    m_searcher->reopen();
    emit updated();
}

SearchResults SearchService::search(const QString &query)
{
    return m_searcher->search(query);
}

SearchResults SearchService::search(const SearchRequest &request)
{
    return m_searcher->search(request);
}

QString SearchService::photoPath(const QString &fileName) const
{
    for (const QString &photo : m_content.photos) {
        if (photoFileName(photo).compare(fileName, Qt::CaseInsensitive) != 0)
            continue;
        // The catalogue keeps the names upper-cased: the file is found on disk as the program finds it.
        ContentFiles files;
        return files.resolve(m_content.root, QDir(m_content.root).relativeFilePath(photo));
    }
    return {};
}

QString SearchService::text(const QString &key) const
{
    return m_searcher->text(key);
}

QString SearchService::snippet(const QString &text) const
{
    return m_searcher->snippet(text);
}

} // namespace quelvarium
