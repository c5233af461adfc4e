/*
 * Qt Test cases for choosing what the browser shows. Year buttons and menu commands set the
 * collection code, the enabled view buttons, the hidden panels, the captions and the first photo
 * on show. BrowserHarness holds the browser, the selection handler, and fakes that record what the
 * view and windows were told. Most tests select year button 1 first, so the command under test
 * replaces an existing selection. runCommand turns a short text command into the matching call.
 */
#include "browserharness.h"
#include "catalog/yearbuttons.h"

#include <QtTest>

using namespace quelvarium;

class TestSelection : public QObject
{
    Q_OBJECT

private slots:
    void viewButtons_data();
    void viewButtons();
    void collectionTitleOneBlankShortIsAYear();
    void refreshBeforeTheFirstSelection();
    void menuCommandsFocusAndYearButtons();
    void hiddenSpecialtyEntryDoesNothing();
    void yearCodeOfAHandedBackPhoto();
};

// Each row names a command and what it should produce: the collection code, the view buttons left
// enabled in order, how many panels end up hidden, and the two captions.
void TestSelection::viewButtons_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<int>("hiddenPanels");
    QTest::addColumn<QString>("statCaption");
    QTest::addColumn<QString>("webCaption");

    // Five is the panel count when every panel is hidden; viewButtons compares against the same
    // number.
    const int all = 5;
    // Year button 60 is 2013 and gets the letter code "AD", while year button 61 gives "AE".
    QTest::newRow("2013") << "year 60"
                          << "AD"
                          << "Desc Opt Stat Col Scr Rear Side Nose Clip Broc Nost" << 0 << "Statistics"
                          << "Quelvane Website";
    QTest::newRow("2014 without brochure and nostalgia")
        << "year 61"
        << "AE"
        << "Desc Opt Stat Col Scr Rear Side Nose Clip" << 0 << "Statistics"
        << "Quelvane Website";
    QTest::newRow("tuner's first model") << "specialty 0"
                                         << "BB"
                                         << "Desc Scr Rear Side Nose" << 1 << "Statistics"
                                         << "Tuner Website";
    // Rows with an empty enabled list leave even the Description button disabled.
    QTest::newRow("custom cars") << "specialty 3"
                                 << "CV"
                                 << "" << all << "Details"
                                 << "Quelvane Website";
    QTest::newRow("coachbuilder") << "specialty 9"
                                  << "FM"
                                  << "Desc Stat Scr Rear Side Nose" << 1 << "Features"
                                  << "Quelvane Website";
    QTest::newRow("2008 ski boat") << "specialty 11"
                                   << "FS"
                                   << "Desc Opt Stat Col" << all << "Statistics"
                                   << "Ski Boat Website";
    QTest::newRow("race cars") << "specialty 13"
                               << "DR"
                               << "Scr Nose" << 3 << "Statistics"
                               << "Quelvane Website";
    QTest::newRow("top ten") << "topten"
                             << "TT"
                             << "Desc" << all << "Statistics"
                             << "Quelvane Website";
    QTest::newRow("emblems disable even Description") << "emblems"
                                                      << "EM"
                                                      << "" << all << "Details"
                                                      << "Quelvane Website";
    QTest::newRow("miscellany") << "miscellany"
                                << "MS"
                                << "" << all << "Statistics"
                                << "Quelvane Website";
    QTest::newRow("national museum") << "museum 1"
                                     << "MN"
                                     << "Desc" << all << "Details"
                                     << "Quelvane Website";
    QTest::newRow("second museum") << "museum 3"
                                   << "MA"
                                   << "Desc Stat" << all << "Details"
                                   << "Quelvane Website";
    QTest::newRow("stamps") << "stamps"
                            << "ZZ"
                            << "Desc" << all << "Details"
                            << "Quelvane Website";
}

// Splits "name n". For commands without a number, section() returns an empty string and toInt()
// gives 0. Unknown names do nothing.
static void runCommand(BrowserHarness &h, const QString &command)
{
    const QString name = command.section(' ', 0, 0);
    const int n = command.section(' ', 1, 1).toInt();
    if (name == "year")
        h.browser.SelectYear(n);
    else if (name == "specialty")
        h.selection.selectSpecialty(n);
    else if (name == "topten")
        h.selection.selectTopTen();
    else if (name == "emblems")
        h.selection.selectEmblems();
    else if (name == "miscellany")
        h.selection.selectMiscellany();
    else if (name == "museum")
        h.selection.selectMuseum(n);
    else if (name == "stamps")
        h.selection.selectStamps();
}

