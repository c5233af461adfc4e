/*
 * Checks QtSettingsStore, which keeps one settings file per application name inside the folder
 * given to its constructor and reads and writes section/key strings with a fallback default. Each
 * test builds its store on a fresh QTemporaryDir, so no test sees another's files. The tests
 * require that any application name maps to one non-hidden file directly in that folder and
 * decodes back to the same name, and that values survive into a new store instance. A damaged,
 * unreadable or unplaceable file must yield defaults, and write must report its failure through
 * lastWriteSucceeded. The last test checks that a write puts a new file in place of the old one
 * rather than overwriting its bytes.
 */
#include "platform/qtsettingsstore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace quelvarium;

namespace {
const QString Quelvarium = QStringLiteral("The Quelvarium 2014");
const QString Saver = QStringLiteral("SCRNSAVE: Quelvane");
const QString Section = QStringLiteral("Settings");

// Gives an empty array when the file cannot be opened, so a comparison against expected content
// fails instead of the test stopping.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY inside this helper returns only from the helper. A failed open is still recorded as a
// test failure, but the calling test goes on.
void writeAll(const QString &path, const QByteArray &data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}
} // namespace

class SettingsStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void applicationNames_data();
    void applicationNames();
    void values_data();
    void values();
    void absentKeyGivesDefault();
    void applicationsKeepSeparateFiles();
    void damagedFileGivesDefaultsAndStaysUntouched_data();
    void damagedFileGivesDefaultsAndStaysUntouched();
    void unreadableFileGivesDefaults();
    void missingFolderIsCreated();
    void writeReplacesTheFileInsteadOfWritingIntoIt();
};

void SettingsStoreTest::applicationNames_data()
{
    QTest::addColumn<QString>("application");
    QTest::newRow("program") << Quelvarium;
    QTest::newRow("screen saver") << Saver;
    // Names with separators, dots, a leading dot or no text at all must still land in a single
    // file inside the store's folder.
    QTest::newRow("climbing") << "../../etc/passwd";
    QTest::newRow("backslashes") << "..\\..\\x";
    QTest::newRow("dot") << ".";
    QTest::newRow("dot-dot") << "..";
    QTest::newRow("hidden") << ".profile";
    QTest::newRow("percent") << "100% a:b";
    QTest::newRow("empty") << "";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Quelvane Ünlimited");
}

void SettingsStoreTest::applicationNames()
{
    QFETCH(QString, application);
    QTemporaryDir dir;
    QtSettingsStore store(dir.path());
    const QString file = store.fileName(application);
    // The file must sit directly in the folder and must not be hidden. Its name up to the last dot
    // must decode to the exact application name, so the encoding has to be reversible for every
    // row.
    QCOMPARE(QFileInfo(file).absolutePath(), QDir(dir.path()).absolutePath());
    QVERIFY(!QFileInfo(file).fileName().startsWith('.'));
    QCOMPARE(QtSettingsStore::decodeApplicationName(QFileInfo(file).completeBaseName()), application);

    store.write(application, Section, "Interval", "5");
    QVERIFY(store.lastWriteSucceeded());
    QCOMPARE(store.read(application, Section, "Interval", "0"), QStringLiteral("5"));
    // Exactly one file afterwards: the write leaves nothing else in the folder, and it used the
    // name that fileName reported.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QFileInfo(file).fileName()});
}

void SettingsStoreTest::values_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("number") << "1500";
    QTest::newRow("negative") << "-15";
    QTest::newRow("empty") << "";
    QTest::newRow("blanks kept") << "  two  blanks  ";
    QTest::newRow("folder path") << "/home/user/.local/share/Quelvarium/ssbrints";
    QTest::newRow("windows path") << "C:\\Quelvarium\\ssbrints\\";
    QTest::newRow("ini specials") << "a=b; c, [d] #e \"f\"";
    QTest::newRow("looks like a variant") << "@Variant(\\0\\0\\0\\x7f)";
    QTest::newRow("line break") << "one\r\ntwo";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Quelvane Ünlimited ©");
}

void SettingsStoreTest::values()
{
    QFETCH(QString, value);
    QTemporaryDir dir;
    {
        // This store is destroyed at the end of its block, so the reopened one can only find the
        // value on disk.
        QtSettingsStore store(dir.path());
        store.write(Quelvarium, Section, "InitDir", value);
    }
    QtSettingsStore reopened(dir.path());
    // The default differs from every row, so the empty row proves that an empty string is stored
    // rather than treated as absent.
    QCOMPARE(reopened.read(Quelvarium, Section, "InitDir", "default"), value);
}

void SettingsStoreTest::absentKeyGivesDefault()
{
    QTemporaryDir dir;
    QtSettingsStore store(dir.path());
    QCOMPARE(store.read(Quelvarium, Section, "MainLeft", "0"), QStringLiteral("0"));
    store.write(Quelvarium, Section, "MainTop", "30");
    // Writing another key in the same section must not create MainLeft.
    QCOMPARE(store.read(Quelvarium, Section, "MainLeft", "0"), QStringLiteral("0"));
    // Sections are separate: MainTop exists only under Settings.
    QCOMPARE(store.read(Quelvarium, "Other", "MainTop", "7"), QStringLiteral("7"));
    QCOMPARE(store.read(Quelvarium, Section, "MainTop", "7"), QStringLiteral("30"));
}

