#include "claimingjpeg.h"
#include "platform/picturelimits.h"
#include "platform/picturereader.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace quelvarium;

namespace {

// A picture whose every turn and mirror looks different.
QImage pattern(bool grey)
{
    QImage image(40, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(0, 0, 10, 8, Qt::red);
    painter.fillRect(30, 16, 10, 8, Qt::blue);
    painter.fillRect(0, 16, 6, 8, Qt::green);
    painter.end();
    return grey ? image.convertToFormat(QImage::Format_Grayscale8) : image;
}

QByteArray jpegOf(const QImage &image, bool progressive)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// An Exif segment holding nothing but the orientation, right after the start marker.
QByteArray withOrientation(const QByteArray &jpeg, int orientation, bool bigEndian)
{
    QByteArray tiff =
        bigEndian ? QByteArray("MM\x00\x2a\x00\x00\x00\x08\x00\x01\x01\x12\x00\x03\x00\x00\x00\x01", 18)
                  : QByteArray("II\x2a\x00\x08\x00\x00\x00\x01\x00\x12\x01\x03\x00\x01\x00\x00\x00", 18);
    tiff += bigEndian ? QByteArray(1, '\0') + char(orientation) : QByteArray(1, char(orientation)) + '\0';
    tiff += QByteArray(6, '\0'); // the rest of the value, and no next directory
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    const int length = int(payload.size()) + 2;
    QByteArray segment("\xff\xe1", 2);
    segment += char(length >> 8);
    segment += char(length & 0xff);
    return jpeg.left(2) + segment + payload + jpeg.mid(2);
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage qtReads(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The reader against Qt's own: the same picture, turned the same way, for the files the content holds;
// what a header claims, refused before anything is decoded; and the files it cannot show, with the reason.
class PictureReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void decodesAsQtReads_data();
    void decodesAsQtReads();
    void claimedSize_data();
    void claimedSize();
    void limit_data();
    void limit();
    void refusals_data();
    void refusals();

private:
    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile file(m_dir.filePath(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
        return file.fileName();
    }

    QTemporaryDir m_dir;
};

void PictureReaderTest::decodesAsQtReads_data()
{
    QTest::addColumn<QByteArray>("file");
    const QByteArray colour = jpegOf(pattern(false), false);
    QTest::newRow("colour") << colour;
    QTest::newRow("grey") << jpegOf(pattern(true), false);
    QTest::newRow("progressive") << jpegOf(pattern(false), true);
    for (int orientation = 1; orientation <= 8; ++orientation)
        QTest::addRow("Exif orientation %d", orientation) << withOrientation(colour, orientation, false);
    QTest::newRow("Exif orientation 6, big-endian") << withOrientation(colour, 6, true);
    QTest::newRow("Exif orientation out of range") << withOrientation(colour, 9, false);
    QByteArray trailing = colour;
    trailing += QByteArray(300, '\0'); // padding after the end marker, as some cameras write
    QTest::newRow("bytes after the end") << trailing;
    // Other formats go to Qt's readers, told by their bytes whatever the name says.
    QTest::newRow("PNG") << encoded(pattern(false), "PNG");
    QTest::newRow("BMP") << encoded(pattern(false), "BMP");
}

void PictureReaderTest::decodesAsQtReads()
{
    QFETCH(QByteArray, file);
    const QString path = write(QStringLiteral("photo.jpg"), file);
    PictureReader reader(path);
    const QImage image = reader.read();
    QVERIFY2(reader.problem().isEmpty(), qPrintable(reader.problem()));
    QCOMPARE(image.format(), QImage::Format_RGB32);
    QCOMPARE(image, qtReads(path));
    // The decompressor that read the header decodes the first read: a second read, and a reader moved
    // before its read, decode alike.
    QCOMPARE(reader.read(), image);
    PictureReader made(path);
    PictureReader moved(std::move(made));
    QCOMPARE(moved.read(), image);
}

void PictureReaderTest::claimedSize_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("divisor"); // decoded at this fraction
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QSize>("decoded");
    const QSize nothing(0, 0); // a null picture's size
    auto tooLarge = [](int side) { return QStringLiteral("too large to show (%1 x %1 pixels)").arg(side); };
    using S = JpegScans;
    QTest::newRow("progressive, 30,000 x 30,000, at 1/8")
        << jpegClaiming({30000, 30000}, S::Progressive) << 8 << tooLarge(30000) << nothing;
    QTest::newRow("interleaved, 30,000 x 30,000, at 1/8")
        << jpegClaiming({30000, 30000}, S::Interleaved) << 8 << tooLarge(30000) << nothing;
    QTest::newRow("interleaved, 5793 x 5793")
        << jpegClaiming({5793, 5793}, S::Interleaved) << 8 << tooLarge(5793) << nothing;
    QTest::newRow("interleaved, 5792 x 5792, the largest square taken")
        << jpegClaiming({5792, 5792}, S::Interleaved) << 8 << QString() << QSize(724, 724);
    // 100 MB of pixels, under the limit; three components of two bytes a pixel held whole, over it.
    QTest::newRow("progressive 4:4:4, 5000 x 5000")
        << jpegClaiming({5000, 5000}, S::Progressive, true) << 8 << tooLarge(5000) << nothing;
    QTest::newRow("a scan a component, 4:4:4, 5000 x 5000")
        << jpegClaiming({5000, 5000}, S::OneComponentEach, true) << 8 << tooLarge(5000) << nothing;
    QTest::newRow("interleaved 4:4:4, 5000 x 5000, at 1/8")
        << jpegClaiming({5000, 5000}, S::Interleaved, true) << 8 << QString() << QSize(625, 625);
    QTest::newRow("progressive 4:2:0, 3000 x 2000, at 1/8")
        << jpegClaiming({3000, 2000}, S::Progressive) << 8 << QString() << QSize(375, 250);
}

void PictureReaderTest::claimedSize()
{
    QFETCH(QByteArray, file);
    QFETCH(int, divisor);
    QFETCH(QString, problem);
    QFETCH(QSize, decoded);
    PictureReader reader = PictureReader::fromData(file);
    reader.setCoverSize(reader.size() / divisor);
    const QImage image = reader.read();
    QCOMPARE(reader.problem(), problem);
    QCOMPARE(image.size(), decoded);
}

void PictureReaderTest::limit_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qint64>("coefficientBytes");
    QTest::addColumn<bool>("taken");
    QTest::newRow("pixels at the limit") << QSize(8192, 4096) << qint64(0) << true;
    QTest::newRow("a line more") << QSize(8192, 4097) << qint64(0) << false;
    QTest::newRow("coefficients at the limit") << QSize(64, 64) << kMaxDecodedPictureBytes << true;
    QTest::newRow("a byte more") << QSize(64, 64) << kMaxDecodedPictureBytes + 1 << false;
}

void PictureReaderTest::limit()
{
    QFETCH(QSize, size);
    QFETCH(qint64, coefficientBytes);
    QFETCH(bool, taken);
    const QString problem = pictureCostProblem({size, coefficientBytes});
    QCOMPARE(problem.isEmpty(), taken);
    if (!taken)
        QCOMPARE(problem,
                 QStringLiteral("too large to show (%1 x %2 pixels)").arg(size.width()).arg(size.height()));
}

void PictureReaderTest::refusals_data()
{
    QTest::addColumn<QByteArray>("file"); // null: read `path` instead
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("problem"); // how it begins
    const QByteArray colour = jpegOf(pattern(false), false);
    QTest::newRow("missing") << QByteArray() << m_dir.filePath(QStringLiteral("missing.jpg"))
                             << QStringLiteral("cannot be read (");
    // The kernel answers a read of a process's memory where nothing is mapped, here its first page, with
    // an I/O error: what a read from a disc taken out gets.
    QTest::newRow("a read that fails") << QByteArray() << QStringLiteral("/proc/self/mem")
                                       << QStringLiteral("cannot be read (Input/output error)");
    QTest::newRow("empty") << QByteArray("") << QString()
                           << QStringLiteral("cannot be decoded as a picture (no data)");
    QTest::newRow("cut off") << colour.left(colour.size() - 40) << QString()
                             << QStringLiteral("cut off: the JPEG data ends early");
    QTest::newRow("rubbish after a start marker")
        << QByteArray("\xff\xd8\xff\xe0", 4) + QByteArray(500, 'x') << QString()
        << QStringLiteral("cannot be decoded as a picture (");
    QTest::newRow("text") << QByteArray("not a picture at all\n") << QString()
                          << QStringLiteral("cannot be decoded as a picture (");
}

void PictureReaderTest::refusals()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, path);
    QFETCH(QString, problem);
    PictureReader reader(file.isNull() ? path : write(QStringLiteral("refused.jpg"), file));
    QVERIFY(reader.read().isNull());
    QVERIFY2(reader.problem().startsWith(problem), qPrintable(reader.problem()));
}

QTEST_GUILESS_MAIN(PictureReaderTest)
#include "tst_picturereader.moc"
