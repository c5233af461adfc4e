/*
 * Checks the picture-file helpers against a small fixture manifest. It covers which file each
 * panel shows for a year title or a collection title, the error code for each panel, and where a
 * picture lands for a given button geometry in the full and reduced layouts. It also checks that
 * readPicture and pictureProblem give no picture for cut, oversized or concurrently rewritten JPEG
 * files. Each slot builds its own manifest, geometry or temporary files, so the slots share no
 * state and their order does not matter.
 */
#include "claimingjpeg.h"
#include "content/manifest.h"
#include "views/picturefiles.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <thread>
#include <unistd.h>

using namespace quelvarium;

// Registering PicturePanel as a metatype is what lets it be a QTest data column; addColumn and
// QFETCH need it.
Q_DECLARE_METATYPE(quelvarium::PicturePanel)

namespace {

// Builds one manifest entry; pictures defaults to empty. The rows in files_data show the five
// picture slots read in this order: script, nose, rear, side, clip art. An empty slot means the
// manifest names no file for that panel.
CollectionEntry collection(const char *code, const char *title, CollectionPictures pictures = {})
{
    CollectionEntry entry;
    entry.code = QString::fromLatin1(code);
    entry.title = QString::fromLatin1(title);
    entry.pictures = pictures;
    return entry;
}

// Every title ends in a blank, and the row at 266 shows a title must match exactly, blank
// included, to count as a collection. BA has no pictures of its own, yet several rows expect AZ's
// names for it. DM's side slot holds a name with a parent-directory step.
Manifest fixtureManifest()
{
    Manifest m;
    m.collections = {
        collection("AZ", "1990-1995 HPM ",
                   {"SCRIhpm.jpg", "EMBhpmf.jpg", "EMBhpmr.jpg", "EMBhpms.jpg", "hpm.jpg"}),
        collection("BA", "1991 HPM RHD "),
        collection("ES", "1997 Ski Boat ", {"", "", "", "", "skiboat.jpg"}),
        collection("CC", "Twin Turbo ", {"", "", "", "", "cw.jpg"}),
        collection("BB", "Tuner One ", {"bbs.jpg", "bbf.jpg", "bbr.jpg", "bbside.jpg", ""}),
        collection("BC", "Tuner Two ", {"", "bcf.jpg", "", "", ""}),
        collection("GS", "Grand Sport "),
        collection("GU", "Grand Utility "),
        collection("FL", "Fleet "),
        collection("FM", "Coachbuilt ", {"", "", "", "fms.jpg", ""}),
        collection("DM", "Dealer Models ", {"", "", "", "../escape.jpg", ""}),
        collection("DR", "Race Cars "),
    };
    return m;
}

} // namespace

class PictureFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void files_data();
    void files();
    void errorCodes();
    void placement_data();
    void placement();
    void truncatedJpegFails();
    void claimedSizeRefused_data();
    void claimedSizeRefused();
    void photoRewrittenWhileRead();
};

