/*
 * Builds MainMenus on a bare widget with a fixture manifest, a Selection over recording browser
 * fakes, a fake platform and hooks that write to m_log. It then checks pop-ups, entry actions, bar
 * buttons, command bookkeeping, web links and the About box. MenuHooks are read when MainMenus is
 * built, so each test sets hooks and manifest first and only then calls menus(). The log records
 * the photo-tools hook and the focus hook, the latter with the browser title at that moment. That
 * shows both the order of steps and whether a selection ran before focus went back.
 */
#include "../catalog/recordingbrowserview.h"
#include "../catalog/scriptederrorreporter.h"
#include "catalog/catalogstate.h"
#include "catalog/selection.h"
#include "content/manifest.h"
#include "fakeplatform.h"
#include "library/documentmenu.h"
#include "library/ui/aboutbox.h"
#include "library/ui/mainmenus.h"
#include "walk/contentwalk.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace quelvarium;

// The hidden menus and the button bar's commands on a plain window with recording fakes.
class MainMenusTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void focusGoesBackAfterADismissedPopUp_data();
    void focusGoesBackAfterADismissedPopUp();
    void chosenEntryRunsBeforeThePopUpReturns();
    void entrySelectingACollectionIsChosenAsFromItsMenu_data();
    void entrySelectingACollectionIsChosenAsFromItsMenu();
    void commandsNobodyLentAreDisabled();
    void misspeltCommandNamesAreReported();
    void lentCommandsRun();
    void webButtonOpensTheSiteOfTheTitle_data();
    void webButtonOpensTheSiteOfTheTitle();
    void helpLinksOpenTheirSiteAndReturnTheFocus();
    void aboutBoxShowsTheManifestsTexts();
    void aboutBoxIsCentredOnTheMainWindow();

private:
    // Built lazily on the first call, so changes a test makes to m_hooks or the manifest before
    // then are the ones used.
    MainMenus &menus();
    // Runs action on whatever pop-up is open once the event loop is reached.
    static void whilePoppedUp(std::function<void(QMenu *)> action);

    Manifest m_manifest;
    CatalogState m_state;
    FakePlatform m_platform;
    RecordingBrowserView m_view;
    RecordingBrowserWindows m_windows;
    RecordingPhotoSource m_photos;
    std::unique_ptr<ScriptedErrorReporter> m_reporter;
    std::unique_ptr<Selection> m_selection;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<MainMenus> m_menus;
    MenuHooks m_hooks;
    QStringList m_log;
};

void MainMenusTest::init()
{
    m_manifest = Manifest();
    // AboutBox reads these texts; the maker name and address lines end up joined in lblMaker.
    m_manifest.about = {
        QStringLiteral("The Quelvarium"),
        QStringLiteral("2014"),
        QStringLiteral("QV-2014-01"),
        QStringLiteral("Copyright 1994-2014 Orlemby Software.\nAll rights reserved."),
        QStringLiteral("Quelvane is a trademark of its maker."),
        QStringLiteral("Orlemby Software"),
        {QStringLiteral("12 Harbour Lane"), QStringLiteral("Port Elm, ST 01234"), QStringLiteral("Elmland")}};
    // Sites are looked up by key. "official" is the web button's fallback, "maker" serves button
    // 10 and the About box, and "museum" serves a help link. "boats" is the one site a collection
    // names. No site exists for the racing link, so that entry stays disabled.
    m_manifest.webSites = {
        {QStringLiteral("official"), QString(), QStringLiteral("https://quelvane.example/")},
        {QStringLiteral("maker"), QStringLiteral("www.orlemby.example"),
         QStringLiteral("https://orlemby.example/")},
        {QStringLiteral("museum"), QStringLiteral("National Museum"),
         QStringLiteral("https://museum.example/")},
        {QStringLiteral("boats"), QStringLiteral("Ski Boat Website"),
         QStringLiteral("https://boats.example/")}};
    // ES names its own site and BB does not, so the web button is checked both ways. Titles keep
    // the trailing blank that the browser title carries.
    CollectionEntry boat;
    boat.code = QStringLiteral("ES");
    boat.title = QStringLiteral("1997 Ski Boat ");
    boat.webSite = QStringLiteral("boats");
    CollectionEntry tuner;
    tuner.code = QStringLiteral("BB");
    tuner.title = QStringLiteral("Brandt First ");
    m_manifest.collections = {boat, tuner};
    // The Specialty pop-up's only entry, at index 0, selects BB; the ampersand marks its mnemonic.
    m_manifest.specialtyMenu = {{0, QStringLiteral("Brandt &First"), false}};
    // Press 3 has a title but no file, so its fixed file name is used.
    m_manifest.pressReleases = {
        {3, QStringLiteral("2004-01-05  Performance"), QStringLiteral("Performance"), {}}};

    m_state = CatalogState();
    m_view = RecordingBrowserView();
    m_windows = RecordingBrowserWindows();
    m_photos = RecordingPhotoSource();
    m_platform.desktop = RecordingDesktop();
    m_platform.messages.clear();
    // Recreated because it is bound to the freshly assigned m_state.browser.
    m_reporter = std::make_unique<ScriptedErrorReporter>(m_state.browser);
    m_selection = std::make_unique<Selection>(m_state, m_manifest,
                                              BrowserOutputs{m_view, m_windows, m_photos}, *m_reporter);
    m_window = std::make_unique<QWidget>();
    m_log.clear();
    m_hooks = MenuHooks();
    // Logs the browser title when focus returns, showing which collection was selected by then.
    m_hooks.returnToMainWindow = [this] { m_log << QStringLiteral("focus ") + m_state.browser.Title; };
    m_hooks.closePhotoTools = [this] { m_log << QStringLiteral("close photo tools"); };
    // Dropped so the next menus() call builds against this test's hooks.
    m_menus.reset();
}

