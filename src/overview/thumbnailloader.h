#pragma once

#include "overview/thumbnailfetch.h"
#include "overview/thumbnailstore.h"

#include <QFutureWatcher>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <deque>

namespace quelvarium {

// One photo whose thumbnail is wanted, by a key of the asker's choosing (the overview's row).
struct ThumbnailRequest
{
    int key = 0;
    QString path;
};

// Makes thumbnails in Qt's shared pool of worker threads, most wanted first, and hands each over in the
// thread that owns the loader as it arrives. Only a few jobs are handed to the workers at a time, so a new
// list of wanted photos (the grid scrolled) takes effect at once instead of after the old queue.
class ThumbnailLoader : public QObject
{
    Q_OBJECT

public:
    ThumbnailLoader(ThumbnailStore store, ThumbnailFlavour flavour, QObject *parent = nullptr);
    // Returns at once, whatever is queued or running: jobs not yet begun are dropped, and those running
    // finish in the background (a photo on a slow disc may take long), their results let go. A job
    // holds copies of what it needs and never reaches back into the loader.
    ~ThumbnailLoader() override;

    ThumbnailFlavour flavour() const { return m_flavour; }
    // The photos wanted now, most wanted first, replacing what was wanted before. A photo whose job is
    // running is not started again; its result still arrives.
    void want(const QList<ThumbnailRequest> &requests);
    // Jobs running or waiting.
    bool busy() const { return !m_queue.empty() || !m_running.isEmpty(); }

signals:
    void thumbnailReady(int key, const QImage &image, quelvarium::ThumbnailSource source);

private:
    void startMore();

    const ThumbnailStore m_store;
    const ThumbnailFlavour m_flavour;
    std::deque<ThumbnailRequest> m_queue;
    // The jobs handed to the pool, by key; children of the loader.
    QHash<int, QFutureWatcher<ThumbnailResult> *> m_running;
};

} // namespace quelvarium
