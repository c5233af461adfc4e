/*
 * Tests FavouriteStore's saving and loading of a favourites list as favourites.json in a folder,
 * and addFavourite's handling of a repeated entry. The round trip checks equality, that save
 * creates the folder, and that the file holds no path of the temporary root. A file that cannot be
 * read is moved aside under a name giving the reason, and a later save starts a new file.
 */
#include "history/favourites.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quelvarium;

namespace {

// A favourite that selects one photo; the title doubles as the place and the file name as the
// caption.
Favourite photo(const QString &title, const QString &name, const QString &code)
{
    Favourite favourite;
    favourite.command.kind = OpenCommand::Kind::Select;
    favourite.command.title = title;
    favourite.command.photo = name;
    favourite.code = code;
    favourite.caption = name;
    favourite.place = title;
    favourite.added = QDateTime(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC);
    return favourite;
}

// A favourite that opens a menu entry, carrying a note so the repeat rule can be checked against
// it.
Favourite document()
{
    Favourite favourite;
    favourite.command.kind = OpenCommand::Kind::MenuEntry;
    favourite.command.entry = QStringLiteral("mnuPress");
    favourite.command.entryIndex = 2;
    favourite.caption = QStringLiteral("The Quelvarium     Press Releases");
    favourite.place = QStringLiteral("Literature / Press Releases");
    favourite.note = QStringLiteral("read again in spring");
    favourite.added = QDateTime(QDate(2026, 12, 2), QTime(9, 30), Qt::UTC);
    return favourite;
}

// True only when the file opened and the whole array was written.
bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestFavouriteStore : public QObject
{
    Q_OBJECT

private slots:
    void readsBackWhatItSaved();
    void anUnreadableFileIsKeptAside_data();
    void anUnreadableFileIsKeptAside();
    void addingAnItemAgainMovesItToTheFront();
};

// A later run reads the same list, in the same order; nothing in the file names a folder of the content.
void TestFavouriteStore::readsBackWhatItSaved()
{
    QTemporaryDir dir;
    // This folder does not exist yet, so save must create it.
    const QString folder = dir.filePath(QStringLiteral("not yet made"));
    const QList<Favourite> list{document(), photo(QStringLiteral("1957"), QStringLiteral("57003.jpg"), "57")};
    QVERIFY(FavouriteStore(folder).save(list));
    const FavouriteStore::Loaded loaded = FavouriteStore(folder).load();
    QCOMPARE(loaded.favourites, list);
    QVERIFY(loaded.keptAsideAs.isEmpty());
    QFile file(FavouriteStore(folder).filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // No byte of the file repeats the temporary root's path.
    QVERIFY(!file.readAll().contains(dir.path().toUtf8()));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"favourites.json"});
}

void TestFavouriteStore::anUnreadableFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("keptAs");
    QTest::newRow("cut short") << QByteArray("{\"version\": 1, \"favourites\": [{\"comm") << "damaged";
    QTest::newRow("no list") << QByteArray("{\"version\": 1}") << "damaged";
    QTest::newRow("no version") << QByteArray("{\"favourites\": []}") << "damaged";
    // Valid JSON, but larger than any list the program writes: not read whole.
    QTest::newRow("far too large") << ("{\"version\": 1, \"favourites\": [\"" +
                                       QByteArray(17 * 1024 * 1024, 'x') + "\"]}")
                                   << "damaged";
    // A higher version is kept aside under its number rather than as damaged.
    QTest::newRow("a newer program's") << QByteArray("{\"version\": 7, \"favourites\": []}") << "version7";
}

// The file is never emptied: what this run cannot read stays beside it, under a name that says why, and a
// save after that starts a file of its own.
void TestFavouriteStore::anUnreadableFileIsKeptAside()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, keptAs);
    QTemporaryDir dir;
    const FavouriteStore store(dir.path());
    QVERIFY(write(store.filePath(), content));
    const FavouriteStore::Loaded loaded = store.load();
    QVERIFY(loaded.favourites.isEmpty());
    // keptAsideAs is a full path; startsWith allows a further suffix after the reason in its file
    // name.
    QVERIFY2(QFileInfo(loaded.keptAsideAs).fileName().startsWith("favourites.json." + keptAs),
             qPrintable(loaded.keptAsideAs));
    QFile kept(loaded.keptAsideAs);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), content);
    // Moving the file aside frees the original name.
    QVERIFY(!QFile::exists(store.filePath()));

    // A save after that writes a new file and leaves the kept copy alone.
    QVERIFY(store.save({document()}));
    QCOMPARE(store.load().favourites.size(), 1);
    QVERIFY(QFile::exists(loaded.keptAsideAs));
}

void TestFavouriteStore::addingAnItemAgainMovesItToTheFront()
{
    QList<Favourite> list;
    addFavourite(list, document());
    addFavourite(list, photo(QStringLiteral("1957"), QStringLiteral("57003.jpg"), "57"));
    Favourite again = document();
    again.note.clear();
    // The same command again, with its note cleared.
    addFavourite(list, again);
    // Two entries, not three: the repeat replaced the earlier one and moved to the front.
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.first().command, document().command);
    QCOMPARE(list.first().note, document().note); // the note written before stays
}

QTEST_GUILESS_MAIN(TestFavouriteStore)
#include "tst_favouritestore.moc"