void PictureFilesTest::files_data()
{
    QTest::addColumn<PicturePanel>("panel");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("file");

    // Expected files are in backslash form, with the folder's spelling as pictureFile returns it;
    // an empty string means no picture at all.
    const auto row = [](const char *name, PicturePanel panel, const char *title, const char *file) {
        QTest::newRow(name) << panel << QString::fromLatin1(title) << QString::fromLatin1(file);
    };
    using P = PicturePanel;
    // A year title expects a name built from the year's last two digits: 1957 gives scri57.jpg and
    // 2005 gives emb05f.jpg.
    row("script year", P::Script, "1957", "\\scripts\\scri57.jpg");
    row("script AZ manifest", P::Script, "1990-1995 HPM ", "\\scripts\\SCRIhpm.jpg");
    row("script BA shares AZ", P::Script, "1991 HPM RHD ", "\\scripts\\SCRIhpm.jpg");
    row("script ES", P::Script, "1997 Ski Boat ", "\\SCRIPTS\\SCRIsk.jpg");
    row("script DR", P::Script, "Race Cars ", "\\SCRIPTS\\SCRIRace.jpg");
    row("script BC not named", P::Script, "Tuner Two ", "");
    row("nose GS", P::Nose, "Grand Sport ", "\\graphics\\nonose.jpg");
    row("nose FL", P::Nose, "Fleet ", "\\embfront\\EMB99f.jpg");
    row("nose FM", P::Nose, "Coachbuilt ", "\\embfront\\EMB99f.jpg");
    row("nose year", P::Nose, "2005", "\\embfront\\emb05f.jpg");
    row("nose BC", P::Nose, "Tuner Two ", "\\embfront\\bcf.jpg");
    // The rear rows sit on both sides of each gap. 1953 to 1955 and 1974 expect the placeholder,
    // while 1956 and 1975 expect their own files.
    row("rear 1953", P::Rear, "1953", "\\graphics\\norear.jpg");
    row("rear 1954", P::Rear, "1954", "\\graphics\\norear.jpg");
    row("rear 1955", P::Rear, "1955", "\\graphics\\norear.jpg");
    row("rear 1956", P::Rear, "1956", "\\embrear\\emb56r.jpg");
    row("rear 1974", P::Rear, "1974", "\\graphics\\norear.jpg");
    row("rear 1975", P::Rear, "1975", "\\embrear\\emb75r.jpg");
    row("rear GS", P::Rear, "Grand Sport ", "\\graphics\\norear.jpg");
    row("rear BA shares AZ", P::Rear, "1991 HPM RHD ", "\\embrear\\EMBhpmr.jpg");
    // Side years 1991, 1992, 1994 and 1995 expect the 1991 picture; only 1993 has its own, and
    // 1981 gets the placeholder.
    row("side 1981", P::Side, "1981", "\\graphics\\noside.jpg");
    row("side 1991", P::Side, "1991", "\\embside\\emb91s.jpg");
    row("side 1992", P::Side, "1992", "\\embside\\emb91s.jpg");
    row("side 1993", P::Side, "1993", "\\embside\\emb93s.jpg");
    row("side 1994", P::Side, "1994", "\\embside\\emb91s.jpg");
    row("side 1995", P::Side, "1995", "\\embside\\emb91s.jpg");
    // For the side panel BA follows its year into the 1991 range. It does not take AZ's manifest
    // name, though the script, rear and clip-art rows do share AZ's names.
    row("side BA in 1991 range", P::Side, "1991 HPM RHD ", "\\embside\\emb91s.jpg");
    row("side AZ manifest", P::Side, "1990-1995 HPM ", "\\embside\\EMBhpms.jpg");
    row("side FM manifest", P::Side, "Coachbuilt ", "\\embside\\fms.jpg");
    row("side CC none", P::Side, "Twin Turbo ", "\\graphics\\noside.jpg");
    row("side GU", P::Side, "Grand Utility ", "\\embside\\emb03s.jpg");
    // A manifest name that climbs out of its folder expects an empty result rather than any
    // fallback file.
    row("side manifest name leaving its folder", P::Side, "Dealer Models ", "");
    row("clip art 2005", P::ClipArt, "2005", "\\ClipArt\\2005.jpg");
    row("clip art 1957", P::ClipArt, "1957", "\\ClipArt\\1957.jpg");
    row("clip art ES", P::ClipArt, "1997 Ski Boat ", "\\ClipArt\\skiboat.jpg");
    row("clip art BA shares AZ", P::ClipArt, "1991 HPM RHD ", "\\ClipArt\\hpm.jpg");
    row("clip art other collection", P::ClipArt, "Grand Sport ", "\\ClipArt\\Gran.jpg");
    row("title differing in a blank is no collection", P::Nose, "Grand Sport", "\\embfront\\embanf.jpg");
}

