/*
 * Qt Test cases for stepping through the photos of a selection, choosing and marking year buttons,
 * key presses, advancing to the next selection, photo clicks and photo deletion. Each test uses a
 * BrowserHarness whose fixture catalogue gives 1953 five photos (catalogue indices 1 to 5), 1954
 * three, 1955 one, 1960 none, 1984 two and 2014 five. run() takes a string of steps ('+' forward,
 * '-' back, '1' photo #1). For each character it returns the file name on show with its counter,
 * and onShow() gives that same text for the current moment.
 */
#include "browserharness.h"
#include "catalog/photodeletion.h"
#include "catalog/yearbuttonmarks.h"
#include "catalog/yearbuttons.h"
#include "scriptedmessageboxes.h"

#include <QFile>
#include <QtTest>

using namespace quelvarium;

class TestYearBrowser : public QObject
{
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void stepInACodeWithoutPhotosChangesNothing();
    void stepToAPhotoOutsideTheCodeChangesNothing_data();
    void stepToAPhotoOutsideTheCodeChangesNothing();
    void failedForwardLoadKeepsThePhoto();
    void failedBackwardLoadRetriesTheSamePhoto();
    void focusAfterAStep_data();
    void focusAfterAStep();
    void detailsBoxFollowsTheSteps();
    void selectYear();
    void yearWithoutPhotos();
    void marking();
    void yearAfterAMenuCollectionIsNotMarked();
    void keys_data();
    void keys();
    void firstTimeMarker();
    void advance_data();
    void advance();
    void wholeTour();
    void photoClicks();
    void killPhoto_data();
    void killPhoto();
};

// Each row gives a year button, a step string and the expected text after each step. Counters read
// "position of count", with the count padded to two digits.
void TestYearBrowser::steps_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("first forward shows the second") << 1 << "+" << QStringList{"53002.JPG 2 of 05"};
    QTest::newRow("first backward shows the last") << 1 << "-" << QStringList{"53005.JPG 5 of 05"};
    // Button 2 is 1954 with three photos, so the third forward step wraps back to 54001.
    QTest::newRow("forward wraps to the first")
        << 2 << "+++" << QStringList{"54002.JPG 2 of 03", "54003.JPG 3 of 03", "54001.JPG 1 of 03"};
    QTest::newRow("backward wraps to the last")
        << 2 << "----"
        << QStringList{"54003.JPG 3 of 03", "54002.JPG 2 of 03", "54001.JPG 1 of 03", "54003.JPG 3 of 03"};
    QTest::newRow("forward, forward, back")
        << 1 << "++-" << QStringList{"53002.JPG 2 of 05", "53003.JPG 3 of 05", "53002.JPG 2 of 05"};
    QTest::newRow("back, back, forward")
        << 1 << "--+" << QStringList{"53005.JPG 5 of 05", "53004.JPG 4 of 05", "53005.JPG 5 of 05"};
    QTest::newRow("across the wrap and back")
        << 2 << "+++-"
        << QStringList{"54002.JPG 2 of 03", "54003.JPG 3 of 03", "54001.JPG 1 of 03", "54003.JPG 3 of 03"};
    // With only one photo, every step in either direction lands on that same photo.
    QTest::newRow("single photo") << 3 << "++--"
                                  << QStringList{"55001.JPG 1 of 01", "55001.JPG 1 of 01",
                                                 "55001.JPG 1 of 01", "55001.JPG 1 of 01"};
    QTest::newRow("photo #1 after a backward step, first entry of the catalogue")
        << 1 << "-1" << QStringList{"53005.JPG 5 of 05", "53001.JPG 1 of 05"};
    QTest::newRow("photo #1 after forward steps")
        << 2 << "++1" << QStringList{"54002.JPG 2 of 03", "54003.JPG 3 of 03", "54001.JPG 1 of 03"};
    QTest::newRow("ten steps from the title end on the first")
        << 1 << "T+" << QStringList{"53001.JPG 1 of 05", "53002.JPG 2 of 05"};
    QTest::newRow("last code of the catalogue wraps")
        << 61 << "-----+" << QStringList{"AE005.JPG 5 of 05", "AE004.JPG 4 of 05", "AE003.JPG 3 of 05",
                                         "AE002.JPG 2 of 05", "AE001.JPG 1 of 05", "AE002.JPG 2 of 05"};
}

