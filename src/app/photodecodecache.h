#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>

namespace quelvarium {

// The photos the browser is likely to show next, decoded ahead in a worker thread while the person looks
// at the current one. At most `capacity` decoded pictures are held; one more may be in the worker's hands.
//
// What the person sees does not change: a picture is handed out only while its file is as it was when
// the worker began to read it (same size, same times of change), and a file the worker could not decode
// is simply not held, so the caller reads it again and reports the failure itself, at the step.
class PhotoDecodeCache
{
public:
    explicit PhotoDecodeCache(int capacity = 3);
    ~PhotoDecodeCache();
    PhotoDecodeCache(const PhotoDecodeCache &) = delete;
    PhotoDecodeCache &operator=(const PhotoDecodeCache &) = delete;

    // The picture of realPath, decoded ahead and unchanged on disk since; it leaves the cache. A picture
    // the worker is reading at this moment is waited for, being nearer than a fresh read. Null when there
    // is none: the caller reads the file itself, and the worker no longer does.
    QImage take(const QString &realPath);

    // Decodes these files (real paths) ahead, in this order, up to the capacity; what the cache holds or
    // waits for that is not among them is dropped.
    void decodeAhead(const QStringList &realPaths);
    // Drops everything held and waiting; a decode in progress is thrown away when it ends.
    void clear() { decodeAhead({}); }

    int capacity() const { return m_capacity; }
    // Decoded pictures held now.
    int size() const;
    // Blocks until the worker has nothing left to do.
    void waitForIdle();

private:
    // What identifies one state of a file: a rewrite changes its size or its times of change.
    struct Stamp
    {
        bool exists = false;
        std::int64_t size = 0;
        std::int64_t modified = 0; // ns
        std::int64_t changed = 0;  // ns, status change: a rewrite that restores the time still moves it
        std::uint64_t inode = 0;
        bool operator==(const Stamp &) const = default;
    };
    struct Entry
    {
        QString path;
        Stamp stamp;
        QImage image;
    };

    static Stamp stampOf(const QString &realPath);
    void work();

    const int m_capacity;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Entry> m_held; // oldest first
    QStringList m_wanted;
    QStringList m_pending;
    QString m_inFlight;
    bool m_working = false;
    QThreadPool m_worker;
};

} // namespace quelvarium
