/*
 * Checks WaveFormat::read on small wave files assembled byte by byte in a temporary folder. The
 * helpers build the RIFF header, a fmt chunk and a data chunk in little-endian order. Each row
 * states whether the file counts as playable and what durationMs must be.
 */
#include "platform/waveformat.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quelvarium;

namespace {

// Little-endian: le(16000, 4) gives the bytes 0x80, 0x3e, 0x00, 0x00.
QByteArray le(quint32 value, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
    return out;
}

QByteArray fmtChunk(int format, int channels, int rate, int bits)
{
    // Bytes per frame: for 16-bit mono that is 1*16/8 = 2, so 8000 Hz gives 16000 bytes a second.
    const int align = channels * bits / 8;
    return "fmt " + le(16, 4) + le(format, 2) + le(channels, 2) + le(rate, 4) + le(rate * align, 4) +
           le(align, 2) + le(bits, 2);
}

QByteArray wave(const QByteArray &chunks)
{
    // The RIFF size counts the four WAVE bytes plus the chunks.
    return "RIFF" + le(4 + chunks.size(), 4) + "WAVE" + chunks;
}

QByteArray data(int bytes, int declared = -1)
{
    // declared lets the size field claim more bytes than actually follow.
    return "data" + le(declared < 0 ? bytes : declared, 4) + QByteArray(bytes, '\0');
}

} // namespace

class WaveFormatTest : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
};

void WaveFormatTest::read_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("durationMs");

    // 16000 bytes at 16000 bytes a second is 1000 ms. For the next row, 8-bit stereo at 11025 Hz
    // has 2 bytes a frame, so 11025 bytes is 500 ms.
    QTest::newRow("16-bit mono, 1 s") << wave(fmtChunk(1, 1, 8000, 16) + data(16000)) << true << qint64(1000);
    QTest::newRow("8-bit stereo, 0.5 s")
        << wave(fmtChunk(1, 2, 11025, 8) + data(11025)) << true << qint64(500);
    // A 3-byte chunk takes one pad byte so the next chunk starts at an even offset; 800 bytes is
    // then 50 ms.
    QTest::newRow("odd chunk before fmt, padded")
        << wave("LIST" + le(3, 4) + "abc" + QByteArray(1, '\0') + fmtChunk(1, 1, 8000, 16) + data(800))
        << true << qint64(50);
    // Only the 1600 bytes present count, giving 100 ms rather than a duration from the declared
    // size.
    QTest::newRow("data longer than the file plays what is there")
        << wave(fmtChunk(1, 1, 8000, 16) + data(1600, 1000000)) << true << qint64(100);
    // Unplayable formats still report a duration: 2400 bytes at 3 bytes a frame and 8000 Hz is 100
    // ms.
    QTest::newRow("24-bit is not played")
        << wave(fmtChunk(1, 1, 8000, 24) + data(2400)) << false << qint64(100);
    QTest::newRow("compressed is not played")
        << wave(fmtChunk(2, 1, 8000, 16) + data(1600)) << false << qint64(100);
    QTest::newRow("no data") << wave(fmtChunk(1, 1, 8000, 16)) << false << qint64(0);
    QTest::newRow("no fmt") << wave(data(1600)) << false << qint64(0);
    QTest::newRow("zero rate") << wave(fmtChunk(1, 1, 0, 16) + data(1600)) << false << qint64(0);
    // left(12) keeps the chunk name, size, format and channel fields and drops the rate onward.
    QTest::newRow("truncated fmt") << wave(fmtChunk(1, 1, 8000, 16).left(12)) << false << qint64(0);
    QTest::newRow("not RIFF") << QByteArray("ID3\x03 an mp3 file") << false << qint64(0);
    QTest::newRow("empty") << QByteArray() << false << qint64(0);
    QTest::newRow("huge chunk size") << wave("JUNK" + le(0xfffffff0u, 4)) << false << qint64(0);
}

void WaveFormatTest::read()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, valid);
    QFETCH(qint64, durationMs);
    QTemporaryDir dir;
    QFile file(dir.filePath("sound.wav"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    const WaveFormat format = WaveFormat::read(file.fileName());
    QCOMPARE(format.valid, valid);
    // Rows that expect 0 for an invalid file leave its duration unchecked.
    if (valid || durationMs > 0)
        QCOMPARE(format.durationMs(), durationMs);
}

QTEST_GUILESS_MAIN(WaveFormatTest)
#include "tst_waveformat.moc"