void TestYearBrowser::steps()
{
    QFETCH(int, button);
    QFETCH(QString, steps);
    QFETCH(QStringList, expected);
    BrowserHarness h;
    h.browser.SelectYear(button);

    QCOMPARE(h.run(steps), expected);

    QVERIFY(h.reporter.codes.isEmpty());
    // Steps never change the selection.
    QCOMPARE(h.state().Title, yearButtonTitle(button));
    QCOMPARE(h.state().CurrentYearButton, button);
    // After the last step, the current path, the photo on the view and the catalogue entry at
    // ShownPhotoIndex must all agree.
    QCOMPARE(h.state().CurrentPhotoPath, h.view.photo);
    QCOMPARE(h.fixture.state.catalog.photo(h.state().ShownPhotoIndex), h.view.photo);
}

void TestYearBrowser::stepInACodeWithoutPhotosChangesNothing()
{
    BrowserHarness h;
    h.browser.SelectYear(1);
    // Steps in 1953 first, so the state to be preserved is not the initial one; 1960 has no photos
    // in the fixture.
    h.run("++");
    h.browser.SelectYear(buttonOfYear(1960));
    const BrowserState before = h.state();
    const QString counter = h.view.counter;
    const int reports = h.reporter.codes.size();

    // No step, in either direction, may change the position, the step flags or the counter, or
    // report anything.
    h.run("+-T");

    QCOMPARE(h.reporter.codes.size(), reports);
    QCOMPARE(h.view.counter, counter);
    QCOMPARE(h.state().CurrentPhotoIndex, before.CurrentPhotoIndex);
    QCOMPARE(h.state().ShownPhotoIndex, before.ShownPhotoIndex);
    QCOMPARE(h.state().CurrentPhotoPath, before.CurrentPhotoPath);
    QCOMPARE(h.state().AtFirstPhoto, before.AtFirstPhoto);
    QCOMPARE(h.state().LastStepForward, before.LastStepForward);
    QCOMPARE(h.state().LastStepBack, before.LastStepBack);
}

void TestYearBrowser::stepToAPhotoOutsideTheCodeChangesNothing_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("index");
    // 1953 holds catalogue indices 1 to 5, 1954 begins at 6.
    QTest::newRow("before the first selection") << false << 2;
    QTest::newRow("index 0") << true << 0;
    QTest::newRow("a photo of the next year") << true << 6;
    QTest::newRow("past the catalogue") << true << 100000;
}

void TestYearBrowser::stepToAPhotoOutsideTheCodeChangesNothing()
{
    QFETCH(bool, selected);
    QFETCH(int, index);
    BrowserHarness h;
    if (selected) {
        h.browser.SelectYear(1);
        // One forward step leaves a non-initial state to compare against.
        h.run("+");
    }
    const BrowserState before = h.state();
    const QStringList shown = h.view.shown;
    const QString counter = h.view.counter;

    // stepToPhoto refuses every index outside the selected code and returns false.
    QVERIFY(!h.browser.stepToPhoto(index));

    QCOMPARE(h.view.shown, shown);
    QCOMPARE(h.view.counter, counter);
    QCOMPARE(h.state().CurrentPhotoIndex, before.CurrentPhotoIndex);
    QCOMPARE(h.state().ShownPhotoIndex, before.ShownPhotoIndex);
    QCOMPARE(h.state().LastStepForward, before.LastStepForward);
    QCOMPARE(h.state().PendingErrorCode, before.PendingErrorCode);
    QVERIFY(h.reporter.codes.isEmpty());
    if (selected) {
        // Index 4 lies inside 1953, so the step succeeds, and later steps continue from that
        // photo.
        QVERIFY(h.browser.stepToPhoto(4));
        QCOMPARE(h.onShow(), QStringLiteral("53004.JPG 4 of 05"));
        QCOMPARE(h.run("+-"), (QStringList{"53005.JPG 5 of 05", "53004.JPG 4 of 05"}));
    }
}

