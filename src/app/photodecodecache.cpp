/*
 * Decodes wanted photos ahead on one pooled thread and hands each out once. decodeAhead() replaces
 * the wanted list, rebuilds the pending queue and starts work() when no worker runs; work() takes
 * one pending path at a time, marks it in flight and keeps the picture only while it is still
 * wanted; take() waits out a matching in-flight read. All lists are shared under m_mutex.
 */
#include "app/photodecodecache.h"

#include "views/picturefiles.h"

#include <QFile>

#include <algorithm>
#include <sys/stat.h>

namespace quelvarium {

// A negative capacity counts as 0, so nothing is ever wanted or decoded.
PhotoDecodeCache::PhotoDecodeCache(int capacity) : m_capacity(std::max(0, capacity))
{
    // One worker: a second would take the core the window paints on.
    m_worker.setMaxThreadCount(1);
    m_worker.setObjectName(QStringLiteral("PhotoDecodeAhead"));
}

PhotoDecodeCache::~PhotoDecodeCache()
{
    // Emptying the pending list first lets the worker stop after its current file; waiting keeps
    // work() from touching members after destruction.
    clear();
    m_worker.waitForDone();
}

PhotoDecodeCache::Stamp PhotoDecodeCache::stampOf(const QString &realPath)
{
    struct stat info
    {
    };
    if (realPath.isEmpty() || ::stat(QFile::encodeName(realPath).constData(), &info) != 0)
        return {};
    // Nanoseconds since the epoch: 2 s and 5 ns give 2000000005.
    auto ns = [](const timespec &t) { return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; };
    return {true, std::int64_t(info.st_size), ns(info.st_mtim), ns(info.st_ctim), std::uint64_t(info.st_ino)};
}

QImage PhotoDecodeCache::take(const QString &realPath)
{
    Entry entry;
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_inFlight.isEmpty() || m_inFlight != realPath; });
        // Not begun yet: the caller reads it now, and the worker need not read it again.
        m_pending.removeAll(realPath);
        const auto found = std::find_if(m_held.begin(), m_held.end(),
                                        [&](const Entry &held) { return held.path == realPath; });
        if (found == m_held.end())
            return {};
        entry = std::move(*found);
        m_held.erase(found);
    }
    // The entry has already left the cache, so a stale picture is dropped rather than kept; the
    // stat runs outside the lock.
    if (!entry.stamp.exists || stampOf(realPath) != entry.stamp)
        return {};
    return std::move(entry.image);
}

void PhotoDecodeCache::decodeAhead(const QStringList &realPaths)
{
    std::lock_guard lock(m_mutex);
    m_wanted.clear();
    // Example with capacity 3: [a, b, a, c, d] becomes [a, b, c].
    for (const QString &path : realPaths) {
        if (!path.isEmpty() && !m_wanted.contains(path) && m_wanted.size() < m_capacity)
            m_wanted.append(path);
    }
    std::erase_if(m_held, [this](const Entry &held) { return !m_wanted.contains(held.path); });
    m_pending.clear();
    for (const QString &path : std::as_const(m_wanted)) {
        const bool held =
            std::any_of(m_held.begin(), m_held.end(), [&](const Entry &entry) { return entry.path == path; });
        if (!held && path != m_inFlight)
            m_pending.append(path);
    }
    // A running worker picks up the rebuilt pending list on its next pass, so it is never started
    // twice.
    if (!m_working && !m_pending.isEmpty()) {
        m_working = true;
        m_worker.start([this] { work(); });
    }
}

void PhotoDecodeCache::work()
{
    for (;;) {
        QString path;
        {
            std::lock_guard lock(m_mutex);
            if (m_pending.isEmpty()) {
                m_working = false;
                m_changed.notify_all();
                return;
            }
            path = m_pending.takeFirst();
            m_inFlight = path;
        }
        // Stamped before the read: a file rewritten while it is read no longer matches afterwards.
        const Stamp stamp = stampOf(path);
        QImage image = stamp.exists ? readPicture(path) : QImage();
        {
            std::lock_guard lock(m_mutex);
            m_inFlight.clear();
            // decodeAhead() may have replaced the list during the read; a picture no longer wanted
            // is discarded.
            if (!image.isNull() && m_wanted.contains(path)) {
                m_held.push_back({path, stamp, std::move(image)});
                while (int(m_held.size()) > m_capacity)
                    m_held.pop_front();
            }
        }
        m_changed.notify_all();
    }
}

int PhotoDecodeCache::size() const
{
    std::lock_guard lock(m_mutex);
    return int(m_held.size());
}

void PhotoDecodeCache::waitForIdle()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_working; });
}

} // namespace quelvarium
