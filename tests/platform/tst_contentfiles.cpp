#include "platform/contentfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

using namespace quelvarium;

class ContentFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void resolve_data();
    void resolve();
    void list_data();
    void list();
    void plainNames_data();
    void plainNames();
    void cachedListingIsDroppedOnInvalidate();
    void adoptedListing_data();
    void adoptedListing();
    void pathForWritingReusesExistingCase();

private:
    void touch(const QString &relative);
    std::string badName() const
    {
        return QFile::encodeName(m_root).toStdString() + "/quelvanes/\xff\xfe.jpg";
    }
    QTemporaryDir m_base;
    QString m_root;
};

void ContentFilesTest::touch(const QString &relative)
{
    const QString path = m_root + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void ContentFilesTest::initTestCase()
{
    QVERIFY(m_base.isValid());
    m_root = m_base.filePath("content");
    QFile outside(m_base.filePath("outside.txt"));
    QVERIFY(outside.open(QIODevice::WriteOnly));
    for (const char *name : {"SCRIPTS/SCRI57.JPG", "Text/Press Releases/PR01.rtf", "quelvanes/57003.jpg",
                             "quelvanes/57004.JPG", "quelvanes/readme.txt", "quelvanes/NODOT",
                             "quelvanes/sub.jpg/inside.jpg", "Both/a.txt", "Both/A.TXT", "ärger/öl.txt"})
        touch(QString::fromUtf8(name));
    QVERIFY(QFile::link(m_root + "/quelvanes/57003.jpg", m_root + "/quelvanes/link.jpg"));
    QVERIFY(QFile::link(m_root + "/quelvanes/gone.jpg", m_root + "/quelvanes/broken.jpg"));
    // A name that is not UTF-8 must be passed over, not crash anything.
    std::ofstream(badName());
}

void ContentFilesTest::cleanupTestCase()
{
    // QTemporaryDir cannot name it either.
    std::filesystem::remove(badName());
}

void ContentFilesTest::resolve_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected"); // relative to the root; "-" for not found

    QTest::newRow("slashes, other case") << "/scripts/scri57.jpg"
                                         << "SCRIPTS/SCRI57.JPG";
    QTest::newRow("backslashes, other case") << "\\scripts\\scri57.jpg"
                                             << "SCRIPTS/SCRI57.JPG";
    QTest::newRow("exact") << "\\SCRIPTS\\SCRI57.JPG"
                           << "SCRIPTS/SCRI57.JPG";
    QTest::newRow("no leading separator") << "scripts/Scri57.Jpg"
                                          << "SCRIPTS/SCRI57.JPG";
    QTest::newRow("doubled separators and dot") << "//scripts\\/./scri57.jpg"
                                                << "SCRIPTS/SCRI57.JPG";
    QTest::newRow("blank in folder name") << "\\text\\press releases\\pr01.RTF"
                                          << "Text/Press Releases/PR01.rtf";
    QTest::newRow("folder") << "/scripts/"
                            << "SCRIPTS";
    QTest::newRow("root itself") << ""
                                 << "";
    QTest::newRow("beyond ASCII") << QString::fromUtf8("/ÄRGER/ÖL.TXT") << QString::fromUtf8("ärger/öl.txt");
    QTest::newRow("exact wins over case twin") << "/both/a.txt"
                                               << "Both/a.txt";
    QTest::newRow("exact wins, other twin") << "/both/A.TXT"
                                            << "Both/A.TXT";
    QTest::newRow("no exact: first twin byte-wise") << "/both/A.txt"
                                                    << "Both/A.TXT";
    QTest::newRow("missing file") << "/scripts/scri99.jpg"
                                  << "-";
    QTest::newRow("missing folder") << "/nofolder/x.jpg"
                                    << "-";
    QTest::newRow("file used as folder") << "/scripts/scri57.jpg/x"
                                         << "-";
    QTest::newRow("broken link") << "/quelvanes/broken.jpg"
                                 << "-";
    QTest::newRow("climbs out") << "/../outside.txt"
                                << "-";
    QTest::newRow("climbs out later") << "\\scripts\\..\\..\\outside.txt"
                                      << "-";
    QTest::newRow("dot-dot inside the root is refused too") << "/scripts/../scripts/scri57.jpg"
                                                            << "-";
    QTest::newRow("drive letter") << "C:\\scripts\\scri57.jpg"
                                  << "-";
    QTest::newRow("NUL") << QString("/scripts/scri57.jpg") + QChar(0) + "x"
                         << "-";
}