void TestYearBrowser::failedForwardLoadKeepsThePhoto()
{
    BrowserHarness h;
    // File names are shown so that the file-name box can be checked too.
    h.state().ShowFileNames = true;
    h.browser.SelectYear(1);
    h.photos.unloadable = {"53002.JPG"};

    h.browser.NextPhoto();

    // The failed load of the second photo is reported once as ER012 with inProgress true, and
    // photo 1 stays on show.
    QCOMPARE(h.reporter.codes, QStringList{"ER012"});
    QCOMPARE(h.reporter.inProgress, QList<bool>{true});
    QCOMPARE(h.onShow(), QString("53001.JPG 1 of 05"));
    QCOMPARE(h.view.fileName, QString("53001.JPG"));
    QCOMPARE(h.state().CurrentPhotoPath, h.view.photo);
    // The next forward step goes past the failed photo.
    QCOMPARE(h.run("+"), QStringList{"53003.JPG 3 of 05"});
    QCOMPARE(h.view.fileName, QString("53003.JPG"));
}

void TestYearBrowser::failedBackwardLoadRetriesTheSamePhoto()
{
    BrowserHarness h;
    h.browser.SelectYear(1);
    h.run("+++");
    // After "+++", 53004 is on show, so every backward step aims at 53003.
    h.photos.unloadable = {"53003.JPG"};

    h.run("--");

    // Each backward step reports ER011 and leaves 53004 on show, so the second step tries the same
    // photo again.
    QCOMPARE(h.reporter.codes, (QStringList{"ER011", "ER011"}));
    QCOMPARE(h.view.shownNames().last(), QString("53004.JPG"));
    QCOMPARE(h.view.counter, QString("4 of 05"));
    QCOMPARE(h.state().CurrentPhotoPath, h.view.photo);
    // A forward step goes past it; once it loads, the backward step reaches it.
    QCOMPARE(h.run("+"), QStringList{"53004.JPG 4 of 05"});
    h.photos.unloadable.clear();
    QCOMPARE(h.run("-"), QStringList{"53003.JPG 3 of 05"});
}

void TestYearBrowser::focusAfterAStep_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<int>("focus");
    // Expected focused year button after a step: the selection's own button for a year, button 1
    // after 2014 (61) or a menu collection, and button 61 after B1.
    QTest::newRow("1954") << "year 2" << 2;
    QTest::newRow("2014 gives 1953") << "year 61" << 1;
    QTest::newRow("menu collection gives 1953") << "specialty 3" << 1;
    QTest::newRow("B1 gives 2014") << "specialty 21" << 61;
}

void TestYearBrowser::focusAfterAStep()
{
    QFETCH(QString, selection);
    QFETCH(int, focus);
    BrowserHarness h;
    h.browser.SelectYear(1);
    const int n = selection.section(' ', 1).toInt();
    if (selection.startsWith("year"))
        h.browser.SelectYear(n);
    else
        h.selection.selectSpecialty(n);
    // Focus is set to -1 before each step, so the check shows that the step itself moved it.
    h.view.focus = -1;

    h.browser.NextPhoto();
    QCOMPARE(h.view.focus, focus);
    h.view.focus = -1;
    h.browser.PreviousPhoto();
    QCOMPARE(h.view.focus, focus);
}

