/*
 * Checks the thumbnail cache against the freedesktop Thumbnail Managing Standard: how a photo's
 * path becomes a URI, a file name and a place in the store, what size a photo is decoded at, and
 * how fetchThumbnail makes, reads back, remakes or gives up on a thumbnail. Each test writes its
 * photos with ThumbnailFixture into a temporary folder and fetches through a ThumbnailStore rooted
 * at the fixture's cache base. It then checks the ThumbnailResult source and image, the files left
 * below the cache base, the Thumb:: text chunks in the written PNG, and owner-only permissions on
 * files and folders.
 */
#include "claimingjpeg.h"
#include "overview/thumbnailfetch.h"
#include "overview/thumbnailmaker.h"
#include "overview/thumbnailnaming.h"
#include "overview/thumbnailstore.h"
#include "thumbnailfixture.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImageReader>
#include <QTest>

using namespace quelvarium;

namespace {

// QFileInfo reports the User bits for whoever runs the test, so they are masked out; what remains
// are the owner, group and other bits, and group and other must be clear to match the constants
// below.
QFile::Permissions permissionsOf(const QString &path)
{
    return QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

// Files are read-write for their owner alone; folders also need the owner's execute bit to be
// entered.
const QFile::Permissions kOwnerFile = QFile::ReadOwner | QFile::WriteOwner;
const QFile::Permissions kOwnerFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Every file below a folder, relative to it.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    // Hidden files count too, so a leftover dot-file would show. Subdirectories are walked so
    // normal/, large/ and fail/<name>/ all appear. Sorting makes the comparison independent of the
    // iteration order.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

QImage readPng(const QString &path)
{
    // With the format named, a file that is not a PNG gives a null image instead of being decoded
    // as something else.
    QImageReader reader(path, "png");
    return reader.read();
}

} // namespace

class ThumbnailCacheTest : public QObject
{
    Q_OBJECT

private slots:
    void uriAndFileName_data();
    void uriAndFileName();
    void decodeSize_data();
    void decodeSize();
    void madeThumbnailCarriesItsChunks();
    void largeFlavour();
    void cachedThumbnailIsReadBack();
    void changedPhotoIsMadeAgain_data();
    void changedPhotoIsMadeAgain();
    void brokenPhotoGoesToFail_data();
    void brokenPhotoGoesToFail();
    void missingPhotoLeavesTheCacheAlone();
};

// In the "blanks" row a space becomes %20. In the "non-ASCII letters" row each letter is escaped
// by its UTF-8 bytes, so ë becomes %C3%AB.
void ThumbnailCacheTest::uriAndFileName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("uri");
    QTest::addColumn<QString>("fileName");
    // The example of the freedesktop Thumbnail Managing Standard itself.
    QTest::newRow("plain") << QStringLiteral("/home/jens/photos/me.png")
                           << QByteArray("file:///home/jens/photos/me.png")
                           << QStringLiteral("c6ee772d9e49320e97ec29a7eb5b1697.png");
    QTest::newRow("blanks") << QStringLiteral("/srv/Quelvane Photos/quelvanes/57003.jpg")
                            << QByteArray("file:///srv/Quelvane%20Photos/quelvanes/57003.jpg")
                            << QStringLiteral("6b783414814bfb283e6ee627494e81b0.png");
    QTest::newRow("non-ASCII letters") << QStringLiteral("/home/zo\u00eb/Fotos/K\u00e4fer 1957.jpg")
                                       << QByteArray("file:///home/zo%C3%AB/Fotos/K%C3%A4fer%201957.jpg")
                                       << QStringLiteral("e686fec576a4972251f0137c70f71206.png");
    // What a path keeps as it is, and what it does not (';', '#', '%').
    QTest::newRow("marks") << QStringLiteral("/tmp/a;b#c%d&e=f(g)!h'i@j+k,l$m~n.jpg")
                           << QByteArray("file:///tmp/a%3Bb%23c%25d&e=f(g)!h'i@j+k,l$m~n.jpg")
                           << QStringLiteral("f1423da2463b85707f704983b4248551.png");
}