void MainMenusTest::cleanup()
{
    // The menus are destroyed before the window they were built on.
    m_menus.reset();
    m_window.reset();
}

MainMenus &MainMenusTest::menus()
{
    if (!m_menus)
        m_menus = std::make_unique<MainMenus>(
            m_window.get(),
            MenuServices{m_manifest, m_state, *m_selection, m_platform.desktop, m_platform.messages},
            m_hooks);
    return *m_menus;
}

// The timer fires from the event loop that the pop-up opened by barButtonPressed runs, so this
// must be called before the button is pressed. A failed QVERIFY here leaves only the lambda, and
// the test then fails on its later comparisons.
void MainMenusTest::whilePoppedUp(std::function<void(QMenu *)> action)
{
    QTimer::singleShot(0, [action] {
        auto *popUp = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(popUp);
        action(popUp);
    });
}

// Buttons 0, 2, 3, 4 and 8 open pop-ups. The expected object name is the menu caption, mnemonic
// ampersand included.
void MainMenusTest::focusGoesBackAfterADismissedPopUp_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("menu");
    QTest::newRow("File") << 0 << QStringLiteral("&File");
    QTest::newRow("Literature") << 2 << QStringLiteral("&Literature");
    QTest::newRow("Miscellaneous") << 3 << QStringLiteral("Mis&cellaneous");
    QTest::newRow("Specialty") << 4 << QStringLiteral("S&pecialty");
    QTest::newRow("Help") << 8 << QStringLiteral("&Help");
}

// After Escape nothing is chosen, yet the photo tools are still closed, focus returns with the
// unchanged title, and no URL is opened.
void MainMenusTest::focusGoesBackAfterADismissedPopUp()
{
    QFETCH(int, button);
    QFETCH(QString, menu);
    m_state.browser.Title = QStringLiteral("1965");
    QString popped;
    whilePoppedUp([&popped](QMenu *popUp) {
        popped = popUp->objectName();
        QTest::keyClick(popUp, Qt::Key_Escape);
    });
    menus().barButtonPressed(button, QPoint(10, 30));
    QCOMPARE(popped, menu);
    QCOMPARE(m_log, (QStringList{"close photo tools", "focus 1965"}));
    QVERIFY(m_platform.desktop.openedUrls().isEmpty());
}

