#include "views/jpegdecoder.h"
#include "views/picturefiles.h"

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

QImage qtReads(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The photo decoder against Qt's own reader: the same picture, turned the same way, for the files the
// content holds; and the files it leaves to Qt's reader or refuses with the reason readPicture gives.
class JpegDecoderTest : public QObject
{
    Q_OBJECT

private slots:
    void decodesAsQtReads_data();
    void decodesAsQtReads();
    void refusals();

private:
    QTemporaryDir m_dir;
};

void JpegDecoderTest::decodesAsQtReads_data()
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
}

void JpegDecoderTest::decodesAsQtReads()
{
    QFETCH(QByteArray, file);
    const QString path = m_dir.filePath(QStringLiteral("photo.jpg"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(file);
    out.close();

    const std::optional<JpegDecoding> decoded = decodeJpeg(path, 1 << 20);
    QVERIFY(decoded);
    QVERIFY2(decoded->problem.isEmpty(), qPrintable(decoded->problem));
    QCOMPARE(decoded->image.format(), QImage::Format_RGB32);
    QCOMPARE(decoded->image, qtReads(path));
}

void JpegDecoderTest::refusals()
{
    const QByteArray colour = jpegOf(pattern(false), false);
    auto write = [this](const QString &name, const QByteArray &bytes) {
        QFile file(m_dir.filePath(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
        return file.fileName();
    };

    // Not JPEG data, whatever the name says: left to Qt's reader.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    pattern(false).save(&buffer, "PNG");
    QVERIFY(!decodeJpeg(write(QStringLiteral("png.jpg"), png), 1 << 20));
    QVERIFY(!decodeJpeg(m_dir.filePath(QStringLiteral("missing.jpg")), 1 << 20));

    const std::optional<JpegDecoding> cut =
        decodeJpeg(write(QStringLiteral("cut.jpg"), colour.left(colour.size() - 40)), 1 << 20);
    QVERIFY(cut && cut->image.isNull());
    QCOMPARE(cut->problem, QStringLiteral("cut off: the JPEG data ends early"));

    const std::optional<JpegDecoding> large =
        decodeJpeg(write(QStringLiteral("large.jpg"), colour), 40 * 24 * 4 - 1);
    QVERIFY(large && large->image.isNull());
    QCOMPARE(large->problem, QStringLiteral("too large to show (40 x 24 pixels)"));

    // A start marker and then rubbish: Qt's reader takes it, and readPicture gives no picture.
    const QString rubbish =
        write(QStringLiteral("rubbish.jpg"), QByteArray("\xff\xd8\xff\xe0", 4) + QByteArray(500, 'x'));
    QVERIFY(!decodeJpeg(rubbish, 1 << 20));
    QVERIFY(readPicture(rubbish).isNull());
}

QTEST_MAIN(JpegDecoderTest)
#include "tst_jpegdecoder.moc"