// The same file name serves every place. Normal and large differ only by folder, and a failure
// entry sits under fail/ and the name given as the store's second argument.
void ThumbnailCacheTest::uriAndFileName()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, uri);
    QFETCH(QString, fileName);
    QCOMPARE(thumbnailUri(path), uri);
    QCOMPARE(thumbnailFileName(uri), fileName);
    // The store's base need not exist: these calls only compose paths.
    const ThumbnailStore store(QStringLiteral("/c/thumbnails"), QStringLiteral("quelvarium-1"));
    QCOMPARE(store.thumbnailPath(uri, ThumbnailFlavour::Normal),
             QStringLiteral("/c/thumbnails/normal/") + fileName);
    QCOMPARE(store.thumbnailPath(uri, ThumbnailFlavour::Large),
             QStringLiteral("/c/thumbnails/large/") + fileName);
    QCOMPARE(store.failurePath(uri), QStringLiteral("/c/thumbnails/fail/quelvarium-1/") + fileName);
}

// The decode size is the largest of an eighth, a quarter or the whole whose longer side still
// reaches the edge. For 1200 by 730, 1200 / 8 = 150 reaches 128, giving 150 by 91. For 960 by 584,
// 960 / 8 = 120 falls short, so a quarter gives 240 by 146. For 1001 by 501, a quarter gives 250
// by 125. For 200 by 120, 200 / 2 = 100 falls short, so the whole is kept.
void ThumbnailCacheTest::decodeSize_data()
{
    QTest::addColumn<QSize>("original");
    QTest::addColumn<int>("edge");
    QTest::addColumn<QSize>("decoded");
    QTest::newRow("an eighth covers 128") << QSize(1200, 730) << 128 << QSize(150, 91);
    QTest::newRow("an eighth is short: a quarter") << QSize(960, 584) << 128 << QSize(240, 146);
    QTest::newRow("rounded down, not up") << QSize(1001, 501) << 128 << QSize(250, 125);
    QTest::newRow("portrait") << QSize(584, 960) << 128 << QSize(146, 240);
    QTest::newRow("large cache") << QSize(2048, 1536) << 256 << QSize(256, 192);
    QTest::newRow("small photo whole") << QSize(200, 120) << 128 << QSize(200, 120);
    QTest::newRow("exactly the edge") << QSize(128, 80) << 128 << QSize(128, 80);
}

void ThumbnailCacheTest::decodeSize()
{
    QFETCH(QSize, original);
    QFETCH(int, edge);
    QFETCH(QSize, decoded);
    QCOMPARE(thumbnailDecodeSize(original, edge), decoded);
}