void TestYearBrowser::detailsBoxFollowsTheSteps()
{
    BrowserHarness h;
    h.browser.SelectYear(1);
    // With the details window open, each step loads the new photo's document, such as
    // Text/53002.rtf for 53002.JPG.
    h.windows.detailsVisible = true;
    const int saverUpdates = h.windows.saverUpdates;

    h.browser.NextPhoto();
    QCOMPARE(h.windows.detailsDocuments, QStringList{h.fixture.root() + "/Text/53002.rtf"});
    // One screen-saver update per step.
    QCOMPARE(h.windows.saverUpdates, saverUpdates + 1);

    h.windows.detailsLoadFails = true;
    h.browser.NextPhoto();
    // The failed document load is reported in progress as ER002, yet the step has already shown
    // its photo.
    QCOMPARE(h.reporter.codes, QStringList{"ER002"});
    QCOMPARE(h.reporter.inProgress, QList<bool>{true});
    // The new photo is already on show.
    QCOMPARE(h.onShow(), QString("53003.JPG 3 of 05"));
}

void TestYearBrowser::selectYear()
{
    BrowserHarness h;
    // Maintenance mode is expected to make the kill control visible along with the step and
    // advance controls.
    h.state().MaintenanceMode = true;
    h.windows.detailsVisible = true;

    // Year button 31 is 1984, with code "84" and two photos.
    h.browser.SelectYear(31);

    QCOMPARE(h.view.title, QString("1984"));
    QCOMPARE(h.state().CollectionCode, QString("84"));
    QCOMPARE(h.onShow(), QString("84001.JPG 1 of 02"));
    QCOMPARE(h.view.focus, 31);
    QVERIFY(h.view.advanceVisible);
    QVERIFY(h.view.stepControlsVisible);
    QVERIFY(h.view.killVisible);
    QVERIFY(!h.windows.detailsVisible);
    QVERIFY(!h.view.busy);
    QVERIFY(h.view.photoVisible);
    QVERIFY(h.view.showFileNamesEnabled);
    QCOMPARE(h.windows.preview, h.view.photo);
    QCOMPARE(h.state().CurrentPhotoIndex, 0);
    QVERIFY(h.state().AtFirstPhoto);
    // ShownPhotoIndex is 1-based, one more than the photo's position in Photos, while
    // CurrentPhotoIndex stays 0 at a fresh selection.
    QCOMPARE(h.state().ShownPhotoIndex, h.fixture.state.catalog.Photos.indexOf(h.view.photo) + 1);
    QCOMPARE(h.view.webCaption, QString("Quelvane Website"));
    QCOMPARE(h.view.captions.value(ViewButton::Desc), QString("Description"));
    QCOMPARE(h.view.captions.value(ViewButton::ClipArt), QString("ClipArt"));
    QCOMPARE(h.view.captions.value(ViewButton::Stats), QString("Statistics"));
}

void TestYearBrowser::yearWithoutPhotos()
{
    BrowserHarness h;
    h.browser.SelectYear(2);
    h.browser.SelectYear(buttonOfYear(1960));

    QCOMPARE(h.reporter.codes, QStringList{"ER023"});
    QCOMPARE(h.reporter.inProgress, QList<bool>{false});
    QVERIFY(!h.view.photoVisible);
    // The title, code and buttons of the new selection stay; the count is the last one found.
    QCOMPARE(h.view.title, QString("1960"));
    QCOMPARE(h.state().CollectionCode, QString("60"));
    QVERIFY(h.view.stepControlsVisible);
    QCOMPARE(h.view.counter, QString("1 of 03"));
}

void TestYearBrowser::marking()
{
    BrowserHarness h;
    h.browser.SelectYear(1);
    // Selecting a year marks only its button, and each button keeps the colour that
    // yearButtonColour gives it.
    QCOMPARE(h.view.marked, QSet<int>{1});
    for (int i = 1; i <= YearButtonCount; ++i)
        QCOMPARE(h.view.yearColours.value(i), yearButtonColour(i));

    h.browser.SelectYear(40);
    QCOMPARE(h.view.marked, QSet<int>{40});
    QCOMPARE(h.state().MarkedYearButton, 40);

    // Steps keep the mark.
    h.run("+-");
    QCOMPARE(h.view.marked, QSet<int>{40});
}