void PictureFilesTest::files()
{
    QFETCH(PicturePanel, panel);
    QFETCH(QString, title);
    QFETCH(QString, file);
    // pictureFile takes the manifest as an argument, so each row sees the same fixture.
    QCOMPARE(pictureFile(panel, title, fixtureManifest()), file);
}

void PictureFilesTest::errorCodes()
{
    QCOMPARE(pictureErrorCode(PicturePanel::Script), QStringLiteral("ER021"));
    QCOMPARE(pictureErrorCode(PicturePanel::Nose), QStringLiteral("ER022"));
    QCOMPARE(pictureErrorCode(PicturePanel::Rear), QStringLiteral("ER041"));
    QCOMPARE(pictureErrorCode(PicturePanel::Side), QStringLiteral("ER042"));
    QCOMPARE(pictureErrorCode(PicturePanel::ClipArt), QStringLiteral("ER035"));
    // The same panel maps to a different code when the second argument is true.
    QCOMPARE(pictureErrorCode(PicturePanel::ClipArt, true), QStringLiteral("ER024"));
}

void PictureFilesTest::placement_data()
{
    QTest::addColumn<PicturePanel>("panel");
    QTest::addColumn<bool>("lowRes");
    QTest::addColumn<QPoint>("position");

    using P = PicturePanel;
    // Picture 100 x 40; see the geometry in placement().
    QTest::newRow("script") << P::Script << false << QPoint(20 + 8, 5 + 30 + 8);
    // Nose: x is the nostalgia button's right edge 700 + 90, less the picture width 100, less 8. y
    // is that button's top 600, less the height 40, less 8.
    QTest::newRow("nose") << P::Nose << false << QPoint(700 + 90 - 100 - 8, 600 - 40 - 8);
    QTest::newRow("rear") << P::Rear << false << QPoint(20 + 8, 550 - 40 - 4);
    // Side pictures are centred on the window width: (1274 − 100) / 2 = 587.
    QTest::newRow("side") << P::Side << false << QPoint((1274 - 100) / 2, 620 - 40 - 8);
    QTest::newRow("clip art") << P::ClipArt << false << QPoint(800 - 100 + 4, 60);
    // The reduced rows use the window width 1274, the first-year button's top 700 and the photo's
    // top 60 in place of most of the full layout's buttons.
    QTest::newRow("script reduced") << P::Script << true << QPoint(80 + 16, 60 + 2);
    QTest::newRow("nose reduced") << P::Nose << true << QPoint(1274 - 100 - 32, 700 - 40 - 8);
    QTest::newRow("rear reduced") << P::Rear << true << QPoint(80 + 16, 700 - 40 - 8);
    QTest::newRow("side reduced") << P::Side << true << QPoint((1274 - 100) / 2, 700 - 40 - 8);
    QTest::newRow("clip art reduced") << P::ClipArt << true << QPoint(1274 - 100 - 32, 60 + 2);
}

void PictureFilesTest::placement()
{
    QFETCH(PicturePanel, panel);
    QFETCH(bool, lowRes);
    QFETCH(QPoint, position);

    PictureLayoutGeometry g;
    // Every rectangle has distinct numbers, so each term in an expected sum can only come from one
    // field.
    g.descButton = QRect(20, 640, 80, 25);
    g.firstMenuButton = QRect(3, 5, 60, 30);
    g.nostalgiaButton = QRect(700, 600, 90, 25);
    g.advanceButton = QRect(300, 550, 90, 25);
    g.rearButton = QRect(400, 620, 80, 25);
    g.firstYearButton = QRect(10, 700, 40, 20);
    g.photo = QRect(10, 60, 800, 480);
    g.windowWidth = 1274;
    g.lowResMode = lowRes;
    QCOMPARE(picturePosition(panel, QSize(100, 40), g), position);
}

