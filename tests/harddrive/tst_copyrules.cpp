/*
 * Unit tests for the widget-free rules behind the hard-drive copy: thousands-separated byte
 * figures, free space counted in 1024-byte units as 1000, the shortage message text, when one
 * failed file should stop the whole copy, the clamped overall percentage, and the chunked file
 * copy with its progress callbacks. All are data-driven pairs except the shortage message, which
 * uses plain assertions.
 */
#include "harddrive/copyfailure.h"
#include "harddrive/copyjob.h"
#include "harddrive/copymessages.h"
#include "harddrive/copystate.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace quelvarium;

// Lets LastingCopyFailure be stored in a QTest data column.
Q_DECLARE_METATYPE(quelvarium::LastingCopyFailure)

class TestCopyRules : public QObject
{
    Q_OBJECT

private slots:
    void byteFigures_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("figure");
        // Zero and the -1 of a failed query both format as an empty string, which is why a
        // shortage box can read "You have:   bytes".
        QTest::newRow("zero is no figure") << qint64(0) << "";
        QTest::newRow("unknown is no figure") << qint64(-1) << "";
        QTest::newRow("three digits") << qint64(999) << "999";
        QTest::newRow("four digits") << qint64(1000) << "1,000";
        QTest::newRow("photo estimate") << qint64(471'000'000) << "471,000,000";
        // Grouping carries on past the nine digits of the estimate.
        QTest::newRow("beyond the pattern") << qint64(12'345'678'901) << "12,345,678,901";
    }
    void byteFigures()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, figure);
        QCOMPARE(formatByteFigure(bytes), figure);
    }

    void countedFreeBytes_data()
    {
        QTest::addColumn<qint64>("available");
        QTest::addColumn<qint64>("counted");
        QTest::newRow("unknown") << qint64(-1) << qint64(0);
        // Whole units only: 1023 counts nothing, and 1024 counts 1000.
        QTest::newRow("less than a unit") << qint64(1023) << qint64(0);
        QTest::newRow("one unit counts 1000") << qint64(1024) << qint64(1000);
        QTest::newRow("just the photo estimate") << qint64(482'304'000) << qint64(471'000'000);
    }
    void countedFreeBytes()
    {
        QFETCH(qint64, available);
        QFETCH(qint64, counted);
        QCOMPARE(CountedFreeBytes(available), counted);
    }

    void shortageMessageCases()
    {
        // "You need" is the total minus what you have: 471,000,000 - 120,000,000 = 351,000,000.
        QCOMPARE(shortageMessage(120'000'000, 471'000'000),
                 QStringLiteral("Not enough available hard disk space to perform copy.\r\n\r\n"
                                "Free some up and try again.\r\n\r\n"
                                "You have:  120,000,000 bytes\r\n\r\n"
                                "You need:   351,000,000 bytes more\r\n\r\n"
                                "For a total of:   471,000,000 bytes free.\r\n"));
        // Nothing free, or a failed query: the first figure is empty.
        QVERIFY(shortageMessage(0, 144'000'000).contains(QStringLiteral("\r\nYou have:   bytes\r\n")));
        QVERIFY(
            shortageMessage(0, 144'000'000).contains(QStringLiteral("You need:   144,000,000 bytes more")));
    }

    // A failed file stops the whole copy only when the target itself is the trouble. A read-only medium is
    // named as such even when it also reports no room; an unknown amount of room says nothing.
    void lastingFailures_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::addColumn<qint64>("freeBytes");
        QTest::addColumn<LastingCopyFailure>("failure");
        constexpr qint64 kFile = 30'000;
        // At exactly the file size plus kCopyHeadroom the failure is the file's own; one byte less
        // and the disk is the cause.
        QTest::newRow("room enough: the file's own")
            << true << kFile + kCopyHeadroom << LastingCopyFailure::None;
        QTest::newRow("room unknown") << true << qint64(-1) << LastingCopyFailure::None;
        QTest::newRow("a byte short of the file and its blocks")
            << true << kFile + kCopyHeadroom - 1 << LastingCopyFailure::NoSpace;
        // Not writable takes precedence over the zero free bytes a read-only medium reports.
        QTest::newRow("read-only, reporting no room")
            << false << qint64(0) << LastingCopyFailure::NotWritable;
    }
    void lastingFailures()
    {
        QFETCH(bool, writable);
        QFETCH(qint64, freeBytes);
        QFETCH(LastingCopyFailure, failure);
        QCOMPARE(lastingCopyFailure(writable, freeBytes, 30'000), failure);
    }

    void overallGaugeStaysInRange_data()
    {
        QTest::addColumn<qint64>("bytesLeft");
        QTest::addColumn<double>("percent");
        // The percent is the share of the 144,000,000 estimate already counted off: 72,000,000
        // left gives 50, a negative amount left clamps to 100, and more than the estimate clamps
        // to 0.
        QTest::newRow("start") << qint64(144'000'000) << 0.0;
        QTest::newRow("half") << qint64(72'000'000) << 50.0;
        QTest::newRow("estimate reached") << qint64(0) << 100.0;
        QTest::newRow("more than the estimate") << qint64(-50'000) << 100.0;
        QTest::newRow("left above the estimate") << qint64(150'000'000) << 0.0;
    }
    void overallGaugeStaysInRange()
    {
        QFETCH(qint64, bytesLeft);
        QFETCH(double, percent);
        QCOMPARE(overallPercent(bytesLeft, 144'000'000), percent);
    }

    // Per-file gauge values, files shown and bytes counted off the estimate, by file size.
    void chunkProgress_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("fileGauge"); // whole percent, as the gauge shows it
        QTest::addColumn<int>("fileShown");
        QTest::addColumn<qint64>("counted");
        // Chunks are 25,000 bytes. A file gets one gauge value per full chunk plus a final 100
        // after the rest, even when the rest is empty. Showing the file, updating the overall
        // gauge and asking for a repaint happen once per full chunk, and only full chunks are
        // counted off.
        QTest::newRow("0 bytes: empty target, gauge full") << 0 << QList<int>{100} << 0 << qint64(0);
        QTest::newRow("999 bytes: the rest only") << 999 << QList<int>{100} << 0 << qint64(0);
        QTest::newRow("24,999 bytes: the rest only") << 24'999 << QList<int>{100} << 0 << qint64(0);
        QTest::newRow("25,000 bytes: one chunk") << 25'000 << QList<int>{100, 100} << 1 << qint64(25'000);
        QTest::newRow("50,000 bytes: two chunks, no rest")
            << 50'000 << QList<int>{50, 100, 100} << 2 << qint64(50'000);
        QTest::newRow("60,000 bytes: two chunks and a rest")
            << 60'000 << QList<int>{41, 83, 100} << 2 << qint64(50'000);
    }
    void chunkProgress()
    {
        QFETCH(int, size);
        QFETCH(QList<int>, fileGauge);
        QFETCH(int, fileShown);
        QFETCH(qint64, counted);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("source.avi"));
        const QString target = dir.filePath(QStringLiteral("target.avi"));
        QByteArray bytes(size, 'v');
        // A repeating pattern, so a chunk written out of place or twice changes the bytes compared
        // at the end.
        for (int i = 0; i < size; ++i)
            bytes[i] = char(i % 253);
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();

        CopyState state;
        state.kind = CopyKind::Videos;
        state.BytesLeft = 144'000'000;
        QList<int> seen;
        QStringList shown;
        QList<double> overall;
        int repaints = 0;
        // The four callbacks in order are file shown, file gauge, overall gauge and repaint; each
        // records what it receives.
        const CopyGauges gauges{[&](const QString &path) { shown << path; },
                                [&](double p) { seen << int(p); }, [&](double p) { overall << p; },
                                [&] { ++repaints; }};
        QVERIFY(CopyFileInChunks(source, target, state, gauges).ok);

        QCOMPARE(seen, fileGauge);
        // fileShown copies of the source path, one per full chunk.
        QCOMPARE(shown, QStringList(QList<QString>(fileShown, source)));
        QCOMPARE(repaints, fileShown);
        QCOMPARE(overall.size(), fileShown);
        QCOMPARE(state.BytesLeft, 144'000'000 - counted);
        QFile copy(target);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), bytes);
    }
};

QTEST_GUILESS_MAIN(TestCopyRules)
#include "tst_copyrules.moc"