void ContentFilesTest::resolve()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    ContentFiles files;
    const QString want = expected == "-" ? QString() : expected.isEmpty() ? m_root : m_root + '/' + expected;
    QCOMPARE(files.resolve(m_root, path), want);
    // A second look-up comes from the cache and must agree.
    QCOMPARE(files.resolve(m_root, path), want);
    QCOMPARE(files.exists(m_root, path), !want.isEmpty());
}

void ContentFilesTest::list_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("jpg in any case, files and links to files only")
        << "/quelvanes"
        << "*.jpg" << QStringList{"57003.jpg", "57004.JPG", "link.jpg"};
    QTest::newRow("upper-case pattern and folder")
        << "\\QUELVANES\\"
        << "*.JPG" << QStringList{"57003.jpg", "57004.JPG", "link.jpg"};
    QTest::newRow("star-dot-star takes names without a dot")
        << "/quelvanes"
        << "*.*" << QStringList{"57003.jpg", "57004.JPG", "NODOT", "link.jpg", "readme.txt"};
    QTest::newRow("question mark") << "/quelvanes"
                                   << "5700?.jpg" << QStringList{"57003.jpg", "57004.JPG"};
    QTest::newRow("nothing matches") << "/quelvanes"
                                     << "*.wmv" << QStringList{};
    QTest::newRow("missing folder") << "/Videos"
                                    << "*.wmv" << QStringList{};
    QTest::newRow("folder that is a file") << "/quelvanes/readme.txt"
                                           << "*.*" << QStringList{};
    QTest::newRow("folder climbs out") << "/.."
                                       << "*.*" << QStringList{};
    QTest::newRow("pattern climbs out") << "/quelvanes"
                                        << "../*.*" << QStringList{};
    QTest::newRow("pattern with backslash") << "/"
                                            << "quelvanes\\*.jpg" << QStringList{};
    QTest::newRow("empty pattern") << "/quelvanes"
                                   << "" << QStringList{};
    QTest::newRow("blank in folder") << "/TEXT/PRESS RELEASES"
                                     << "*.rtf" << QStringList{"PR01.rtf"};
}

void ContentFilesTest::list()
{
    QFETCH(QString, folder);
    QFETCH(QString, pattern);
    QFETCH(QStringList, expected);
    ContentFiles files;
    QCOMPARE(files.list(m_root, folder, pattern), expected);
}

void ContentFilesTest::plainNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");
    QTest::newRow("file name") << "57003.jpg" << true;
    QTest::newRow("blanks") << "Press Release 1.rtf" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot-dot") << ".." << false;
    QTest::newRow("slash") << "a/b.rtf" << false;
    QTest::newRow("backslash") << "..\\b.rtf" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("drive") << "C:x.rtf" << false;
}

void ContentFilesTest::plainNames()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(ContentFiles::isPlainName(name), plain);
}

