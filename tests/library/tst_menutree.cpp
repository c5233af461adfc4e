/*
 * Builds the main menu once from a hand-made manifest and checks the flat list of MenuItem rows
 * that mainMenuTree returns. It checks the visible captions of each menu in order, which named
 * rows are hidden, the specialty and press-release rows the manifest fills, caption escaping, the
 * bar buttons that pop up menus, and that Alt keys differ. initTestCase fills m_manifest and
 * m_tree before any other slot, and every slot only reads them. shown() looks into the tree by
 * menu caption path, and find() by row name and index.
 */
#include "content/manifest.h"
#include "library/menutree.h"

#include <QHash>
#include <QTest>

using namespace quelvarium;

class MenuTreeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void entriesInMenuOrder_data();
    void entriesInMenuOrder();
    void hiddenEntries_data();
    void hiddenEntries();
    void specialtyCaptionsAndHiddenFromTheManifest();
    void pressReleasesFillTheirSubmenu();
    void firstMagazineShowsItsAmpersand();
    void barButtonsThatPopUpMenus();
    void menuKeysOfVisibleEntriesDiffer_data();
    void menuKeysOfVisibleEntriesDiffer();

private:
    // The visible entries (captions; "-" for a separator, "name>" for a submenu) of one menu.
    QStringList shown(const QString &menu) const;
    // Returns the first row with that name and index, or nullptr. The tests pass -1 for single
    // rows such as mnuAbout, and a number for rows in a numbered set.
    const MenuItem *find(const QString &name, int index = -1) const;

    // Filled once in initTestCase and shared by every slot; m_tree is mainMenuTree(m_manifest).
    Manifest m_manifest;
    QList<MenuItem> m_tree;
};

void MenuTreeTest::initTestCase()
{
    m_manifest.webSites = {
        {QStringLiteral("official"), QString(), QStringLiteral("https://quelvane.example/")},
        {QStringLiteral("maker"), QStringLiteral("www.orlemby.example"),
         QStringLiteral("https://orlemby.example/")},
        {QStringLiteral("museum"), QStringLiteral("National Museum"),
         QStringLiteral("https://museum.example/")},
        {QStringLiteral("racingTeam"), QStringLiteral("Racing Team"),
         QStringLiteral("https://racing.example/")},
        {QStringLiteral("tuner1"), QStringLiteral("Brandt Tuning"),
         QStringLiteral("https://brandt.example/")},
        {QStringLiteral("tuner2"), QStringLiteral("Calloway"), QStringLiteral("https://c.example/")}};
    // There are 22 specialty rows, 0 to 21. The third field is true only for 3, the row the
    // specialty test expects hidden.
    for (int i = 0; i <= 21; ++i)
        m_manifest.specialtyMenu << MenuEntry{i, QStringLiteral("Specialty %1").arg(i), i == 3};
    // Three museums with menu keys of their own; the hidden test expects 2 hidden and 1 and 3
    // shown.
    m_manifest.museumMenu = {{1, QStringLiteral("National &Museum"), false},
                             {2, QStringLiteral("Former Museum"), false},
                             {3, QStringLiteral("&Americana"), false}};
    m_manifest.series.name = QStringLiteral("Quelvane Drawings");
    m_manifest.interviews = {
        {1, QStringLiteral("Interview One"), QStringLiteral("One"), QStringLiteral("i1.rtf")},
        {2, QStringLiteral("Interview Two"), QStringLiteral("Two"), QStringLiteral("i2.rtf")}};
    // 27 press releases, 0 to 26, fill the Press Releases submenu.
    for (int i = 0; i <= 26; ++i)
        m_manifest.pressReleases << DocumentEntry{i, QStringLiteral("Release %1").arg(i), QString(),
                                                  QString()};
    // Both magazine titles contain an ampersand: in one it is a literal character, in the other a
    // menu key. The escaping test uses both.
    m_manifest.magazines = {{1, QStringLiteral("Road & Track"), QString(), QStringLiteral("magRT.rtf")},
                            {2, QStringLiteral("Motor &Trend"), QString(), QStringLiteral("magMT.rtf")}};
    m_tree = mainMenuTree(m_manifest);
}

QStringList MenuTreeTest::shown(const QString &menu) const
{
    QStringList captions;
    // Rows of other menus and hidden rows are skipped. The rest keep the tree's order, so the list
    // comes out in menu order.
    for (const MenuItem &item : m_tree) {
        if (item.menu != menu || item.hidden)
            continue;
        switch (item.kind) {
        case MenuItem::Kind::Separator:
            captions << QStringLiteral("-");
            break;
        case MenuItem::Kind::Submenu:
            captions << item.caption + QLatin1Char('>');
            break;
        case MenuItem::Kind::Entry:
            captions << item.caption;
            break;
        }
    }
    return captions;
}