void ThumbnailCacheTest::madeThumbnailCarriesItsChunks()
{
    ThumbnailFixture fixture;
    // The non-ASCII name carries escaping through into Thumb::URI.
    const QString photo = fixture.writePhoto(QStringLiteral("K\u00e4fer 57003.jpg"), QSize(1200, 730));
    const ThumbnailStore store(fixture.cacheBase(), QStringLiteral("quelvarium-test"));

    const ThumbnailResult result = fetchThumbnail(store, photo, ThumbnailFlavour::Normal);
    QCOMPARE(result.source, ThumbnailSource::Made);
    // The longer side is brought to the normal edge of 128 and the shorter in proportion: 730 ×
    // 128 / 1200 = 77.9, taken as 77.
    QCOMPARE(result.image.size(), QSize(128, 77));

    const QByteArray uri = thumbnailUri(photo);
    const QString path = store.thumbnailPath(uri, ThumbnailFlavour::Normal);
    // Only the thumbnail is left: no temporary file, no failure entry.
    QCOMPARE(filesBelow(fixture.cacheBase()),
             QStringList{QStringLiteral("normal/") + thumbnailFileName(uri)});
    const QImage written = readPng(path);
    QCOMPARE(written.size(), QSize(128, 77));
    // The PNG is written with an alpha channel although the JPEG has none.
    QVERIFY(written.hasAlphaChannel());
    QCOMPARE(written.text(QStringLiteral("Thumb::URI")), QString::fromLatin1(uri));
    // The MTime is writePhoto's default, and Size is the photo's byte count. Width and Height are
    // the original photo's, not the thumbnail's.
    QCOMPARE(written.text(QStringLiteral("Thumb::MTime")), QStringLiteral("1000000000"));
    QCOMPARE(written.text(QStringLiteral("Thumb::Size")), QString::number(QFileInfo(photo).size()));
    QCOMPARE(written.text(QStringLiteral("Thumb::Image::Width")), QStringLiteral("1200"));
    QCOMPARE(written.text(QStringLiteral("Thumb::Image::Height")), QStringLiteral("730"));

    QCOMPARE(permissionsOf(path), kOwnerFile);
    QCOMPARE(permissionsOf(fixture.cacheBase()), kOwnerFolder);
    QCOMPARE(permissionsOf(fixture.cacheBase() + QStringLiteral("/normal")), kOwnerFolder);
}

void ThumbnailCacheTest::largeFlavour()
{
    ThumbnailFixture fixture;
    const QString photo = fixture.writePhoto(QStringLiteral("57003.jpg"), QSize(600, 900));
    const ThumbnailStore store(fixture.cacheBase(), QStringLiteral("quelvarium-test"));
    const ThumbnailResult result = fetchThumbnail(store, photo, ThumbnailFlavour::Large);
    QCOMPARE(result.source, ThumbnailSource::Made);
    // With the large edge of 256 on the longer side, 600 × 256 / 900 = 170.7, taken as 170.
    QCOMPARE(result.image.size(), QSize(170, 256));
    QVERIFY(QFileInfo::exists(store.thumbnailPath(thumbnailUri(photo), ThumbnailFlavour::Large)));
    // Only the folder of the flavour asked for is created.
    QVERIFY(!QFileInfo::exists(fixture.cacheBase() + QStringLiteral("/normal")));
}

void ThumbnailCacheTest::cachedThumbnailIsReadBack()
{
    ThumbnailFixture fixture;
    const QString photo = fixture.writePhoto(QStringLiteral("57003.jpg"), QSize(960, 584));
    const ThumbnailStore store(fixture.cacheBase(), QStringLiteral("quelvarium-test"));
    QCOMPARE(fetchThumbnail(store, photo, ThumbnailFlavour::Normal).source, ThumbnailSource::Made);

    // A thumbnail another program wrote for the same file is as good as our own.
    const QString path = store.thumbnailPath(thumbnailUri(photo), ThumbnailFlavour::Normal);
    // The stored image carries only URI and MTime, with no Thumb::Size, and is 128 by 78 instead
    // of the 128 by 77 this program would make. The green pixel shows that the file was read as it
    // stands and not made again.
    QImage foreign(128, 78, QImage::Format_ARGB32);
    foreign.fill(Qt::green);
    foreign.setText(QStringLiteral("Thumb::URI"), QString::fromLatin1(thumbnailUri(photo)));
    foreign.setText(QStringLiteral("Thumb::MTime"), QStringLiteral("1000000000"));
    QVERIFY(foreign.save(path, "PNG"));

    const ThumbnailResult again = fetchThumbnail(store, photo, ThumbnailFlavour::Normal);
    QCOMPARE(again.source, ThumbnailSource::Cache);
    QCOMPARE(again.image.pixelColor(10, 10), QColor(Qt::green));
}