void TestYearBrowser::yearAfterAMenuCollectionIsNotMarked()
{
    BrowserHarness h;
    h.browser.SelectYear(1);
    h.browser.SelectYear(5);
    h.selection.selectEmblems();
    // After a menu command there is no current and no marked year button.
    QVERIFY(h.view.marked.isEmpty());
    QCOMPARE(h.state().CurrentYearButton, 0);

    h.browser.SelectYear(10);
    // The first year chosen after the menu command (button 10, 1962) is still unmarked; only the
    // next one, button 11, gets the mark.
    QVERIFY(h.view.marked.isEmpty());
    QCOMPARE(h.view.title, QString("1962"));

    h.browser.SelectYear(11);
    QCOMPARE(h.view.marked, QSet<int>{11});
}

void TestYearBrowser::keys_data()
{
    // Each row presses a key on a year button after selecting it. Space selects the following
    // button, wrapping from 61 (2014) to 1 (1953). Full stop steps forward, comma steps back, and
    // any other key changes nothing.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("onShow");

    QTest::newRow("Space on 82 selects 1984") << 30 << int(Qt::Key_Space) << "1984"
                                              << "84001.JPG 1 of 02";
    QTest::newRow("Space on 14 selects 1953") << 61 << int(Qt::Key_Space) << "1953"
                                              << "53001.JPG 1 of 05";
    QTest::newRow("full stop steps forward") << 2 << int(Qt::Key_Period) << "1954"
                                             << "54002.JPG 2 of 03";
    QTest::newRow("comma steps back") << 2 << int(Qt::Key_Comma) << "1954"
                                      << "54003.JPG 3 of 03";
    QTest::newRow("other keys do nothing") << 2 << int(Qt::Key_A) << "1954"
                                           << "54001.JPG 1 of 03";
}

void TestYearBrowser::keys()
{
    QFETCH(int, button);
    QFETCH(int, key);
    QFETCH(QString, title);
    QFETCH(QString, onShow);
    BrowserHarness h;
    h.browser.SelectYear(1);
    // A blank FirstTimeMarker moves the browser past the start-up state covered by
    // firstTimeMarker, so the first key press acts at once.
    h.state().FirstTimeMarker = " ";
    h.browser.SelectYear(button);

    h.browser.yearButtonKeyPressed(button, key);

    QCOMPARE(h.view.title, title);
    QCOMPARE(h.onShow(), onShow);
    // Focus ends on the button of the year on show.
    QCOMPARE(h.view.focus, buttonOfYear(title.toInt()));
}

void TestYearBrowser::firstTimeMarker()
{
    // At start-up the comma and full-stop keys only clear the marker; from then on they step.
    BrowserHarness keysFirst;
    keysFirst.browser.SelectYear(1);
    keysFirst.browser.yearButtonKeyPressed(1, Qt::Key_Period);
    QCOMPARE(keysFirst.onShow(), QString("53001.JPG 1 of 05"));
    QCOMPARE(keysFirst.view.yearToolTips.value(1), QString(""));
    keysFirst.browser.yearButtonKeyPressed(1, Qt::Key_Period);
    QCOMPARE(keysFirst.onShow(), QString("53002.JPG 2 of 05"));

    // The first Space selects 1953 again and leaves a blank; the second selects 1954.
    BrowserHarness spaceFirst;
    spaceFirst.browser.SelectYear(1);
    spaceFirst.browser.yearButtonKeyPressed(1, Qt::Key_Space);
    QCOMPARE(spaceFirst.view.title, QString("1953"));
    QCOMPARE(spaceFirst.view.yearToolTips.value(1), QString(" "));
    spaceFirst.browser.yearButtonKeyPressed(1, Qt::Key_Space);
    QCOMPARE(spaceFirst.view.title, QString("1954"));

    // The first advance also uses up the marker.
    BrowserHarness advanceFirst;
    advanceFirst.browser.SelectYear(1);
    advanceFirst.browser.AdvanceSelection();
    QCOMPARE(advanceFirst.view.title, QString("1954"));
    QCOMPARE(advanceFirst.view.yearToolTips.value(1), QString(" "));
    advanceFirst.browser.yearButtonKeyPressed(1, Qt::Key_Comma);
    QCOMPARE(advanceFirst.onShow(), QString("54003.JPG 3 of 03"));
}