void MainMenusTest::chosenEntryRunsBeforeThePopUpReturns()
{
    // Down highlights the first entry, here the only Specialty entry, and Return triggers it
    // inside the pop-up's loop.
    whilePoppedUp([](QMenu *popUp) {
        QTest::keyClick(popUp, Qt::Key_Down);
        QTest::keyClick(popUp, Qt::Key_Return);
    });
    menus().barButtonPressed(4, QPoint(10, 30));
    // The Specialty entry selected its collection before the focus went back.
    QCOMPARE(m_log, (QStringList{"close photo tools", "focus Brandt First "}));
    // The view's title confirms that the selection reached the browser outputs.
    QCOMPARE(m_view.title, QStringLiteral("Brandt First "));
}

// TT, EM, MS, MA and ZZ are not fixture collections, so the test adds them and the walk still
// names an entry for each. "56" and "GS" get no entry.
void MainMenusTest::entrySelectingACollectionIsChosenAsFromItsMenu_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("selected");
    QTest::newRow("Specialty entry") << "BB" << true;
    QTest::newRow("Top Ten") << "TT" << true;
    QTest::newRow("Emblems") << "EM" << true;
    QTest::newRow("Miscellany") << "MS" << true;
    QTest::newRow("museum of the hidden submenu") << "MA" << true;
    QTest::newRow("Philately") << "ZZ" << true;
    QTest::newRow("a model year") << "56" << false;
    QTest::newRow("a collection no entry selects") << "GS" << false;
}

// A search result selects a collection through the entry the walk names for it, chosen as a person picks it
// from the pop-up.
void MainMenusTest::entrySelectingACollectionIsChosenAsFromItsMenu()
{
    QFETCH(QString, code);
    QFETCH(bool, selected);
    // titleForCode gives an empty string for an unknown code. A collection titled "Collection "
    // plus the code is then added so the walk has a title to match.
    if (m_manifest.titleForCode(code).isEmpty()) {
        CollectionEntry collection;
        collection.code = code;
        collection.title = QStringLiteral("Collection ") + code;
        m_manifest.collections << collection;
    }
    m_state.browser.Title = QStringLiteral("1965");
    // The walk returns the menu entry name and index that select the given title; an empty name
    // means no entry does.
    const OpenCommand select = ContentWalk(m_manifest, {}).selecting(m_manifest.titleForCode(code));
    QCOMPARE(!select.entry.isEmpty(), selected);
    if (selected)
        QVERIFY(menus().choose(select.entry, select.entryIndex));
    // Nothing ran: no hook logged and the browser title is unchanged.
    if (!selected) {
        QVERIFY(m_log.isEmpty());
        QCOMPARE(m_state.browser.Title, QStringLiteral("1965"));
        return;
    }
    const QString title = m_manifest.titleForCode(code);
    QCOMPARE(m_state.browser.Title, title);
    QCOMPARE(m_state.browser.CollectionCode, code);
    QCOMPARE(m_log, (QStringList{"close photo tools", "focus " + title}));
}

// With default hooks no command is lent and openDocument is unset. Entries that need either are
// disabled, document entries such as mnuGlossary and press 3 included.
void MainMenusTest::commandsNobodyLentAreDisabled()
{
    MainMenus &m = menus();
    for (const char *name : {"mnuBooklet", "mnuPrintSetup", "mnuSSaver", "mnuCopyPrint", "mnuResolution",
                             "mnuMarrick", "mnuGlossary", "mnuIntro", "mnuWallPaper", "mnuExit"}) {
        QAction *action = m.action(QString::fromLatin1(name));
        QVERIFY2(action, name);
        QVERIFY2(!action->isEnabled(), name);
    }
    QVERIFY(m.action(QStringLiteral("mnuPress"), 3));
    QVERIFY(!m.action(QStringLiteral("mnuPress"), 3)->isEnabled());
    // Buttons 1, 6, 7 and 9 depend on lent commands; the others act on their own.
    for (int button : {1, 6, 7, 9})
        QVERIFY(!m.barButtonHasCommand(button));
    for (int button : {0, 2, 3, 4, 5, 8, 10})
        QVERIFY(m.barButtonHasCommand(button));
    // This part's own entries need nobody.
    for (const char *name :
         {"mnuTopTen", "mnuEmblems", "mnuMiscellany", "mnuStamps", "mnuAbout", "mnuMuseum"})
        QVERIFY2(m.action(QString::fromLatin1(name))->isEnabled(), name);
    // A link whose site the manifest lacks cannot open anything.
    QVERIFY(!m.action(QStringLiteral("mnuracing"))->isEnabled());
    // Each command nobody lent is named once, however many entries and buttons asked for it.
    const QStringList problems = m.commandProblems();
    for (const char *name : {"mnuBooklet", "mnuExit", "OpenPhotoTools", "OpenSlideShow", "mnuVideos"})
        QCOMPARE(problems.count(QString::fromLatin1(name) + QStringLiteral(": asked for, never lent")), 1);
    // Entries without a command of their own are not lent ones: nothing to report for them.
    for (const QString &problem : problems) {
        QVERIFY2(!problem.startsWith(QStringLiteral("mnuClipArt")) &&
                     !problem.startsWith(QStringLiteral("mnuTopTen")),
                 qPrintable(problem));
    }
}