void TestSelection::viewButtons()
{
    QFETCH(QString, command);
    QFETCH(QString, code);
    QFETCH(QString, enabled);
    QFETCH(int, hiddenPanels);
    QFETCH(QString, statCaption);
    QFETCH(QString, webCaption);
    BrowserHarness h;
    h.browser.SelectYear(1);
    // Hidden panels are cleared and the reload count is saved, so the checks see only what the
    // command itself did.
    h.windows.hiddenPanels.clear();
    const int reloads = h.windows.panelReloads;

    runCommand(h, command);

    QCOMPARE(h.state().CollectionCode, code);
    QCOMPARE(h.view.enabledViews(), enabled);
    QCOMPARE(int(h.windows.hiddenPanels.size()), hiddenPanels);
    // Panels that stay are reloaded for the new selection; when all are hidden there is nothing to reload.
    QCOMPARE(h.windows.panelReloads > reloads, hiddenPanels < 5);
    QCOMPARE(h.view.captions.value(ViewButton::Stats), statCaption);
    QCOMPARE(h.view.webCaption, webCaption);
    // The first photo of the code is on show.
    QCOMPARE(photoCode(h.view.photo), code);
    // The counter must show photo 1 of a count written with a leading zero, so only its first six
    // characters are compared.
    QCOMPARE(h.view.counter.left(6), QString("1 of 0"));
    QVERIFY(h.view.photoVisible);
    QVERIFY(h.view.mainWindowEnabled);
    QVERIFY(h.reporter.codes.isEmpty());
    QVERIFY(!h.state().SlideShowOpen);
    QVERIFY(h.windows.slideShowCloses > 0);
    // Every year button stays enabled, whatever collection was chosen.
    for (int i = 1; i <= YearButtonCount; ++i)
        QVERIFY(h.view.yearEnabled.value(i));
    // The selection starts at the code's first photo: CurrentPhotoIndex is 0 and AtFirstPhoto is
    // set.
    QCOMPARE(h.state().CurrentPhotoIndex, 0);
    QVERIFY(h.state().AtFirstPhoto);
}

void TestSelection::collectionTitleOneBlankShortIsAYear()
{
    BrowserHarness h;
    h.browser.SelectYear(1);
    // The title is the CV collection title minus its last character. It is expected to be handled
    // like a year title: code "tl", every year view enabled, and ER023 with no photo, as for a
    // year without photos.
    h.state().Title = collectionTitle("CV").chopped(1);

    h.selection.ResolveSelection();

    QCOMPARE(h.state().CollectionCode, QString("tl"));
    QCOMPARE(h.view.enabledViews(), QString("Desc Opt Stat Col Scr Rear Side Nose Clip Broc Nost"));
    QCOMPARE(h.reporter.codes, QStringList{"ER023"});
    QVERIFY(!h.view.photoVisible);
}

void TestSelection::refreshBeforeTheFirstSelection()
{
    BrowserHarness h;
    // No selection has been made yet, but an open slide show must still be closed, exactly once.
    h.state().SlideShowOpen = true;

    h.selection.RefreshViewButtons();

    QVERIFY(!h.state().SlideShowOpen);
    QVERIFY(h.view.mainWindowEnabled);
    QCOMPARE(h.view.enabledViews(), QString("Desc"));
    QVERIFY(!h.view.stepControlsVisible);
    // Before any selection the year buttons are left untouched.
    QVERIFY(h.view.yearEnabled.isEmpty());
    QCOMPARE(h.windows.slideShowCloses, 1);
}

void TestSelection::menuCommandsFocusAndYearButtons()
{
    BrowserHarness h;
    h.browser.SelectYear(61);
    h.selection.selectTopTen();
    // The focus goes to the button after 2014, 1953, before and after the selection.
    QCOMPARE(h.view.focus, 1);
    // A menu command leaves no current and no marked year button.
    QCOMPARE(h.state().CurrentYearButton, 0);
    QVERIFY(h.view.marked.isEmpty());

    h.browser.SelectYear(5);
    h.windows.detailsVisible = true;
    // Specialty 20 is the B0 collection. An open details window is closed, and the first of the
    // collection's two photos is shown.
    h.selection.selectSpecialty(20);
    QCOMPARE(h.view.focus, 1);
    QVERIFY(!h.windows.detailsVisible);
    QCOMPARE(h.view.title, collectionTitle("B0"));
    QCOMPARE(h.onShow(), QString("B0001.JPG 1 of 02"));
    QVERIFY(h.view.marked.isEmpty());
}

void TestSelection::hiddenSpecialtyEntryDoesNothing()
{
    BrowserHarness h;
    h.browser.SelectYear(2);
    // Specialty 4, specialty 22 and museum 2 all leave the 1954 selection and year button 2 as
    // they were.
    h.selection.selectSpecialty(4);
    h.selection.selectSpecialty(22);
    h.selection.selectMuseum(2);
    QCOMPARE(h.view.title, QString("1954"));
    QCOMPARE(h.state().CurrentYearButton, 2);
}

void TestSelection::yearCodeOfAHandedBackPhoto()
{
    // The slide show leaves a 2000s year in the title: the same code as that year's button.
    BrowserHarness h;
    h.browser.SelectYear(1);
    h.state().Title = "2013";
    h.selection.RefreshViewButtons();
    // The same code that year button 60 sets in the viewButtons rows.
    QCOMPARE(h.state().CollectionCode, QString("AD"));
}

// Builds a main() that runs the slots under QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestSelection)
#include "tst_selection.moc"