void SettingsStoreTest::applicationsKeepSeparateFiles()
{
    QTemporaryDir dir;
    QtSettingsStore store(dir.path());
    store.write(Quelvarium, Section, "Interval", "1");
    store.write(Saver, Section, "Interval", "2");
    QCOMPARE(store.read(Quelvarium, Section, "Interval", ""), QStringLiteral("1"));
    QCOMPARE(store.read(Saver, Section, "Interval", ""), QStringLiteral("2"));
    // Two application names, two files in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

void SettingsStoreTest::damagedFileGivesDefaultsAndStaysUntouched_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("unclosed section") << QByteArray("[Settings\nMainLeft=1500\n");
    // The explicit length of 13 is needed because the text holds zero bytes; without it the array
    // would end at the first one, after two bytes.
    QTest::newRow("binary") << QByteArray("\xff\xfe\x00\x01garbage\x00\n", 13);
    QTest::newRow("key without value") << QByteArray("[Settings]\nMainLeft\n");
}

void SettingsStoreTest::damagedFileGivesDefaultsAndStaysUntouched()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QtSettingsStore store(dir.path());
    // The damaged content is placed at the store's own path before the store touches it.
    writeAll(store.fileName(Quelvarium), content);

    QCOMPARE(store.read(Quelvarium, Section, "MainLeft", "0"), QStringLiteral("0"));
    store.write(Quelvarium, Section, "MainTop", "45");
    // A file the store cannot parse is not overwritten: the write reports failure and the bytes
    // stay as they were.
    QVERIFY(!store.lastWriteSucceeded());
    QCOMPARE(readAll(store.fileName(Quelvarium)), content);
    // The other application's file is not affected.
    store.write(Saver, Section, "Interval", "3");
    // The failure is tied to one application's file, not to the whole store.
    QVERIFY(store.lastWriteSucceeded());
}

void SettingsStoreTest::unreadableFileGivesDefaults()
{
    // A folder where the file should be cannot be read by anyone, root included.
    QTemporaryDir dir;
    QtSettingsStore store(dir.path());
    // A folder made at the file's path means the file cannot be opened as a file.
    QVERIFY(QDir().mkpath(store.fileName(Quelvarium)));
    QCOMPARE(store.read(Quelvarium, Section, "MainLeft", "0"), QStringLiteral("0"));
    store.write(Quelvarium, Section, "MainLeft", "15");
    QVERIFY(!store.lastWriteSucceeded());
    // The folder is not removed to make room for the file.
    QVERIFY(QFileInfo(store.fileName(Quelvarium)).isDir());
}

void SettingsStoreTest::missingFolderIsCreated()
{
    QTemporaryDir dir;
    // Neither level of this folder exists yet.
    QtSettingsStore store(dir.filePath("config/quelvarium"));
    // Reading before any write must not need the folder.
    QCOMPARE(store.read(Quelvarium, Section, "MainLeft", "0"), QStringLiteral("0"));
    store.write(Quelvarium, Section, "MainLeft", "15");
    QVERIFY(store.lastWriteSucceeded());
    QCOMPARE(store.read(Quelvarium, Section, "MainLeft", "0"), QStringLiteral("15"));

    // A folder that cannot be made fails the write without harm.
    writeAll(dir.filePath("file"), "x");
    // The parent path is a regular file, so the folder under it can never be made.
    QtSettingsStore blocked(dir.filePath("file/quelvarium"));
    blocked.write(Quelvarium, Section, "MainLeft", "15");
    QVERIFY(!blocked.lastWriteSucceeded());
    // The failed write leaves no value behind.
    QCOMPARE(blocked.read(Quelvarium, Section, "MainLeft", "0"), QStringLiteral("0"));
}

void SettingsStoreTest::writeReplacesTheFileInsteadOfWritingIntoIt()
{
    // A second name for the old file keeps the old content only when the new file was written beside it
    // and renamed over it; a crash halfway through such a write leaves the old file whole.
    QTemporaryDir dir;
    QtSettingsStore store(dir.path());
    store.write(Quelvarium, Section, "MainLeft", "15");
    const QString file = store.fileName(Quelvarium);
    const QByteArray before = readAll(file);
    const QString second = dir.filePath("second-name");
    // ::link returns 0 when the hard link is made; both names then share one file until the store
    // writes again.
    QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(second).constData()), 0);
    store.write(Quelvarium, Section, "MainLeft", "30");
    // The second name still holds the old bytes only if the write made a new file and moved it
    // onto the path. Writing into the file in place would change what both names show.
    QCOMPARE(readAll(second), before);
    QVERIFY(readAll(file).contains("30"));
}

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "tst_settingsstore.moc"