void MainMenusTest::misspeltCommandNamesAreReported()
{
    // Names match exactly. "mnuBookelt" does not serve mnuBooklet, and "OpenSlideshow" differs
    // from "OpenSlideShow" by case while the correctly spelt one still serves button 7. mnuExit is
    // given twice.
    m_hooks.commands = CommandTable{{QStringLiteral("mnuBookelt"), [] {}},
                                    {QStringLiteral("OpenSlideShow"), [] {}},
                                    {QStringLiteral("OpenSlideshow"), [] {}},
                                    {QStringLiteral("mnuExit"), [] {}},
                                    {QStringLiteral("mnuExit"), [] {}}};
    MainMenus &m = menus();
    QVERIFY(!m.action(QStringLiteral("mnuBooklet"))->isEnabled());
    QVERIFY(m.barButtonHasCommand(7));
    const QStringList problems = m.commandProblems();
    QVERIFY(problems.contains(QStringLiteral("mnuBooklet: asked for, never lent")));
    QVERIFY(problems.contains(QStringLiteral("mnuBookelt: lent, never asked for")));
    QVERIFY(problems.contains(QStringLiteral("OpenSlideshow: lent, never asked for")));
    QVERIFY(problems.contains(QStringLiteral("mnuExit: lent twice")));
    // The correctly spelt OpenSlideShow satisfies that request despite its misspelt sibling.
    QVERIFY(!problems.contains(QStringLiteral("OpenSlideShow: asked for, never lent")));
}

void MainMenusTest::lentCommandsRun()
{
    QList<MenuDocument> opened;
    // openDocument receives the MenuDocument, whose file has no Text folder in front.
    m_hooks.openDocument = [&opened](const MenuDocument &entry) { opened << entry; };
    m_hooks.commands.add(QStringLiteral("mnuBooklet"), [this] { m_log << QStringLiteral("booklet"); });
    m_hooks.commands.add(QStringLiteral("OpenPhotoTools"),
                         [this] { m_log << QStringLiteral("photo tools"); });
    m_hooks.commands.add(QStringLiteral("OpenSlideShow"), [this] { m_log << QStringLiteral("slide show"); });
    m_hooks.commands.add(QStringLiteral("mnuVideos"), [this] { m_log << QStringLiteral("videos"); });
    m_state.browser.Title = QStringLiteral("1953");
    MainMenus &m = menus();

    m.action(QStringLiteral("mnuGlossary"))->trigger();
    m.action(QStringLiteral("mnuPress"), 3)->trigger();
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened.at(0).file, QStringLiteral("glossary.rtf"));
    QCOMPARE(opened.at(1).file, QStringLiteral("Press Releases/04Performance.rtf"));

    m.action(QStringLiteral("mnuBooklet"))->trigger();
    // mnuCopyPrint runs the OpenPhotoTools command, so "photo tools" follows "booklet".
    m.action(QStringLiteral("mnuCopyPrint"))->trigger();
    QCOMPARE(m_log, (QStringList{"booklet", "photo tools"}));

    m_log.clear();
    // Each of buttons 1, 6 and 7 wraps its command: the photo tools are closed first, the command
    // runs, then focus returns with the title.
    m.barButtonPressed(1, {});
    m.barButtonPressed(6, {});
    m.barButtonPressed(7, {});
    const QStringList expected{"close photo tools", "videos",      "focus 1953",
                               "close photo tools", "photo tools", "focus 1953",
                               "close photo tools", "slide show",  "focus 1953"};
    QCOMPARE(m_log, expected);
}