void ThumbnailCacheTest::changedPhotoIsMadeAgain_data()
{
    QTest::addColumn<QString>("change");
    // Equal, not only not newer: a file moved over the photo may be older than its thumbnail.
    QTest::newRow("photo older") << QStringLiteral("older");
    QTest::newRow("photo newer") << QStringLiteral("newer");
    QTest::newRow("same time, other size") << QStringLiteral("size");
    QTest::newRow("thumbnail without MTime") << QStringLiteral("no mtime");
    QTest::newRow("thumbnail of another URI") << QStringLiteral("other uri");
}

// Each change leaves a stored thumbnail that no longer fits the photo. The fetch must make it
// again, and the new chunks must describe the photo as it is now. The final fetch then proves that
// the fresh entry is accepted.
void ThumbnailCacheTest::changedPhotoIsMadeAgain()
{
    QFETCH(QString, change);
    ThumbnailFixture fixture;
    const QString name = QStringLiteral("57003.jpg");
    QString photo = fixture.writePhoto(name, QSize(960, 584), QColor(40, 60, 90));
    const ThumbnailStore store(fixture.cacheBase(), QStringLiteral("quelvarium-test"));
    QCOMPARE(fetchThumbnail(store, photo, ThumbnailFlavour::Normal).source, ThumbnailSource::Made);
    const QString path = store.thumbnailPath(thumbnailUri(photo), ThumbnailFlavour::Normal);

    // For the size and rewritten-thumbnail cases the photo keeps 1000000000, which is then the
    // MTime the remade thumbnail must carry.
    qint64 mtime = 1000000000;
    if (change == QLatin1String("older") || change == QLatin1String("newer")) {
        mtime += change == QLatin1String("older") ? -100 : 100;
        fixture.writePhoto(name, QSize(960, 584), QColor(200, 30, 40), mtime);
    } else if (change == QLatin1String("size")) {
        // Same time and pixels, but quality 40 changes the byte count, so only Thumb::Size
        // disagrees.
        fixture.writePhoto(name, QSize(960, 584), QColor(200, 30, 40), mtime, 40);
    } else {
        QImage stale = readPng(path);
        // A new image carries no chunks from the old one. So "no mtime" keeps only the URI, while
        // "other uri" sets the matching MTime, leaving the URI as the only mismatch.
        QImage rewritten(stale.size(), stale.format());
        rewritten.fill(Qt::black);
        const bool otherUri = change == QLatin1String("other uri");
        rewritten.setText(QStringLiteral("Thumb::URI"), otherUri
                                                            ? QStringLiteral("file:///elsewhere/57003.jpg")
                                                            : stale.text(QStringLiteral("Thumb::URI")));
        if (otherUri)
            rewritten.setText(QStringLiteral("Thumb::MTime"), QStringLiteral("1000000000"));
        QVERIFY(rewritten.save(path, "PNG"));
    }

    const ThumbnailResult again = fetchThumbnail(store, photo, ThumbnailFlavour::Normal);
    QCOMPARE(again.source, ThumbnailSource::Made);
    const QImage written = readPng(path);
    QCOMPARE(written.text(QStringLiteral("Thumb::MTime")), QString::number(mtime));
    QCOMPARE(written.text(QStringLiteral("Thumb::Size")), QString::number(QFileInfo(photo).size()));
    QCOMPARE(written.text(QStringLiteral("Thumb::URI")), QString::fromLatin1(thumbnailUri(photo)));
    // And now it is good again.
    QCOMPARE(fetchThumbnail(store, photo, ThumbnailFlavour::Normal).source, ThumbnailSource::Cache);
}