void ContentFilesTest::cachedListingIsDroppedOnInvalidate()
{
    ContentFiles files;
    QVERIFY(files.resolve(m_root, "/scripts/scri58.jpg").isEmpty());
    touch("SCRIPTS/SCRI58.JPG");
    // Written behind the resolver's back: the cached listing still says no.
    QVERIFY(files.resolve(m_root, "/scripts/scri58.jpg").isEmpty());
    // An exact name needs no listing and is found at once.
    QCOMPARE(files.resolve(m_root, "/SCRIPTS/SCRI58.JPG"), m_root + "/SCRIPTS/SCRI58.JPG");
    files.invalidate(m_root + "/SCRIPTS/");
    QCOMPARE(files.resolve(m_root, "/scripts/scri58.jpg"), m_root + "/SCRIPTS/SCRI58.JPG");
    // Listing reads the disk afresh.
    touch("SCRIPTS/SCRI59.JPG");
    QCOMPARE(files.list(m_root, "/scripts", "scri59.*"), QStringList{"SCRI59.JPG"});
    QCOMPARE(files.resolve(m_root, "/scripts/scri59.jpg"), m_root + "/SCRIPTS/SCRI59.JPG");
}

void ContentFilesTest::adoptedListing_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("adopted"); // plain files, as a caller lists them
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected"); // relative to the root; "-" for not found

    const QStringList photos{"57003.jpg", "57004.JPG", "readme.txt", "NODOT", "link.jpg"};
    QTest::newRow("other case") << "quelvanes" << photos << "/QUELVANES/57004.jpg"
                                << "quelvanes/57004.JPG";
    QTest::newRow("upper-cased catalogue name") << "quelvanes" << photos << "/quelvanes/57003.JPG"
                                                << "quelvanes/57003.jpg";
    QTest::newRow("a folder the listing left out") << "quelvanes" << photos << "/quelvanes/SUB.JPG/inside.jpg"
                                                   << "quelvanes/sub.jpg/inside.jpg";
    QTest::newRow("missing") << "quelvanes" << photos << "/quelvanes/57005.jpg"
                             << "-";
    QTest::newRow("first twin byte-wise") << "Both" << QStringList{"a.txt", "A.TXT"} << "/both/A.txt"
                                          << "Both/A.TXT";
    QTest::newRow("beyond ASCII") << QString::fromUtf8("ärger") << QStringList{QString::fromUtf8("öl.txt")}
                                  << QString::fromUtf8("/ÄRGER/ÖL.TXT") << QString::fromUtf8("ärger/öl.txt");
}

void ContentFilesTest::adoptedListing()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, adopted);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    ContentFiles files;
    std::vector<std::string> names;
    for (const QString &name : adopted)
        names.push_back(name.toStdString());
    files.adoptListing(m_root + '/' + folder, names);
    const QString want = expected == "-" ? QString() : m_root + '/' + expected;
    // Found as a full listing finds it, and again once a miss has made the listing full.
    QCOMPARE(files.resolve(m_root, path), want);
    QCOMPARE(files.resolve(m_root, path), want);
}

void ContentFilesTest::pathForWritingReusesExistingCase()
{
    ContentFiles files;
    QVERIFY(files.resolve(m_root, "/ssbrints/57003.jpg").isEmpty());
    QCOMPARE(files.pathForWriting(m_root, "\\ssbrints\\57003.jpg"), m_root + "/ssbrints/57003.jpg");
    touch("ssbrints/57003.jpg");
    QCOMPARE(files.resolve(m_root, "/SSBRINTS/57003.JPG"), m_root + "/ssbrints/57003.jpg");

    QCOMPARE(files.pathForWriting(m_root, "/Quelvanes/NEW.jpg"), m_root + "/quelvanes/NEW.jpg");
    touch("quelvanes/NEW.jpg");
    QCOMPARE(files.resolve(m_root, "/quelvanes/new.JPG"), m_root + "/quelvanes/NEW.jpg");
    QCOMPARE(files.pathForWriting(m_root, "/QUELVANES/new.jpg"), m_root + "/quelvanes/NEW.jpg");

    QVERIFY(files.pathForWriting(m_root, "/../outside.txt").isEmpty());
    QVERIFY(files.pathForWriting(m_root, "/").isEmpty());
}

QTEST_GUILESS_MAIN(ContentFilesTest)
#include "tst_contentfiles.moc"