void TestYearBrowser::advance_data()
{
    // Each row starts from a selection, advances once, and expects a title, counter, current year
    // button and mark, with 0 standing for no mark.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<int>("currentYearButton");
    QTest::addColumn<int>("marked");

    QTest::newRow("1953 to 1954") << "year 1"
                                  << "1954"
                                  << "1 of 03" << 2 << 2;
    // Button 30 (1982) advances to button 31, which is 1984.
    QTest::newRow("1982 to 1984") << "year 30"
                                  << "1984"
                                  << "1 of 02" << 31 << 31;
    QTest::newRow("2014 to B0") << "year 61" << collectionTitle("B0") << "1 of 02" << 1 << 0;
    QTest::newRow("B0 from the menu to B1") << "specialty 20" << collectionTitle("B1") << "1 of 02" << 1 << 0;
    QTest::newRow("CV to ZZ") << "specialty 3" << collectionTitle("ZZ") << "1 of 02" << 1 << 0;
    // Reached from a menu or the slide show, year button 0 leaves 1953 unmarked, as a year press would.
    QTest::newRow("MA from the menu to 1953") << "museum 3" << QString("1953") << "1 of 05" << 1 << 0;
    QTest::newRow("collection outside the tour to 1953")
        << "slide show DM" << QString("1953") << "1 of 05" << 1 << 0;
}

void TestYearBrowser::advance()
{
    QFETCH(QString, from);
    QFETCH(QString, title);
    QFETCH(QString, counter);
    QFETCH(int, currentYearButton);
    QFETCH(int, marked);
    BrowserHarness h;
    h.browser.SelectYear(1);
    h.state().FirstTimeMarker = " ";
    // kind is every word but the last, so "slide show DM" gives kind "slide show" and arg "DM".
    const QString kind = from.section(' ', 0, -2);
    const QString arg = from.section(' ', -1);
    if (kind == "year") {
        h.browser.SelectYear(arg.toInt());
    } else if (kind == "specialty") {
        h.selection.selectSpecialty(arg.toInt());
    } else if (kind == "museum") {
        h.selection.selectMuseum(arg.toInt());
    } else {
        // The slide show hands back a photo of a collection: title set, no mark, year button 0.
        h.state().Title = collectionTitle(arg);
        h.selection.RefreshViewButtons();
        YearButtonMarks(h.state(), h.view).HighlightYearButton(0);
        h.state().CurrentYearButton = 0;
    }
    // Steps move off the first photo and set the step flags, so the checks below show that the
    // advance resets them.
    h.run("+-");

    h.browser.AdvanceSelection();

    QCOMPARE(h.view.title, title);
    QCOMPARE(h.view.counter, counter);
    QCOMPARE(h.state().CurrentYearButton, currentYearButton);
    QCOMPARE(h.view.marked, marked ? QSet<int>{marked} : QSet<int>{});
    QCOMPARE(h.state().CurrentPhotoIndex, 0);
    QVERIFY(h.state().AtFirstPhoto);
    QVERIFY(!h.state().LastStepForward && !h.state().LastStepBack);
    QVERIFY(!h.view.busy);
    // The first forward step after the advance shows the second photo.
    QVERIFY(h.run("+").first().contains(" 2 of "));
}

