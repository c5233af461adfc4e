#include "overview/thumbnailloader.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace quelvarium {

ThumbnailLoader::ThumbnailLoader(ThumbnailStore store, ThumbnailFlavour flavour, QObject *parent)
    : QObject(parent), m_store(std::move(store)), m_flavour(flavour)
{
}

ThumbnailLoader::~ThumbnailLoader()
{
    m_queue.clear();
    m_pool.waitForDone();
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
    while (!m_queue.empty() && m_running.size() < 2 * m_pool.maxThreadCount()) {
        const ThumbnailRequest request = m_queue.front();
        m_queue.pop_front();
        m_running.insert(request.key);
        auto *watcher = new QFutureWatcher<ThumbnailResult>(this);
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
            QtConcurrent::run(&m_pool, [store = m_store, flavour = m_flavour, path = request.path] {
                return fetchThumbnail(store, path, flavour);
            }));
    }
}

} // namespace quelvarium
