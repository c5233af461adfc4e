/*
 * Tests for copyFileChunked, which copies a source file to a target in fixed-size chunks and
 * reports progress through an optional callback. The tests check four things: the number and order
 * of callbacks for many sizes, that the target is replaced rather than appended to, that a failed
 * copy leaves the old target and no leftover file, and that copying a file onto itself keeps it
 * whole. All test functions share one temporary folder. init checks that the folder exists, and
 * cleanup empties and recreates it after each test.
 */
#include "harddrive/chunkedcopy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace quelvarium;

namespace {

// Produces bytes that do not repeat every 256 positions, because the i / 251 term shifts the
// sequence. A chunk written at the wrong offset would therefore change the content. Example: i =
// 251 gives (1757 + 1) & 0xff = 222.
QByteArray pattern(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xff);
    return bytes;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // An unreadable or missing file reads as empty, so the empty-file row also needs the isFile
    // check further down.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestChunkedCopy : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_dir.isValid()); }
    void cleanup()
    {
        // Gives the owner write access to the folder again so that removeRecursively can delete
        // everything in it.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }

    // calls is size / chunk rounded down, because a final partial chunk is copied but not
    // reported. For example, 50,001 / 25,000 gives 2 and 33,554,433 / 1000 gives 33,554.
    void copiesEverySizeInWholeChunks_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("chunk");
        QTest::addColumn<qint64>("calls");
        QTest::newRow("empty file") << qint64(0) << qint64(1000) << qint64(0);
        QTest::newRow("999: no chunk, all rest") << qint64(999) << qint64(1000) << qint64(0);
        QTest::newRow("1000: one chunk, no rest") << qint64(1000) << qint64(1000) << qint64(1);
        QTest::newRow("25,000 in chunks of 1000") << qint64(25000) << qint64(1000) << qint64(25);
        QTest::newRow("25,000: one panel chunk") << qint64(25000) << qint64(25000) << qint64(1);
        QTest::newRow("50,000: two panel chunks") << qint64(50000) << qint64(25000) << qint64(2);
        QTest::newRow("50,001: two chunks and a rest") << qint64(50001) << qint64(25000) << qint64(2);
        // Past 32,767 chunks of 1000: a 16-bit chunk count could not copy this.
        QTest::newRow("over 33 MB") << qint64(33'554'433) << qint64(1000) << qint64(33'554);
    }
    void copiesEverySizeInWholeChunks()
    {
        QFETCH(qint64, size);
        QFETCH(qint64, chunk);
        QFETCH(qint64, calls);
        const QString source = m_dir.filePath(QStringLiteral("source.jpg"));
        const QString target = m_dir.filePath(QStringLiteral("target.jpg"));
        const QByteArray bytes = pattern(size);
        writeFile(source, bytes);

        qint64 seen = 0;
        bool inOrder = true;
        const CopyOutcome outcome = copyFileChunked(source, target, chunk, [&](qint64 index, qint64 length) {
            // Indices must run 1, 2, 3 with no gaps, and every call must pass the total file size
            // rather than the chunk length.
            inOrder = inOrder && index == seen + 1 && length == size;
            seen = index;
        });
        QVERIFY2(outcome.ok, qPrintable(outcome.error));
        // The last index seen equals the expected count, because the indices start at 1 and run
        // without gaps.
        QCOMPARE(seen, calls);
        QVERIFY(inOrder);
        QVERIFY(QFileInfo(target).isFile());
        QCOMPARE(readFile(target), bytes);
        QCOMPARE(readFile(source), bytes);
    }

    void replacesALongerTargetInsteadOfAppending()
    {
        const QString source = m_dir.filePath(QStringLiteral("source.jpg"));
        const QString target = m_dir.filePath(QStringLiteral("target.jpg"));
        writeFile(source, pattern(1500));
        writeFile(target, QByteArray(4000, 'x'));
        QVERIFY(copyFileChunked(source, target, 1000).ok);
        QCOMPARE(readFile(target), pattern(1500));
    }

    // The source shrinks under the copy: the read falls short after the first chunk.
    void failedCopyKeepsTheOldTargetAndLeavesNoPartialFile()
    {
        const QString source = m_dir.filePath(QStringLiteral("source.jpg"));
        const QString target = m_dir.filePath(QStringLiteral("target.jpg"));
        writeFile(source, pattern(5000));
        writeFile(target, QByteArray("the good old copy"));
        // After the first chunk, the source is cut to 1500 bytes, so the second read gets only 500
        // of its 1000 bytes.
        const CopyOutcome outcome = copyFileChunked(source, target, 1000, [&](qint64 chunk, qint64) {
            if (chunk == 1)
                QFile::resize(source, 1500);
        });
        QVERIFY(!outcome.ok);
        QVERIFY(!outcome.error.isEmpty());
        QCOMPARE(readFile(target), QByteArray("the good old copy"));
        // The listing includes hidden files, so a dot-named partial target would also make this
        // check fail.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("source.jpg"), QStringLiteral("target.jpg")}));
    }

    void missingSourceOrUnwritableFolderFailWithoutTouchingAnything_data()
    {
        QTest::addColumn<bool>("sourceExists");
        QTest::newRow("missing source") << false;
        QTest::newRow("read-only target folder") << true;
    }
    void missingSourceOrUnwritableFolderFailWithoutTouchingAnything()
    {
        QFETCH(bool, sourceExists);
        const QString source = m_dir.filePath(QStringLiteral("in/source.jpg"));
        QDir().mkpath(m_dir.filePath(QStringLiteral("in")));
        QDir().mkpath(m_dir.filePath(QStringLiteral("out")));
        const QString target = m_dir.filePath(QStringLiteral("out/target.jpg"));
        writeFile(target, QByteArray("old"));
        if (sourceExists) {
            writeFile(source, pattern(3000));
            QFile::setPermissions(m_dir.filePath(QStringLiteral("out")), QFile::ReadOwner | QFile::ExeOwner);
            // A user who can still write to the folder after write permission is removed cannot
            // make the copy fail this way.
            if (QFileInfo(m_dir.filePath(QStringLiteral("out"))).isWritable())
                QSKIP("running as a user who writes anywhere");
        }
        // In the missing-source row the folder stays writable, so the failure can only come from
        // the source.
        QVERIFY(!copyFileChunked(source, target, 1000).ok);
        // Write permission is restored before checking, so that the listing and cleanup work.
        QFile::setPermissions(m_dir.filePath(QStringLiteral("out")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(readFile(target), QByteArray("old"));
        QCOMPARE(QDir(m_dir.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("target.jpg")});
    }

    void copyOntoItselfKeepsTheFileWhole()
    {
        const QString path = m_dir.filePath(QStringLiteral("57001.jpg"));
        writeFile(path, pattern(2500));
        QVERIFY(copyFileChunked(path, path, 1000).ok);
        QCOMPARE(readFile(path), pattern(2500));
        // A different path string for the same file must also be treated as copying the file onto
        // itself.
        QVERIFY(copyFileChunked(path, m_dir.filePath(QStringLiteral("./57001.jpg")), 1000).ok);
        QCOMPARE(readFile(path), pattern(2500));
    }

private:
    // A single temporary folder serves every test function and is removed when the test object is
    // destroyed.
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestChunkedCopy)
#include "tst_chunkedcopy.moc"
