#include "overview/thumbnailloader.h"

#include <QSet>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace quelvarium {

ThumbnailLoader::ThumbnailLoader(ThumbnailStore store, ThumbnailFlavour flavour, QObject *parent)
    : QObject(parent), m_store(std::move(store)), m_flavour(flavour)
{
}

ThumbnailLoader::~ThumbnailLoader()
{
    // The pool outlives the loader: waiting here for a running decode is what made closing the overview
    // wait. A cancelled job that has not begun returns at once when a worker takes it.
    for (QFutureWatcher<ThumbnailResult> *watcher : std::as_const(m_running)) {
        watcher->disconnect(this);
        watcher->cancel();
    }
}

void ThumbnailLoader::want(const QList<ThumbnailRequest> &requests)
{
    m_queue.clear();
    QSet<int> queued;
    for (const ThumbnailRequest &request : requests) {
        if (m_running.contains(request.key) || queued.contains(request.key))
            continue;
        queued.insert(request.key);
        m_queue.push_back(request);
    }
    startMore();
}

void ThumbnailLoader::startMore()
{
    // Two jobs a worker: one to run and one waiting in the pool, so a worker never idles while the
    // owner's thread is busy painting the last arrival.
    QThreadPool *pool = QThreadPool::globalInstance();
    while (!m_queue.empty() && m_running.size() < 2 * pool->maxThreadCount()) {
        const ThumbnailRequest request = m_queue.front();
        m_queue.pop_front();
        auto *watcher = new QFutureWatcher<ThumbnailResult>(this);
        m_running.insert(request.key, watcher);
        connect(watcher, &QFutureWatcher<ThumbnailResult>::finished, this,
                [this, watcher, key = request.key] {
                    const ThumbnailResult result = watcher->result();
                    watcher->deleteLater();
                    m_running.remove(key);
                    startMore();
                    emit thumbnailReady(key, result.image, result.source);
                });
        // The job holds copies only: it never reaches back into the loader.
        watcher->setFuture(
            QtConcurrent::run(pool, [store = m_store, flavour = m_flavour, path = request.path] {
                return fetchThumbnail(store, path, flavour);
            }));
    }
}

} // namespace quelvarium
