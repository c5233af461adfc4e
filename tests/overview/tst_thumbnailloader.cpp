#include "overview/thumbnailloader.h"
#include "overview/thumbnailstore.h"
#include "thumbnailfixture.h"

#include <QTest>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quelvarium;

// Closing the overview deletes its loader: that must not wait for a decode held up by a slow disc, nor
// for the jobs queued behind it.
class ThumbnailLoaderTest : public QObject
{
    Q_OBJECT

private slots:
    void deletedWhileDecoding();
};

void ThumbnailLoaderTest::deletedWhileDecoding()
{
    ThumbnailFixture fixture;
    const ThumbnailStore store(fixture.cacheBase(), QStringLiteral("quelvarium-test"));
    const int workers = QThreadPool::globalInstance()->maxThreadCount();
    QVERIFY(workers >= 1);

    // A job per worker held up where it reads the cache: each of their photos' cached thumbnails is a
    // named pipe, whose reader waits until a writer comes and goes, as a read from a disc that has
    // stopped answering waits. Behind them, jobs waiting in the pool and in the loader's own queue.
    QList<ThumbnailRequest> wanted;
    QStringList pipes;
    for (int key = 0; key < 3 * workers; ++key) {
        const QString photo =
            fixture.writePhoto(QStringLiteral("57%1.jpg").arg(key, 3, 10, QChar('0')), QSize(320, 200));
        wanted.append({key, photo});
        if (key < workers) {
            QVERIFY(QDir().mkpath(fixture.cacheBase() + QStringLiteral("/normal")));
            pipes << store.thumbnailPath(ThumbnailOriginal::of(photo).uri, ThumbnailFlavour::Normal);
            QCOMPARE(::mkfifo(QFile::encodeName(pipes.last()).constData(), 0600), 0);
        }
    }
    auto *loader = new ThumbnailLoader(store, ThumbnailFlavour::Normal);
    loader->want(wanted);

    // Until a job is reading each pipe: a writer that does not wait can open it only then.
    QList<int> writers(pipes.size(), -1);
    auto everyPipeRead = [&] {
        bool all = true;
        for (int i = 0; i < pipes.size(); ++i) {
            if (writers[i] < 0)
                writers[i] = ::open(QFile::encodeName(pipes.at(i)).constData(), O_WRONLY | O_NONBLOCK);
            all = all && writers[i] >= 0;
        }
        return all;
    };
    QTRY_VERIFY(everyPipeRead());
    // The pipes' readers go on when their writers close. Should deleting the loader wait for them, the
    // watchdog lets them go after a while, so that the test fails instead of hanging.
    std::atomic_bool released = false;
    auto release = [&] {
        if (released.exchange(true))
            return false;
        for (int fd : std::as_const(writers))
            ::close(fd);
        return true;
    };
    std::atomic_bool watchdogReleased = false;
    std::jthread watchdog([&](std::stop_token stop) {
        for (int i = 0; i < 200 && !stop.stop_requested(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!stop.stop_requested() && release())
            watchdogReleased = true;
    });

    delete loader;
    watchdog.request_stop();
    watchdog.join();
    QVERIFY2(!watchdogReleased, "deleting the loader waited for the jobs it had started");
    release();

    // The jobs held up finish on their own; those behind them were dropped, and made no thumbnail.
    QThreadPool::globalInstance()->waitForDone();
    for (int key = workers; key < wanted.size(); ++key) {
        const QString thumbnail =
            store.thumbnailPath(ThumbnailOriginal::of(wanted.at(key).path).uri, ThumbnailFlavour::Normal);
        QVERIFY2(!QFileInfo::exists(thumbnail), qPrintable(wanted.at(key).path));
    }
}

QTEST_GUILESS_MAIN(ThumbnailLoaderTest)
#include "tst_thumbnailloader.moc"