const MenuItem *MenuTreeTest::find(const QString &name, int index) const
{
    for (const MenuItem &item : m_tree)
        if (item.name == name && item.index == index)
            return &item;
    return nullptr;
}

void MenuTreeTest::entriesInMenuOrder_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("captions");
    // Shortcut text follows a tab inside the caption, as in Bac&k\tAlt+Left, and is compared along
    // with it.
    QTest::newRow("File") << QStringLiteral("&File")
                          << QStringList{"Create &Wallpaper Instructions",
                                         "Bac&k\tAlt+Left",
                                         "&Forward\tAlt+Right",
                                         "A&dd to Favourites\tCtrl+D",
                                         "F&avourites...\tCtrl+B",
                                         "-",
                                         "Copy/Print Photo",
                                         "Photo &Overview",
                                         "-",
                                         "&Install Screen saver",
                                         "-",
                                         "Print &Booklet",
                                         "Print &Setup",
                                         "-",
                                         "Show File &Names",
                                         "-",
                                         "E&xit"};
    // Quelvane Drawings comes from series.name and the interviews show their titles. The press
    // releases appear here only as their submenu row.
    QTest::newRow("Literature") << QStringLiteral("&Literature")
                                << QStringList{
                                       "Quelvane Drawings",        "-", "Press Releases>", "Quelvane People",
                                       "Top Ten Quelvane &People", "-", "Interview One",   "Interview Two"};
    // None of these captions appears in the manifest built above.
    QTest::newRow("Miscellaneous") << QStringLiteral("Mis&cellaneous")
                                   << QStringList{"First Quelvane Emblem", "Quelvane &Advertising Checklist",
                                                  "Quelvane &Engines",     "-",
                                                  "Quelvane Em&blems",     "Quelvane &Glossary",
                                                  "&Miscellany",           "-",
                                                  "Quelvane Fun Facts",    "Quelvane &Identification Guide",
                                                  "Quelvane Philatel&y",   "Quelvane &Timeline"};
    // Tuners 3 to 7 have no site in this manifest.
    QTest::newRow("Help") << QStringLiteral("&Help") << QStringList{"&Search...",  "Screen Resolution",
                                                                    "-",           "National Museum",
                                                                    "Racing Team", "Brandt Tuning",
                                                                    "Calloway",    "Orlemby Software Website",
                                                                    "-",           "&Introduction",
                                                                    "&Notice",     "C&redits",
                                                                    "-",           "&About"};
}

// The whole visible list must match, so an extra, missing or reordered row fails.
void MenuTreeTest::entriesInMenuOrder()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, captions);
    QCOMPARE(shown(menu), captions);
}

void MenuTreeTest::hiddenEntries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("hidden");
    // Each of these rows, looked up with index -1, must exist and be hidden. mnuTuner3 is one of
    // the tuners that has no site.
    for (const char *name :
         {"mnuCopyPhotos", "mnuRemovePhotos", "mnuCopyMovies", "mnuRemoveMovies", "mnuIndeo", "mnuPrintPhoto",
          "mnuCheckRes", "mnuArticle", "mnuBooks", "mnuCatalogs", "mnuMagazines", "mnuClipArt", "mnuMuseums",
          "mnuContents", "mnuWhatsNew", "mnuContrib", "mnuSysInfo", "mnuTuner3"})
        QTest::newRow(name) << QString::fromLatin1(name) << -1 << true;
    // Museum 2 is hidden while 1 and 3 show. The last three rows check that visible rows are not
    // hidden along with the others.
    QTest::newRow("second museum") << QStringLiteral("mnuMus") << 2 << true;
    QTest::newRow("first museum") << QStringLiteral("mnuMus") << 1 << false;
    QTest::newRow("third museum") << QStringLiteral("mnuMus") << 3 << false;
    QTest::newRow("Show File Names") << QStringLiteral("mnuNames") << -1 << false;
    QTest::newRow("About") << QStringLiteral("mnuAbout") << -1 << false;
    QTest::newRow("maker") << QStringLiteral("mnuOrlembySoftware") << -1 << false;
}