void ThumbnailCacheTest::brokenPhotoGoesToFail_data()
{
    QTest::addColumn<QByteArray>("file");
    QImage whole(640, 400, QImage::Format_RGB32);
    whole.fill(QColor(40, 60, 90));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    whole.save(&buffer, "JPEG");
    // Half of a good JPEG; the fixture's cut-off photo is made the same way.
    QTest::newRow("cut off") << jpeg.left(jpeg.size() / 2);
    QTest::newRow("not a picture") << QByteArray("not a photo at all\n");
    // An empty file still exists, so it counts as broken and is kept apart from the missing photo
    // below.
    QTest::newRow("empty") << QByteArray("");
    // Decoded at 1/8 all the same, libjpeg would hold the whole picture's coefficients: 2.7 GB here...
    QTest::newRow("progressive, claims 30,000 x 30,000")
        << jpegClaiming(QSize(30000, 30000), JpegScans::Progressive);
    // ...and here 150 MB, for a picture whose 100 MB of pixels pass the limit.
    QTest::newRow("progressive 4:4:4, claims 5000 x 5000")
        << jpegClaiming(QSize(5000, 5000), JpegScans::Progressive, true);
}

void ThumbnailCacheTest::brokenPhotoGoesToFail()
{
    QFETCH(QByteArray, file);
    ThumbnailFixture fixture;
    const QString name = QStringLiteral("57004.jpg");
    const QString photo = fixture.writeBytes(name, file);
    const ThumbnailStore store(fixture.cacheBase(), QStringLiteral("quelvarium-test"));
    // A broken photo gives Failed with a null image. The failure entry written for it is the only
    // file in the cache.
    const ThumbnailResult result = fetchThumbnail(store, photo, ThumbnailFlavour::Normal);
    QCOMPARE(result.source, ThumbnailSource::Failed);
    QVERIFY(result.image.isNull());

    const QByteArray uri = thumbnailUri(photo);
    const QString failure = store.failurePath(uri);
    QCOMPARE(filesBelow(fixture.cacheBase()),
             QStringList{QStringLiteral("fail/quelvarium-test/") + thumbnailFileName(uri)});
    const QImage entry = readPng(failure);
    // The entry is a PNG recording the photo's URI and MTime, which is how a later fetch tells
    // whether the photo has changed since.
    QCOMPARE(entry.text(QStringLiteral("Thumb::URI")), QString::fromLatin1(uri));
    QCOMPARE(entry.text(QStringLiteral("Thumb::MTime")), QStringLiteral("1000000000"));
    QCOMPARE(permissionsOf(failure), kOwnerFile);
    QCOMPARE(permissionsOf(fixture.cacheBase() + QStringLiteral("/fail")), kOwnerFolder);
    QCOMPARE(permissionsOf(fixture.cacheBase() + QStringLiteral("/fail/quelvarium-test")), kOwnerFolder);

    // The entry stands while the photo is as it was...
    QVERIFY(store.hasFailure(ThumbnailOriginal::of(photo)));
    QCOMPARE(fetchThumbnail(store, photo, ThumbnailFlavour::Normal).source, ThumbnailSource::Failed);
    // ...and a mended photo gets its thumbnail.
    fixture.writePhoto(name, QSize(640, 400), QColor(40, 60, 90), 1000000500);
    QCOMPARE(fetchThumbnail(store, photo, ThumbnailFlavour::Normal).source, ThumbnailSource::Made);
}

// A photo that does not exist is Unreadable, not Failed: no failure entry is written, and not even
// the cache base folder is created.
void ThumbnailCacheTest::missingPhotoLeavesTheCacheAlone()
{
    ThumbnailFixture fixture;
    const ThumbnailStore store(fixture.cacheBase(), QStringLiteral("quelvarium-test"));
    const ThumbnailResult result =
        fetchThumbnail(store, fixture.photoFolder() + QStringLiteral("/59001.jpg"), ThumbnailFlavour::Normal);
    QCOMPARE(result.source, ThumbnailSource::Unreadable);
    QVERIFY(!QFileInfo::exists(fixture.cacheBase()));
}

// Runs without a GUI application, so thumbnails must be made with no window system present.
QTEST_GUILESS_MAIN(ThumbnailCacheTest)
#include "tst_thumbnailcache.moc"