void TestYearBrowser::wholeTour()
{
    BrowserHarness h;
    h.browser.SelectYear(61);
    QStringList codes;
    // From 2014, 26 advances pass every stop of the tour in this order and come back to 1953.
    for (int i = 0; i < 26; ++i) {
        h.browser.AdvanceSelection();
        codes << h.state().CollectionCode;
    }
    QCOMPARE(codes.join(' '),
             QString("B0 B1 AI AR AY AZ BA BB BC CC GG FL FM DP DR ES FS GT CV ZZ EM MS TT MN MA 53"));
    QVERIFY(h.reporter.codes.isEmpty());
    // The stops reached like menu commands leave only the Description button.
    h.browser.SelectYear(61);
    // ZZ is the twentieth stop after 2014.
    for (int i = 0; i < 20; ++i)
        h.browser.AdvanceSelection();
    QCOMPARE(h.state().CollectionCode, QString("ZZ"));
    QCOMPARE(h.view.enabledViews(), QString("Desc"));
    QCOMPARE(h.view.captions.value(ViewButton::Stats), QString("Details"));
}

void TestYearBrowser::photoClicks()
{
    BrowserHarness fresh;
    // Called before any selection has been made.
    fresh.browser.photoClicked(true);
    // Before any photo the photo tools open with an empty preview.
    QCOMPARE(fresh.windows.photoToolsOpenedWith, QStringList{QString()});
    QVERIFY(fresh.view.advanceVisible);

    BrowserHarness h;
    h.browser.SelectYear(1);
    h.run("+");
    // After a step, a click with true opens the photo tools on the current photo and keeps 1953,
    // while a click with false advances to 1954.
    h.browser.photoClicked(true);
    QCOMPARE(h.windows.photoToolsOpenedWith, QStringList{h.state().CurrentPhotoPath});
    QCOMPARE(h.view.title, QString("1953"));
    h.browser.photoClicked(false);
    QCOMPARE(h.view.title, QString("1954"));
}

void TestYearBrowser::killPhoto_data()
{
    // k picks the kind of kill, and answer is the scripted reply to the Yes/No question.
    // photoCount is the expected change in catalogue size: -1 when a yes with k 0 rebuilds the
    // catalogue, 0 otherwise.
    QTest::addColumn<int>("k");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<QString>("onShow");
    QTest::addColumn<int>("photoCount");

    // The rebuild drops the deleted photo; the plain kill steps on to it's neighbour.
    QTest::newRow("kill and reload") << 0 << MessageAnswer::Yes << "54001.JPG 1 of 02" << -1;
    QTest::newRow("kill") << 1 << MessageAnswer::Yes << "54003.JPG 3 of 03" << 0;
    QTest::newRow("No keeps the photo") << 0 << MessageAnswer::No << "54002.JPG 2 of 03" << 0;
}

void TestYearBrowser::killPhoto()
{
    QFETCH(int, k);
    QFETCH(MessageAnswer, answer);
    QFETCH(QString, onShow);
    QFETCH(int, photoCount);
    BrowserHarness h;
    ScriptedMessageBoxes messages;
    PhotoDeletion deletion(h.fixture.state, h.browser, h.view, h.windows, h.files, messages);
    // Maintenance mode is switched on, and then 54002 is put on show by selecting 1954 and
    // stepping once.
    h.state().MaintenanceMode = true;
    h.browser.SelectYear(2);
    h.run("+");
    const int count = h.fixture.state.catalog.PhotoCount();
    messages.answer(answer);

    deletion.KillPhoto(k);

    // Exactly one question is asked, whatever the answer.
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().text, QString("Delete this Photo?"));
    QCOMPARE(messages.last().buttons, MessageButtons::YesNo);
    QCOMPARE(messages.last().icon, MessageIcon::Question);
    // The file on disc keeps its lower-case name although the catalogue upper-cases it. It is gone
    // after Yes and still there after No.
    QCOMPARE(QFile::exists(h.fixture.root() + "/quelvanes/54002.jpg"), answer != MessageAnswer::Yes);
    QCOMPARE(h.onShow(), onShow);
    QCOMPARE(h.fixture.state.catalog.PhotoCount(), count + photoCount);
}

// Builds a main() that runs the slots under QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestYearBrowser)
#include "tst_yearbrowser.moc"