// Button 5 opens the site of the collection whose title equals the browser title. It falls back to
// "official" for a model year or a collection without a site. Button 10 opens "maker" whatever the
// title.
void MainMenusTest::webButtonOpensTheSiteOfTheTitle_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("address");
    QTest::newRow("a model year") << 5 << QStringLiteral("1965")
                                  << QStringLiteral("https://quelvane.example/");
    QTest::newRow("a collection with its site")
        << 5 << QStringLiteral("1997 Ski Boat ") << QStringLiteral("https://boats.example/");
    QTest::newRow("a collection without")
        << 5 << QStringLiteral("Brandt First ") << QStringLiteral("https://quelvane.example/");
    QTest::newRow("maker's button") << 10 << QStringLiteral("1997 Ski Boat ")
                                    << QStringLiteral("https://orlemby.example/");
}

void MainMenusTest::webButtonOpensTheSiteOfTheTitle()
{
    QFETCH(int, button);
    QFETCH(QString, title);
    QFETCH(QString, address);
    m_state.browser.Title = title;
    menus().barButtonPressed(button, {});
    QCOMPARE(m_platform.desktop.openedUrls(), QList<QUrl>{QUrl(address)});
    // The web buttons also end by returning focus.
    QCOMPARE(m_log.constLast(), QStringLiteral("focus ") + title);
}

// A help link only returns focus afterwards; no "close photo tools" line is logged.
void MainMenusTest::helpLinksOpenTheirSiteAndReturnTheFocus()
{
    m_state.browser.Title = QStringLiteral("1970");
    menus().action(QStringLiteral("mnuMuseum"))->trigger();
    QCOMPARE(m_platform.desktop.openedUrls(), QList<QUrl>{QUrl(QStringLiteral("https://museum.example/"))});
    QCOMPARE(m_log, QStringList{"focus 1970"});
    menus().action(QStringLiteral("mnuOrlembySoftware"))->trigger();
    QCOMPARE(m_platform.desktop.openedUrls().constLast(), QUrl(QStringLiteral("https://orlemby.example/")));
}

void MainMenusTest::aboutBoxShowsTheManifestsTexts()
{
    // Built directly, without MainMenus; it needs only the manifest and the desktop for its link.
    AboutBox box(m_manifest, m_platform.desktop, nullptr);
    QCOMPARE(box.size(), QSize(623, 497));
    QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
    auto text = [&box](const char *name) {
        return box.findChild<QLabel *>(QString::fromLatin1(name))->text();
    };
    // Product name and version joined by one space.
    QCOMPARE(text("lblProduct"), QStringLiteral("The Quelvarium 2014"));
    QCOMPARE(text("lblPublication"), QStringLiteral("QV-2014-01"));
    QCOMPARE(text("lblRights"), m_manifest.about.rightsNotice);
    QCOMPARE(text("lblTrademark"), m_manifest.about.trademarkNotice);
    // The maker name followed by each address line, separated by newlines.
    QCOMPARE(text("lblMaker"),
             QStringLiteral("Orlemby Software\n12 Harbour Lane\nPort Elm, ST 01234\nElmland"));

    // Button1 shows the maker site's caption and opens its address when clicked.
    auto *web = box.findChild<QPushButton *>(QStringLiteral("Button1"));
    QCOMPARE(web->text(), QStringLiteral("www.orlemby.example"));
    web->click();
    QCOMPARE(m_platform.desktop.openedUrls(), QList<QUrl>{QUrl(QStringLiteral("https://orlemby.example/"))});

    box.show();
    // SSCommand1 hides the box.
    box.findChild<QPushButton *>(QStringLiteral("SSCommand1"))->click();
    QVERIFY(!box.isVisible());
}

void MainMenusTest::aboutBoxIsCentredOnTheMainWindow()
{
    // 18480 x 13120 twips around 9345 x 7455.
    QCOMPARE(AboutBox::placement(QRect(0, 0, 1232, 875), AboutBox::BoxSize), QPoint(304, 189));
    QCOMPARE(AboutBox::placement(QRect(100, 40, 1232, 875), AboutBox::BoxSize), QPoint(404, 229));
}

QTEST_MAIN(MainMenusTest)
#include "tst_mainmenus.moc"
