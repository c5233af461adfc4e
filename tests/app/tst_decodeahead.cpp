#include "app/appcontext.h"
#include "app/mainphotosource.h"
#include "app/photodecodecache.h"
#include "app/ui/appshell.h"
#include "app/ui/mainwindow.h"
#include "catalog/yearbrowser.h"
#include "fakeplatform.h"
#include "platform/controls/panel3d.h"
#include "shellrun.h"
#include "views/picturefiles.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <sys/stat.h>
#include <sys/time.h>

using namespace quelvarium;

namespace {

struct Run : ShellRun
{
    // Started and painted once: the neighbours are decoded ahead only after the first paint.
    bool startOnScreen()
    {
        if (!start() || !QTest::qWaitForWindowExposed(&form()))
            return false;
        QCoreApplication::processEvents();
        return true;
    }
    PhotoDecodeCache &cache() { return shell->photoSource().decodeCache(); }
    QString photo(const QString &name) const { return content.root() + QStringLiteral("/quelvanes/") + name; }
};

// The first half of a good JPEG: a picture reader would show it greyed out from the cut on.
void cutOff(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(file.size() / 2));
}

// Moves the file's time of last change by a second, its contents and size left as they are.
void touchTime(const QString &path)
{
    struct stat info
    {
    };
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    const timeval times[2]{{info.st_atim.tv_sec, 0}, {info.st_mtim.tv_sec + 1, 0}};
    QCOMPARE(::utimes(QFile::encodeName(path).constData(), times), 0);
}

} // namespace

class TestDecodeAhead : public QObject
{
    Q_OBJECT

private slots:
    void neverHoldsMoreThanItsBound();
    void changedFileIsReadAgain_data();
    void changedFileIsReadAgain();
    void failedDecodeIsNotHeld();
    void stepShowsTheChangedPhoto();
    void brokenPhotoIsReportedAtItsStep();
    void firstPhotoIsDecodedWhileTheWindowIsBuilt();
};

void TestDecodeAhead::neverHoldsMoreThanItsBound()
{
    ContentFixture content({"53001.jpg", "53002.jpg", "53003.jpg", "53004.jpg", "53005.jpg"});
    QStringList paths;
    for (int i = 1; i <= 5; ++i)
        paths << content.root() + QStringLiteral("/quelvanes/5300%1.jpg").arg(i);
    PhotoDecodeCache cache(3);
    // Sets that overlap and sets that do not, some longer than the bound, asked faster than decoded.
    const QList<QStringList> asks{paths, paths.mid(1, 2), paths.mid(2), {paths[0], paths[4]}, paths};
    for (int round = 0; round < 3; ++round) {
        for (const QStringList &ask : asks) {
            cache.decodeAhead(ask);
            QVERIFY(cache.size() <= 3);
            if (round > 0) {
                cache.waitForIdle();
                QCOMPARE(cache.size(), std::min<int>(3, int(ask.size())));
            }
        }
    }
    // What was asked for last is handed out, each picture once; the rest was dropped.
    cache.waitForIdle();
    QCOMPARE(cache.take(paths[0]).size(), QSize(640, 400));
    QVERIFY(cache.take(paths[0]).isNull());
    QVERIFY(cache.take(paths[4]).isNull());
    cache.clear();
    QCOMPARE(cache.size(), 0);
}

void TestDecodeAhead::changedFileIsReadAgain_data()
{
    QTest::addColumn<int>("change"); // 0 none, 1 rewritten in another size, 2 time only, 3 deleted
    QTest::newRow("unchanged is handed out") << 0;
    QTest::newRow("rewritten") << 1;
    QTest::newRow("only its time moved") << 2;
    QTest::newRow("deleted") << 3;
}

void TestDecodeAhead::changedFileIsReadAgain()
{
    QFETCH(int, change);
    ContentFixture content({"53001.jpg"});
    const QString path = content.root() + QStringLiteral("/quelvanes/53001.jpg");
    PhotoDecodeCache cache;
    cache.decodeAhead({path});
    cache.waitForIdle();
    QCOMPARE(cache.size(), 1);
    if (change == 1)
        content.writePhoto(QStringLiteral("53001.jpg"), QSize(320, 200));
    else if (change == 2)
        touchTime(path);
    else if (change == 3)
        QVERIFY(QFile::remove(path));
    const QImage taken = cache.take(path);
    QCOMPARE(taken.isNull(), change != 0);
    if (change == 0)
        QCOMPARE(taken, readPicture(path));
    QCOMPARE(cache.size(), 0);
}