void PictureFilesTest::truncatedJpegFails()
{
    QTemporaryDir dir;
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(image.save(&buffer, "JPEG"));

    const QString whole = dir.filePath(QStringLiteral("whole.jpg"));
    const QString cut = dir.filePath(QStringLiteral("cut.jpg"));
    {
        // Both files are written inside this block, so they are closed and their bytes flushed
        // before readPicture opens them.
        QFile f(whole);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        QFile g(cut);
        QVERIFY(g.open(QIODevice::WriteOnly));
        // Only the first two thirds of the JPEG are kept, so the end of the compressed data is
        // missing.
        g.write(bytes.left(bytes.size() * 2 / 3));
    }
    // The whole file must decode at its full size, which shows that the cut file fails because of
    // the cut and not because of the encoding.
    QCOMPARE(readPicture(whole).size(), QSize(64, 48));
    QVERIFY(readPicture(cut).isNull());
    // A path that does not exist gives a null image, the same as a damaged file.
    QVERIFY(readPicture(dir.filePath(QStringLiteral("missing.jpg"))).isNull());
}

void PictureFilesTest::claimedSizeRefused_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("problem");
    QTest::newRow("progressive, 30,000 x 30,000")
        << jpegClaiming(QSize(30000, 30000), JpegScans::Progressive)
        << QStringLiteral("too large to show (30000 x 30000 pixels)");
    // Its pixels pass the limit; libjpeg's coefficients for it (150 MB) do not.
    QTest::newRow("progressive 4:4:4, 5000 x 5000")
        << jpegClaiming(QSize(5000, 5000), JpegScans::Progressive, true)
        << QStringLiteral("too large to show (5000 x 5000 pixels)");
}

// The photo shown and the check of every photo (decoded at 1/8) refuse alike, before decoding.
void PictureFilesTest::claimedSizeRefused()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("57001.jpg"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();
    // Both readPicture and pictureProblem are asked about the same file. The first must show
    // nothing and the second must name the claimed size in its reason.
    QVERIFY(readPicture(path).isNull());
    QCOMPARE(pictureProblem(path), problem);
}

// A photo cut short and written again, over and over, while it is read: what another program writing
// it does, and, as far as the reader can tell, a disc taken out. A mapped file cut short under the
// decoder kills the program (SIGBUS); read into memory, each read gives the photo or none.
void PictureFilesTest::photoRewrittenWhileRead()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("57001.jpg"));
    // A varied pattern at quality 95 keeps the JPEG large, so a read is likely to meet the file
    // half written.
    QImage image(640, 480, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(image.save(&buffer, "JPEG", 95));
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    const QByteArray name = QFile::encodeName(path);
    // The writer opens without truncating, then cuts the file to zero and writes all the bytes
    // back. Between those calls a reader sees an empty or partial file. A failed open is retried,
    // but a failed truncate or short write ends the loop.
    std::jthread writer([&](std::stop_token stop) {
        while (!stop.stop_requested()) {
            const int fd = ::open(name.constData(), O_WRONLY);
            if (fd < 0)
                continue;
            const bool rewritten = ::ftruncate(fd, 0) == 0 &&
                                   ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
            ::close(fd);
            if (!rewritten)
                break;
        }
    });
    int shown = 0;
    for (int i = 0; i < 300; ++i) {
        const QImage read = readPicture(path);
        // Every read gives either nothing or the full 640 x 480 picture, never a partial size. If
        // this check returns early, the jthread destructor still requests a stop and joins the
        // writer.
        QVERIFY(read.isNull() || read.size() == image.size());
        shown += read.isNull() ? 0 : 1;
    }
    // The writer is stopped and joined before the last read, so the file is whole when it is read.
    writer.request_stop();
    writer.join();
    QCOMPARE(readPicture(path).size(), image.size());
    // How many reads succeed depends on timing, so the count is only logged and never compared.
    qInfo("%d of 300 reads gave the photo while it was rewritten", shown);
}

QTEST_GUILESS_MAIN(PictureFilesTest)
#include "tst_picturefiles.moc"