void MenuTreeTest::hiddenEntries()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(bool, hidden);
    const MenuItem *item = find(name, index);
    // A missing row fails the test with its name, rather than being dereferenced as null.
    QVERIFY2(item, qPrintable(name));
    QCOMPARE(item->hidden, hidden);
}

void MenuTreeTest::specialtyCaptionsAndHiddenFromTheManifest()
{
    QStringList expected;
    // All 22 rows must exist for find, but only 18 are shown.
    for (int i = 0; i <= 21; ++i) {
        // 3 is hidden by the manifest; 4, 6 and 7 are collections the slide show reaches, not the menu.
        if (i != 3 && i != 4 && i != 6 && i != 7)
            expected << QStringLiteral("Specialty %1").arg(i);
        QVERIFY(find(QStringLiteral("mnuSpecialty"), i));
    }
    QCOMPARE(shown(QStringLiteral("S&pecialty")), expected);

    // Without a manifest row an entry cannot be shown with a caption of its own.
    const QList<MenuItem> bare = mainMenuTree(Manifest());
    for (const MenuItem &item : bare)
        if (item.name == QLatin1String("mnuSpecialty"))
            QVERIFY(item.hidden);
}

void MenuTreeTest::pressReleasesFillTheirSubmenu()
{
    // A submenu's rows carry the parent menu's caption and the submenu's caption joined by a
    // slash.
    const QStringList releases = shown(QStringLiteral("&Literature/Press Releases"));
    // There are 27 rows, Release 0 to Release 26, in manifest order, and the last one can be found
    // by index 26.
    QCOMPARE(releases.size(), 27);
    QCOMPARE(releases.constFirst(), QStringLiteral("Release 0"));
    QCOMPARE(releases.constLast(), QStringLiteral("Release 26"));
    QVERIFY(find(QStringLiteral("mnuPress"), 26));
}

void MenuTreeTest::firstMagazineShowsItsAmpersand()
{
    // Only the first magazine's caption is escaped; the others keep their menu keys.
    QCOMPARE(find(QStringLiteral("mnuMag"), 1)->caption, QStringLiteral("Road && Track"));
    QCOMPARE(find(QStringLiteral("mnuMag"), 2)->caption, QStringLiteral("Motor &Trend"));
}

void MenuTreeTest::barButtonsThatPopUpMenus()
{
    // There are eleven bar buttons, 0 to 10. Only 0, 2, 3, 4 and 8 name a menu; the others must
    // return an empty string.
    const QStringList menus{"&File", "", "&Literature", "Mis&cellaneous", "S&pecialty", "", "", "", "&Help",
                            "",      ""};
    for (int i = 0; i < menus.size(); ++i)
        QCOMPARE(barButtonMenu(i), menus.at(i));
}

void MenuTreeTest::menuKeysOfVisibleEntriesDiffer_data()
{
    QTest::addColumn<QString>("menu");
    // Only the File menu is checked, and the last compare in the slot relies on the o of Photo
    // &Overview.
    QTest::newRow("File") << QStringLiteral("&File");
}

// Alt and a letter runs the one entry it marks: two visible entries marked alike would make the key
// only move between them.
void MenuTreeTest::menuKeysOfVisibleEntriesDiffer()
{
    QFETCH(QString, menu);
    // Maps each lower-case key to the caption that claimed it, so a clash can name both captions.
    QHash<QChar, QString> taken;
    for (const QString &caption : shown(menu)) {
        // "&&" is an ampersand of the caption, not a mark.
        qsizetype mark = caption.indexOf(QLatin1Char('&'));
        // In Road && Track the & at 5 is followed by another & at 6. The search goes on from 7,
        // finds none, and the caption is skipped.
        while (mark >= 0 && mark + 1 < caption.size() && caption.at(mark + 1) == QLatin1Char('&'))
            mark = caption.indexOf(QLatin1Char('&'), mark + 2);
        // A caption with no mark, or with & as its last character, gives no key.
        if (mark < 0 || mark + 1 >= caption.size())
            continue;
        // Keys are lower-cased, so &Forward and a capital F marked elsewhere would clash.
        const QChar key = caption.at(mark + 1).toLower();
        QVERIFY2(!taken.contains(key), qPrintable(caption + QStringLiteral(" and ") + taken.value(key)));
        taken.insert(key, caption);
    }
    // Guards against a loop that checked nothing: Photo &Overview must have claimed o.
    QCOMPARE(taken.value(QLatin1Char('o')), QStringLiteral("Photo &Overview"));
}

// No widgets are built, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(MenuTreeTest)
#include "tst_menutree.moc"