void TestDecodeAhead::failedDecodeIsNotHeld()
{
    ContentFixture content({"53001.jpg", "53002.jpg"});
    const QString broken = content.root() + QStringLiteral("/quelvanes/53001.jpg");
    const QString good = content.root() + QStringLiteral("/quelvanes/53002.jpg");
    cutOff(broken);
    PhotoDecodeCache cache;
    cache.decodeAhead({broken, good, content.root() + QStringLiteral("/quelvanes/missing.jpg")});
    cache.waitForIdle();
    QCOMPARE(cache.size(), 1);
    QVERIFY(cache.take(broken).isNull());
    QVERIFY(!cache.take(good).isNull());
}

// Through the window: the photo after the first is decoded ahead, then rewritten; the step shows the new one.
void TestDecodeAhead::stepShowsTheChangedPhoto()
{
    Run run;
    QVERIFY(run.startOnScreen());
    MainWindow &form = run.form();
    QCOMPARE(form.counterPanel()->caption(), QStringLiteral("1 of 03"));
    run.cache().waitForIdle();
    QVERIFY(run.cache().size() > 0);
    run.content.writePhoto(QStringLiteral("53002.jpg"), QSize(320, 200));
    form.stepButton(0)->click();
    QCOMPARE(form.counterPanel()->caption(), QStringLiteral("2 of 03"));
    QCOMPARE(form.photo()->pixmap().size(), QSize(320, 200));
    QCOMPARE(form.photo()->geometry(), QRect(8 + (1200 - 320) / 2, 26 + (730 - 200) / 2, 320, 200));
    // Unchanged, the next one comes from the cache as it is on disk.
    run.cache().waitForIdle();
    form.stepButton(0)->click();
    QCOMPARE(form.counterPanel()->caption(), QStringLiteral("3 of 03"));
    QCOMPARE(form.photo()->pixmap().toImage(),
             QPixmap::fromImage(readPicture(run.photo("53003.jpg"))).toImage());
    QCOMPARE(run.platform.messages.count(), 0);
}

// A photo that cannot be decoded says so when the person steps to it, as it would without the cache:
// not while it is read ahead, and again at every step that reaches it.
void TestDecodeAhead::brokenPhotoIsReportedAtItsStep()
{
    Run run;
    cutOff(run.photo("53002.jpg"));
    QVERIFY(run.startOnScreen());
    MainWindow &form = run.form();
    run.cache().waitForIdle();
    QTest::qWait(20);
    QCOMPARE(run.platform.messages.count(), 0);

    run.platform.messages.answer({MessageAnswer::Ok, MessageAnswer::Ok});
    form.stepButton(0)->click();
    QCOMPARE(run.platform.messages.count(), 1);
    QVERIFY(run.platform.messages.last().text.contains(QStringLiteral("ER012")));
    QCOMPARE(form.counterPanel()->caption(), QStringLiteral("1 of 03")); // the previous photo stays

    form.stepButton(0)->click();
    QCOMPARE(form.counterPanel()->caption(), QStringLiteral("3 of 03"));
    run.cache().waitForIdle();
    form.stepButton(1)->click();
    QCOMPARE(run.platform.messages.count(), 2);
    QVERIFY(run.platform.messages.last().text.contains(QStringLiteral("ER011")));
}

// The photo the window opens on is decoded on the second core while the window is built, and read from
// that decode; the start names the same photo the first year shows. Its neighbours follow the first paint.
void TestDecodeAhead::firstPhotoIsDecodedWhileTheWindowIsBuilt()
{
    Run run;
    const QString first = run.photo("53001.jpg");
    {
        MainPhotoSource photos(run.context.files);
        photos.readFirstPhoto(first);
        photos.decodeCache().waitForIdle();
        QCOMPARE(photos.decodeCache().size(), 1);
        QVERIFY(!photos.read(first).isNull());
        QCOMPARE(photos.decodeCache().size(), 0); // taken from the decode, not read again
    }
    QVERIFY(run.start());
    QCOMPARE(firstPhotoOfYear(run.context.catalog, run.context.manifest, 1),
             run.context.catalog.browser.CurrentPhotoPath);
    QVERIFY(!run.context.catalog.browser.CurrentPhotoPath.isEmpty());
    // The neighbours wait for the first paint: before it, the worker leaves the second core to it.
    run.cache().waitForIdle();
    QCOMPARE(run.cache().size(), 0);
    QVERIFY(QTest::qWaitForWindowExposed(&run.form()));
    QTRY_VERIFY(run.cache().size() > 0);
}

QTEST_MAIN(TestDecodeAhead)
#include "tst_decodeahead.moc"
