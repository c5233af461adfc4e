/*
 * Exercises the slide show through SlideHarness. The harness opens a SlideShow on a catalog
 * position, where 0 means no photo. It exposes what the show put on screen, and it feeds the show
 * a virtual clock through advance(), queued random draws, queued message-box answers and an error
 * reporter. It also holds the main window and browser state that the show writes when it hands a
 * photo back. Each test drives the show's public methods in order and compares the screen, timers,
 * focus and hand-back results with fixed values.
 */
#include "catalog/yearbuttons.h"
#include "slideharness.h"
#include "slideshow/slidesteps.h"

#include <QtTest>

using namespace quelvarium;

// Qt Test fixture: QTEST_MAIN runs every private slot as a test case, and a slot whose name ends
// in _data feeds table rows to the slot of the same name without the suffix.
class TestSlideShow : public QObject
{
    Q_OBJECT

private slots:
    void openingWithoutPhotoOnShow();
    void openingOnPhoto();
    void sequentialPlayAfterTheLastPhoto();
    void playAndPauseControls();
    void delay();
    void randomPlay();
    void jumps();
    void generationJumps_data();
    void generationJumps();
    void titlePlaces_data();
    void titlePlaces();
    void insignias();
    void clipArt();
    void fullScreen();
    void reducedLayoutHasNoFullScreen();
    void missingModePictureReportsER039();
    void failingTickReportsOnce();
    void failingStepKeepsNewPosition();
    void fileNameAndClipboard();
    void keysStepEvenWhilePlaying();
    void statusClock();
    void handBack_data();
    void handBack();
    void handBackWithoutAnySelection();
    void closeRequest();
};

namespace {

// Maps a 1-based catalog position to the file name the harness catalog uses for it; valid
// positions are 1 to 14, since position 0 or 15 would index outside the table.
QString photoName(int position)
{
    static const char *const names[] = {"53001", "53002", "53003", "54001", "63001", "68001", "84001",
                                        "85001", "97001", "A5001", "AC001", "AI001", "B0001", "ZZ001"};
    return QLatin1String(names[position - 1]) + QStringLiteral(".JPG");
}

// Walks the controls in enum order, so the returned list keeps the declaration order of
// SlideControl and can be compared directly with a literal list written in that order.
QList<SlideControl> enabledOf(const SlideScreen &screen)
{
    QList<SlideControl> on;
    for (int c = 0; c < SlideControlCount; ++c) {
        if (screen.isEnabled(SlideControl(c)))
            on << SlideControl(c);
    }
    return on;
}

} // namespace

// With nothing selected the show opens on position 0; the first tick of play or a single "+1" must
// land on photo 1, not photo 2.
void TestSlideShow::openingWithoutPhotoOnShow()
{
    SlideHarness h;
    SlideShow &show = h.open(0);
    // The built-in picture stays, under the title of photo 1.
    QCOMPARE(h.onScreen(), QString());
    // Nothing is named on screen, yet the picture slot is not empty: the built-in picture fills
    // it.
    QVERIFY(!h.screen().image1.image.isNull());
    QCOMPARE(h.screen().title, QString("1953"));
    QCOMPARE(show.SlidePosition(), 0);
    // The opening interval text has a leading blank and a singular unit, unlike the "1 seconds"
    // that the delay buttons produce.
    QCOMPARE(h.screen().interval, QString(" 1 second"));
    QCOMPARE(show.SlideDelay(), 1000);
    QCOMPARE(h.screen().mode, SlideMode::Photos);
    QCOMPARE(h.screen().order, PlayOrder::Sequential);
    // "Pause" is closed until play starts.
    QVERIFY(!h.screen().isEnabled(SlideControl::Pause));
    // The window rectangle before any full-screen toggle; fullScreen() expects the same rectangle
    // back after leaving full screen.
    QCOMPARE(h.screen().window, QRect(1500, 750, 18480, 13120));

    // Play starts with photo 1, and so does "+1".
    show.PlaySlideShow();
    // One full delay of 1000 ms is enough for the first tick.
    h.advance(1000);
    QCOMPARE(h.onScreen(), photoName(1));
    // A fresh harness, because the first show has already moved on by playing.
    SlideHarness again;
    again.open(0).StepForwardOne();
    QCOMPARE(again.onScreen(), photoName(1));
    QCOMPARE(again.screen().photoNumber, QString("Photo 1 of 14"));
}

// Opening on a position shows that photo at once, with its year as title and a "Photo n of 14"
// counter.
void TestSlideShow::openingOnPhoto()
{
    SlideHarness h;
    SlideShow &show = h.open(6);
    QCOMPARE(h.onScreen(), photoName(6));
    QCOMPARE(h.screen().title, QString("1968"));
    QCOMPARE(h.screen().photoNumber, QString("Photo 6 of 14"));
    // Not stretched until "Photos" is chosen: the photo at its own size, centred over the picture area.
    const SlidePicture &image = h.screen().image1;
    QCOMPARE(image.size(), QSize(1800, 1095));
    // Integer centring: x = 16200 / 2 + 220 = 8320, y = 9855 / 2 + 300 = 4927 + 300 = 5227; the
    // odd height difference truncates.
    QCOMPARE(image.pos, QPoint((18000 - 1800) / 2 + 220, (10950 - 1095) / 2 + 300));

    show.PlaySlideShow();
    // 999 ms is one short of the delay, so the tick has not fired yet; the next millisecond fires
    // it.
    h.advance(999);
    QCOMPARE(h.onScreen(), photoName(6));
    h.advance(1);
    QCOMPARE(h.onScreen(), photoName(7));
}

void TestSlideShow::sequentialPlayAfterTheLastPhoto()
{
    SlideHarness h;
    SlideShow &show = h.open(12);
    show.PlaySlideShow();
    QStringList seen;
    // The screen is sampled after each full delay, so each entry is the result of exactly one
    // tick.
    for (int tick = 0; tick < 4; ++tick) {
        h.advance(1000);
        seen << h.onScreen();
    }
    // 13, then 14, then one delay with no change, then photo 1.
    QCOMPARE(seen, (QStringList{photoName(13), photoName(14), photoName(14), photoName(1)}));
}

// Checks which controls play opens and closes, which timer runs, and how "Pause" restores the
// position and the focus.
void TestSlideShow::playAndPauseControls()
{
    SlideHarness h;
    SlideShow &show = h.open(2);
    show.PlaySlideShow();
    QVERIFY(show.SlidePlaying());
    // Compared in SlideControl declaration order, because enabledOf builds its list in that order.
    QCOMPARE(
        enabledOf(h.screen()),
        (QList<SlideControl>{SlideControl::Pause, SlideControl::Exit, SlideControl::Sequential,
                             SlideControl::Random, SlideControl::FullScreen, SlideControl::ExitSlideShow}));
    QCOMPARE(h.screen().focus, SlideControl::Pause);
    // Photos mode runs the first of the PlayTimerCount timers; ClipArt runs the second below, and
    // Insignias the third in insignias().
    QCOMPARE(h.screen().timerIntervals, (std::array<int, PlayTimerCount>{1000, 0, 0}));
    h.advance(1000);
    // While playing, SlidePosition already points one past the photo on screen: after one tick
    // from position 2, photo 3 is shown and the position is 4.
    QCOMPARE(show.SlidePosition(), 4);

    show.PauseSlideShow();
    QVERIFY(!show.SlidePlaying());
    // "Pause" pulls the position back to the shown photo, 4 to 3, so a later step or hand-back
    // starts from what the user sees.
    QCOMPARE(show.SlidePosition(), 3); // the photo on screen
    QCOMPARE(h.screen().timerIntervals, (std::array<int, PlayTimerCount>{0, 0, 0}));
    QVERIFY(!h.screen().isEnabled(SlideControl::Pause));
    // After "Pause" every control except "Pause" itself is open.
    QCOMPARE(enabledOf(h.screen()).size(), SlideControlCount - 1);
    QCOMPARE(h.screen().focus, SlideControl::Beginning);
    // A tick already on its way after "Pause" does nothing.
    show.tick(PlayTimer::Photos);
    QCOMPARE(h.onScreen(), photoName(3));

    // In the other modes the generation buttons stay closed after "Pause".
    show.SetSlideMode(SlideMode::ClipArt);
    show.PlaySlideShow();
    QCOMPARE(h.screen().timerIntervals, (std::array<int, PlayTimerCount>{0, 1000, 0}));
    show.PauseSlideShow();
    QVERIFY(!h.screen().isEnabled(generationControl(0)));
    QVERIFY(h.screen().isEnabled(SlideControl::Beginning));
}

// The delay wraps both ways: 2 shortened twice gives 1 and then 60, and 60 lengthened gives 1; the
// last lengthen sets 2 seconds, which the play below confirms.
void TestSlideShow::delay()
{
    SlideHarness h;
    SlideShow &show = h.open(1);
    show.lengthenDelay();
    QCOMPARE(h.screen().interval, QString("2 seconds"));
    show.shortenDelay();
    show.shortenDelay();
    QCOMPARE(h.screen().interval, QString("60 seconds"));
    show.lengthenDelay();
    QCOMPARE(h.screen().interval, QString("1 seconds"));
    show.lengthenDelay();
    // Changing the delay moves the focus to "Beginning".
    QCOMPARE(h.screen().focus, SlideControl::Beginning);

    show.PlaySlideShow();
    // The delay control is closed while playing, so the delay cannot change between ticks.
    QVERIFY(!h.screen().isEnabled(SlideControl::Spin));
    // With a 2-second delay, 1999 ms leaves photo 1 on screen and the 2000th ms brings photo 2.
    h.advance(1999);
    QCOMPARE(h.onScreen(), photoName(1));
    h.advance(1);
    QCOMPARE(h.onScreen(), photoName(2));
}

// Random play takes its draws from h.randoms in order. The expected photos fit int(r × 14) + 1:
// 0.5 gives 7 + 1 = 8, and 0.99 gives 13 + 1 = 14.
void TestSlideShow::randomPlay()
{
    SlideHarness h;
    SlideShow &show = h.open(1);
    show.SetPlayOrder(PlayOrder::Random);
    QCOMPARE(h.screen().order, PlayOrder::Random);
    // r = 0.5 twice: photo 8 twice in a row; then the last photo.
    h.randoms = {0.5f, 0.5f, 0.99f};
    show.PlaySlideShow();
    QStringList seen;
    for (int tick = 0; tick < 3; ++tick) {
        h.advance(1000);
        seen << h.onScreen();
    }
    QCOMPARE(seen, (QStringList{photoName(8), photoName(8), photoName(14)}));
    // After the drawn last photo comes one idle delay, as in order.
    h.advance(1000);
    // The idle tick after photo 14 leaves the position at 1.
    QCOMPARE(show.SlidePosition(), 1);

    // "Pause" and the hand-back return the drawn picture.
    h.randoms = {0.5f};
    h.advance(1000);
    show.PauseSlideShow();
    QCOMPARE(show.SlidePosition(), 8);
    show.ExitSlideShow();
    // The hand-back writes a path into the main window; only its last segment is compared with the
    // expected file name.
    QCOMPARE(h.main.photo.section('/', -1), photoName(8));
}

// JumpToFraction(q) goes to q quarters of the 14 photos: 2 gives 7, and 3 gives 10.5, which rounds
// half to even, so 10.
void TestSlideShow::jumps()
{
    SlideHarness h;
    SlideShow &show = h.open(3);
    // The jump also updates the title to the year of the target photo.
    show.JumpToFraction(2);
    QCOMPARE(show.SlidePosition(), 7);
    QCOMPARE(h.onScreen(), photoName(7));
    QCOMPARE(h.screen().title, QString("1984"));
    show.JumpToFraction(3);
    QCOMPARE(show.SlidePosition(), 10); // 10.5 to the even 10
    show.JumpToBeginning();
    QCOMPARE(show.SlidePosition(), 1);
    QCOMPARE(h.screen().photoNumber, QString("Photo 1 of 14"));

    // In Insignias mode the quarters are fixed sets, titled without the trailing blank.
    show.SetSlideMode(SlideMode::Insignias);
    // In Insignias mode each quarter maps to a fixed year set instead of a computed position, and
    // the position stays 0.
    const QList<QPair<int, QString>> fixed{{1, "1966"}, {2, "1985"}, {3, "1984"}};
    for (const auto &[quarters, title] : fixed) {
        show.JumpToFraction(quarters);
        QCOMPARE(h.screen().title, title);
        // InsigniaYear holds the year as its last two digits, so "1984" reads back as 84.
        QCOMPARE(show.InsigniaYear(), title.right(2).toInt());
        QCOMPARE(show.SlidePosition(), 0);
    }
    // The script of 1984 is centred, without the usual shift to the left.
    const int w = h.screen().window.width();
    QCOMPARE(h.screen().picture4.pos.x(), (w - 750) / 2);
    // Stepping away from a fixed set gives a step title, which does carry the trailing blank.
    show.StepForwardOne();
    QCOMPARE(h.screen().title, QString("1985 "));
}

// Each row gives a generation button index, the photo position it must reach from photo 9, and the
// title shown there.
void TestSlideShow::generationJumps_data()
{
    QTest::addColumn<int>("generation");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("title");
    QTest::newRow("Q1") << 0 << 1 << "1953";
    QTest::newRow("Q2") << 1 << 5 << "1963";
    QTest::newRow("Q4") << 3 << 7 << "1984";
    QTest::newRow("Q6") << 5 << 10 << "2005";
    QTest::newRow("Other: the pace-car collection") << 7 << 12 << collectionTitle("AI");
    // Generation 6 finds no photo, so the show stays on photo 9 with its own title.
    QTest::newRow("Q7 without photos leaves the show") << 6 << 9 << "1997";
}

// Besides position and title, a generation jump must set the counter and move the focus to
// "Beginning".
void TestSlideShow::generationJumps()
{
    QFETCH(int, generation);
    QFETCH(int, position);
    QFETCH(QString, title);
    SlideHarness h;
    SlideShow &show = h.open(9);
    show.JumpToGeneration(generation);
    QCOMPARE(show.SlidePosition(), position);
    QCOMPARE(h.onScreen(), photoName(position));
    QCOMPARE(h.screen().title, title);
    QCOMPARE(h.screen().photoNumber, QStringLiteral("Photo %1 of 14").arg(position));
    QCOMPARE(h.screen().focus, SlideControl::Beginning);
    // The main window's title takes the jump's title while the show is still open; a jump that finds
    // nothing leaves it with the year it showed.
    const QString mainTitle = generation == 6 ? QStringLiteral("1953") : title;
    QCOMPARE(h.main.title, mainTitle);
    // The browser state's Title must match the main window's title in every row.
    QCOMPARE(h.state.browser.Title, mainTitle);
}

// Each row gives a sequence of operation names for titlePlaces and the expected title position.
// The cases show clip art clamping the title's x to between 0 and roomLeft: photo 2's left of 8320
// is capped at roomLeft = 60, and a picture left below 0 gives 0.
void TestSlideShow::titlePlaces_data()
{
    // Operations in order, then where panYear ends in the control panel (1/1440 inch). The show opens on
    // photo 2, 1800 wide at its own size: its left is (18000 - 1800) / 2 + 220. The title, 4380 wide, has
    // room up to 60 left of the buttons, which begin at 4440.
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<QPoint>("place");
    // 60: the title's width subtracted from where the buttons begin, the farthest right the title
    // may start.
    const int roomLeft = 4440 - 4380;
    QTest::newRow("as made") << QStringList() << QPoint(0, 15);
    QTest::newRow("Photos: level with Q1, over PnlCoStar") << QStringList{"Photos"} << QPoint(0, 0);
    QTest::newRow("Insignias") << QStringList{"Insignias"} << QPoint(0, 0);
    QTest::newRow("Insignias, then a set") << QStringList{"Insignias", "+1", "+20"} << QPoint(0, 0);
    // Clip art takes the left of the picture it replaces as far as there is room, and keeps the top.
    QTest::newRow("ClipArt after the opening photo") << QStringList{"ClipArt"} << QPoint(roomLeft, 15);
    QTest::newRow("ClipArt after stretched photos")
        << QStringList{"Photos", "ClipArt"} << QPoint(roomLeft, 0);
    // 1953 has no rear emblem: the empty picture keeps the full picture's width, its left is below 0.
    QTest::newRow("ClipArt after a picture left of the window")
        << QStringList{"Insignias", "+1", "ClipArt"} << QPoint(0, 0);
    // "-1" and the two jumps must not move the title away from its clip-art place; only "+1", "."
    // or a mode change send it to the corner.
    QTest::newRow("ClipArt, -1 and jumps stay")
        << QStringList{"ClipArt", "-1", "Beginning", "Middle"} << QPoint(roomLeft, 15);
    QTest::newRow("ClipArt, +1 to the corner") << QStringList{"ClipArt", "-1", "+1"} << QPoint(0, 0);
    QTest::newRow("ClipArt, full stop to the corner") << QStringList{"ClipArt", "."} << QPoint(0, 0);
    QTest::newRow("ClipArt, then Insignias") << QStringList{"ClipArt", "Insignias"} << QPoint(0, 0);
}

// Replays the row's operations on a show opened on photo 2, then compares where the title ended.
void TestSlideShow::titlePlaces()
{
    QFETCH(QStringList, operations);
    QFETCH(QPoint, place);
    SlideHarness h;
    SlideShow &show = h.open(2);
    // An unknown operation name fails the row through QFAIL, so a typo in the data cannot pass
    // silently.
    for (const QString &operation : operations) {
        if (operation == QLatin1String("Photos"))
            show.SetSlideMode(SlideMode::Photos);
        else if (operation == QLatin1String("ClipArt"))
            show.SetSlideMode(SlideMode::ClipArt);
        else if (operation == QLatin1String("Insignias"))
            show.SetSlideMode(SlideMode::Insignias);
        else if (operation == QLatin1String("+1"))
            show.StepForwardOne();
        else if (operation == QLatin1String("-1"))
            show.StepBackOne();
        else if (operation == QLatin1String("+20"))
            show.StepForwardTwenty();
        else if (operation == QLatin1String("."))
            QVERIFY(show.keyPressed(Qt::Key_Period));
        else if (operation == QLatin1String("Beginning"))
            show.JumpToBeginning();
        else if (operation == QLatin1String("Middle"))
            show.JumpToFraction(2);
        else
            QFAIL(qPrintable(operation));
    }
    QCOMPARE(h.screen().titlePos, place);
}

// Switching to Insignias resets the file name once and shows the mode's opening picture at year
// 52, one before the first set.
void TestSlideShow::insignias()
{
    SlideHarness h;
    SlideShow &show = h.open(2);
    show.SetSlideMode(SlideMode::Insignias);
    QCOMPARE(h.fileNameResets, 1);
    QCOMPARE(h.onScreen(), QString("insignia.jpg"));
    QCOMPARE(show.InsigniaYear(), 52);
    // The generation buttons and full screen are closed in this mode.
    QVERIFY(!h.screen().isEnabled(generationControl(0)));
    QVERIFY(!h.screen().isEnabled(SlideControl::FullScreen));

    // 1953: no rear emblem; the other three shown and placed.
    show.StepForwardOne();
    const SlideScreen &s = h.screen();
    QCOMPARE(s.title, QString("1953 "));
    QVERIFY(!s.image1.visible && s.image1.image.isNull());
    QVERIFY(s.picture2.visible && s.picture3.visible && s.picture4.visible);
    const int w = s.window.width();
    // With the window width w = 18480: picture3 x = 9240 + 8940 / 2 = 13710, picture4 x = 17730 /
    // 2 − 100 = 8765, picture2 x = 18030 / 2 = 9015.
    QCOMPARE(s.picture3.pos, QPoint(w / 2 + (w / 2 - 300) / 2, 60));
    QCOMPARE(s.picture4.pos, QPoint((w - 750) / 2 - 100, s.panelPos.y() - 180 - 500));
    // picture2's y is derived from picture4's, which is derived from the panel's, so all three
    // move together with the panel.
    QCOMPARE(s.picture2.pos, QPoint((w - 450) / 2, s.picture4.pos.y() - 150 - 60));

    // Back from 1953 to the special set, all four shown under the title of "AZ".
    show.StepBackOne();
    QCOMPARE(show.InsigniaYear(), 115);
    QCOMPARE(s.title, collectionTitle("AZ"));
    QCOMPARE(s.image1.path, QString("/embrear/embzrsr.jpg"));
    // x = (9240 − 600) / 2 = 4320.
    QCOMPARE(s.image1.pos, QPoint((w / 2 - 600) / 2, 60));

    // 1992 shows the side emblem of 1991.
    show.JumpToFraction(1); // 1966
    // The loop gets there one "+1" at a time, not by a jump.
    for (int i = 0; i < 25; ++i)
        show.StepForwardOne();
    QCOMPARE(s.title, QString("1992 "));
    QCOMPARE(s.picture2.path, QString("/embside/emb91s.jpg"));
    QVERIFY(s.picture2.visible);

    // "+20" from 1963 gives the empty 1983; from 1999 the special set.
    show.JumpToBeginning();
    for (int i = 0; i < 10; ++i)
        show.StepForwardOne();
    show.StepForwardTwenty();
    QCOMPARE(s.title, QString("1983 "));
    QVERIFY(!s.image1.visible && !s.picture2.visible && !s.picture3.visible && !s.picture4.visible);

    // Random play draws over 1953 to 2006 without 1983; sequential play goes on by one.
    show.SetPlayOrder(PlayOrder::Random);
    h.randoms = {0.1f, 82.5f / 106, 83.5f / 106};
    show.PlaySlideShow();
    QCOMPARE(h.screen().timerIntervals, (std::array<int, PlayTimerCount>{0, 0, 1000}));
    h.advance(1000);
    QCOMPARE(show.InsigniaYear(), 83 + 1);
    QCOMPARE(s.title, QString("1984 "));
    // Changing the order during play applies from the next tick: the following year, not a new
    // draw.
    show.SetPlayOrder(PlayOrder::Sequential);
    h.advance(1000);
    QCOMPARE(s.title, QString("1985 "));
}

// Clip art opens on its own tile at position 0 with the title hidden; "+1" brings the first year's
// picture and shows the title.
void TestSlideShow::clipArt()
{
    SlideHarness h;
    SlideShow &show = h.open(2);
    show.SetSlideMode(SlideMode::ClipArt);
    const SlideScreen &s = h.screen();
    QCOMPARE(h.onScreen(), QString("53tile.jpg"));
    QCOMPARE(h.fileNameResets, 1);
    QVERIFY(!s.isEnabled(generationControl(3)));
    QVERIFY(!s.isEnabled(SlideControl::FullScreen));
    QVERIFY(!s.titleVisible);
    QCOMPARE(show.SlidePosition(), 0);

    show.StepForwardOne();
    QCOMPARE(h.onScreen(), QString("1953.jpg"));
    QCOMPARE(s.title, QString("1953"));
    QVERIFY(s.titleVisible);
    // Centred: (18480 − 900) / 2 = 8790, at a fixed y of 1000.
    QCOMPARE(s.image1.pos, QPoint((s.window.width() - 900) / 2, 1000));
    show.JumpToFraction(2);
    QCOMPARE(h.onScreen(), QString("1954.jpg"));
    show.StepForwardOne();
    QCOMPARE(s.title, collectionTitle("ES"));
    // "-20" from the early pictures wraps to the last one.
    show.StepBackTwenty();
    QCOMPARE(h.onScreen(), QString("ZR1.jpg"));
    QCOMPARE(s.title, collectionTitle("AZ"));

    // Play hides the picture until the first tick; after the last picture that tick is the idle one.
    show.PlaySlideShow();
    QVERIFY(!s.image1.visible);
    h.advance(1000);
    QVERIFY(s.image1.visible);
    QCOMPARE(h.onScreen(), QString("ZR1.jpg"));
    h.advance(1000);
    QCOMPARE(h.onScreen(), QString("1953.jpg"));
    QCOMPARE(s.title, QString("1953"));
}

// In full screen the window takes 24000 × 18000, and the picture and panel are re-centred.
void TestSlideShow::fullScreen()
{
    SlideHarness h;
    SlideShow &show = h.open(5);
    show.SetSlideMode(SlideMode::Photos);
    const SlideScreen &s = h.screen();
    QCOMPARE(s.image1.size(), QSize(18000, 10950));
    show.ToggleFullScreen();
    QCOMPARE(s.fullScreenCaption, QString("Exit Full Screen Mode"));
    QCOMPARE(s.window, QRect(0, 0, 24000, 18000));
    // x = 6000 / 2 = 3000, y = 7050 / 2 − 1395 = 3525 − 1395 = 2130; the same place must hold
    // after a step.
    QCOMPARE(s.image1.pos, QPoint((24000 - 18000) / 2, (18000 - 10950) / 2 - 1395));
    // x = 5985 / 2 = 2992 by integer division, y = 18000 − 1395 − 800 = 15805.
    QCOMPARE(s.panelPos, QPoint((24000 - 18015) / 2, 18000 - 1395 - 800));
    QVERIFY(!s.isEnabled(SlideControl::ClipArt) && !s.isEnabled(SlideControl::Insignias));
    show.StepForwardOne();
    QCOMPARE(s.image1.pos, QPoint((24000 - 18000) / 2, (18000 - 10950) / 2 - 1395));

    // "Pause" in full screen keeps the other modes closed: from them full screen could not be left.
    show.PlaySlideShow();
    show.PauseSlideShow();
    QVERIFY(!s.isEnabled(SlideControl::ClipArt) && !s.isEnabled(SlideControl::Insignias));

    // Leaving full screen restores the rectangle, panel and picture places from before and reopens
    // the mode buttons.
    show.ToggleFullScreen();
    QCOMPARE(s.fullScreenCaption, QString("Enter Full Screen Mode"));
    QCOMPARE(s.window, QRect(1500, 750, 18480, 13120));
    QCOMPARE(s.panelPos, QPoint(220, 11460));
    QCOMPARE(s.image1.pos, QPoint(220, 300));
    QVERIFY(s.isEnabled(SlideControl::ClipArt) && s.isEnabled(SlideControl::Insignias));
}

// lowResMode is set before open so that the show lays out the reduced layout from the start.
void TestSlideShow::reducedLayoutHasNoFullScreen()
{
    SlideHarness h;
    h.lowResMode = true;
    SlideShow &show = h.open(2);
    const SlideScreen &s = h.screen();
    QVERIFY(!s.isEnabled(SlideControl::FullScreen));
    QVERIFY(s.image1.stretch);
    QCOMPARE(s.image1.size(), QSize(16500, 9810));
    // x = 7500 / 2 = 3750, y = 2; the panel sits below at 9810 + 2 + 6 = 9818.
    QCOMPARE(s.image1.pos, QPoint((24000 - 16500) / 2, 2));
    QCOMPARE(s.panelPos, QPoint((24000 - 18015) / 2, 9810 + 2 + 6));
    // A round trip through another mode must not reopen full screen or lose the stretched size.
    show.SetSlideMode(SlideMode::Insignias);
    show.SetSlideMode(SlideMode::Photos);
    QVERIFY(!s.isEnabled(SlideControl::FullScreen));
    show.StepForwardOne();
    QCOMPARE(s.image1.size(), QSize(16500, 9810));
}

// The clip-art tile is deleted from the fixture before open, so only the switch to ClipArt meets
// the missing file.
void TestSlideShow::missingModePictureReportsER039()
{
    SlideHarness h;
    QFile::remove(h.fixture.root() + "/graphics/53tile.jpg");
    SlideShow &show = h.open(2);
    show.SetSlideMode(SlideMode::ClipArt);
    // One report, and the switch still takes effect with the usual focus.
    QCOMPARE(h.reporter.codes, QStringList{"ER039"});
    // The switch is made all the same.
    QCOMPARE(h.screen().mode, SlideMode::ClipArt);
    QCOMPARE(h.screen().focus, SlideControl::Beginning);
    show.StepForwardOne();
    QCOMPARE(h.onScreen(), QString("1953.jpg"));
}

// Photo 4 cannot be read. The reporter hook advances 5000 ms while the error is up, so five ticks
// come due during the report, yet only one ER016 may be recorded.
void TestSlideShow::failingTickReportsOnce()
{
    SlideHarness h;
    SlideShow &show = h.open(2);
    show.PlaySlideShow(); // position 3
    h.advance(1000);
    QCOMPARE(h.onScreen(), photoName(3));
    // Photo 4 cannot be read. While its report is on screen, further ticks are dropped.
    h.reporter.beforeAnswer = [&h] { h.advance(5000); };
    h.advance(1000);
    QCOMPARE(h.reporter.codes, QStringList{"ER016"});
    // The position stays on the failed photo while the screen keeps photo 3, and play goes on,
    // since the focus is still "Pause".
    QCOMPARE(show.SlidePosition(), 4);
    QCOMPARE(h.onScreen(), photoName(3));
    QCOMPARE(h.screen().focus, SlideControl::Pause);
    // The next tick tries the same photo again.
    h.reporter.beforeAnswer = nullptr;
    h.advance(1000);
    QCOMPARE(h.reporter.codes, (QStringList{"ER016", "ER016"}));
}

// A failed step keeps the new position, so the next "+1" goes on to 5. A failed step back reports
// its own code, ER015, instead of ER014.
void TestSlideShow::failingStepKeepsNewPosition()
{
    SlideHarness h;
    SlideShow &show = h.open(3);
    show.StepForwardOne();
    QCOMPARE(h.reporter.codes, QStringList{"ER014"});
    QCOMPARE(show.SlidePosition(), 4);
    show.StepForwardOne();
    QCOMPARE(h.onScreen(), photoName(5));
    show.StepBackOne();
    QCOMPARE(h.reporter.codes, (QStringList{"ER014", "ER015"}));
    QCOMPARE(h.screen().focus, SlideControl::Beginning);
}

// Left press shows the file name only when a photo is shown and hides it on release; right press
// offers a clipboard copy through a yes/no question.
void TestSlideShow::fileNameAndClipboard()
{
    SlideHarness h;
    SlideShow &show = h.open(0);
    show.pictureLeftPressed();
    QVERIFY(!h.screen().fileNameVisible); // nothing shown yet
    show.StepForwardOne();
    show.pictureLeftPressed();
    QVERIFY(h.screen().fileNameVisible);
    QCOMPARE(h.screen().fileName, photoName(1));
    show.pictureReleased();
    QVERIFY(!h.screen().fileNameVisible);

    // The answers are queued: the first question gets No and leaves the clipboard empty, and the
    // second gets Yes.
    h.messages.answer({MessageAnswer::No, MessageAnswer::Yes});
    // The argument picks which of the screen's pictures to copy; 1 is the main picture.
    show.pictureRightPressed(1);
    QVERIFY(h.desktop.clipboardImage().isNull());
    show.pictureRightPressed(1);
    QCOMPARE(h.desktop.clipboardImage().size(), QSize(120, 73));
    QCOMPARE(h.messages.last().text, QString("Would you like to copy this image to the Windows Clipboard?"));
    QCOMPARE(h.messages.last().icon, MessageIcon::Question);
    QCOMPARE(h.messages.last().buttons, MessageButtons::YesNo);

    // Clip art: the copy is offered, the file name is not.
    show.SetSlideMode(SlideMode::ClipArt);
    show.StepForwardOne();
    show.pictureLeftPressed();
    QVERIFY(!h.screen().fileNameVisible);
    h.messages.answer(MessageAnswer::Yes);
    show.pictureRightPressed(1);
    QCOMPARE(h.desktop.clipboardImage().size(), QSize(60, 40));
    // Insignias: each small picture offers its own.
    show.SetSlideMode(SlideMode::Insignias);
    show.StepForwardOne();
    h.messages.answer(MessageAnswer::Yes);
    show.pictureRightPressed(4);
    QCOMPARE(h.desktop.clipboardImage().size(), QSize(50, 12));
}

// "." steps forward and "," steps back; other keys such as Space are not consumed (keyPressed
// returns false). The steps work during play too.
void TestSlideShow::keysStepEvenWhilePlaying()
{
    SlideHarness h;
    SlideShow &show = h.open(5);
    QVERIFY(show.keyPressed(Qt::Key_Period));
    QCOMPARE(h.onScreen(), photoName(6));
    QVERIFY(show.keyPressed(Qt::Key_Comma));
    QCOMPARE(h.onScreen(), photoName(5));
    QVERIFY(!show.keyPressed(Qt::Key_Space));
    show.PlaySlideShow();
    QVERIFY(show.keyPressed(Qt::Key_Period));
    QCOMPARE(h.onScreen(), photoName(7));
    // The focus stays on "Pause", because "Beginning" is closed while playing.
    QCOMPARE(h.screen().focus, SlideControl::Pause); // "Beginning" is closed while playing
}

// The locale is fixed before open so that the time, date and day formats are predictable.
void TestSlideShow::statusClock()
{
    SlideHarness h;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    SlideShow &show = h.open(1);
    QCOMPARE(h.screen().statusTime, QString("03:04:05 pm"));
    QCOMPARE(h.screen().statusDate, QString("12/13/26"));
    QCOMPARE(h.screen().statusDay, QString("Sunday"));
    // The panels follow the clock without any user action.
    h.now = h.now.addSecs(129);
    show.statusClockTick();
    QCOMPARE(h.screen().statusTime, QString("03:06:14 pm"));
    // Crossing midnight must update the day name as well as the time.
    h.now = QDateTime(QDate(2026, 12, 14), QTime(0, 0, 1));
    show.statusClockTick();
    QCOMPARE(h.screen().statusDay, QString("Monday"));
    QCOMPARE(h.screen().statusTime, QString("12:00:01 am"));
}

// Each row gives the scenario, then the photo, title, counter, marked year button, focused button
// and statistics caption expected in the main window after the hand-back. Collection rows mark no
// year button (0) and focus button 1.
void TestSlideShow::handBack_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("photo");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<int>("yearButton");
    QTest::addColumn<int>("focus");
    QTest::addColumn<QString>("stats");
    // The focus goes to the button after the marked year's: 1984 marked, 1985 focused.
    QTest::newRow("stopped") << "stopped on 7" << 7 << "1984"
                             << "1 of 01" << buttonOfYear(1984) << buttonOfYear(1985) << "Statistics";
    QTest::newRow("playing: the photo on screen") << "playing to 2" << 2 << "1953"
                                                  << "2 of 03" << 1 << 2 << "Statistics";
    QTest::newRow("clip art: photo 1") << "clip art" << 1 << "1953"
                                       << "1 of 03" << 1 << 2 << "Statistics";
    QTest::newRow("insignias: photo 1") << "insignias" << 1 << "1953"
                                        << "1 of 03" << 1 << 2 << "Statistics";
    QTest::newRow("collection") << "stopped on 13" << 13 << collectionTitle("B0") << "1 of 01" << 0 << 1
                                << "Statistics";
    // A collection shown as details changes the caption to "Details", and handBack then checks
    // that Options and EmbSide are closed.
    QTest::newRow("details collection")
        << "stopped on 14" << 14 << collectionTitle("ZZ") << "1 of 01" << 0 << 1 << "Details";
    QTest::newRow("2012") << "stopped on 11" << 11 << "2012"
                          << "1 of 01" << buttonOfYear(2012) << buttonOfYear(2013) << "Statistics";
}

// Every scenario starts from a show opened on photo 5, reaches its state, then calls ExitSlideShow
// and checks what the main window and browser state received.
void TestSlideShow::handBack()
{
    QFETCH(QString, how);
    QFETCH(int, photo);
    QFETCH(QString, title);
    QFETCH(QString, counter);
    QFETCH(int, yearButton);
    QFETCH(int, focus);
    QFETCH(QString, stats);
    SlideHarness h;
    SlideShow &show = h.open(5);
    if (how.startsWith("stopped on ")) {
        show.JumpToBeginning();
        // "stopped on N" jumps to 1 and steps N − 1 times.
        for (int i = 1; i < how.section(' ', -1).toInt(); ++i)
            show.StepForwardOne();
    } else if (how == "playing to 2") {
        show.JumpToBeginning();
        show.PlaySlideShow();
        h.advance(1000);
        // Position 3 while photo 2 is shown: the hand-back must use the photo on screen.
        QCOMPARE(show.SlidePosition(), 3);
    } else if (how == "clip art") {
        show.SetSlideMode(SlideMode::ClipArt);
        show.StepForwardOne();
    } else {
        show.SetSlideMode(SlideMode::Insignias);
        show.PlaySlideShow();
        h.advance(1000);
    }
    // Steps on the way may report errors, for example passing the unreadable photo 4; clearing the
    // codes makes the final check cover only the hand-back.
    h.reporter.codes.clear();

    show.ExitSlideShow();

    QCOMPARE(h.closes, 1);
    // After a successful hand-back the show no longer closes silently.
    QVERIFY(!show.SlideCloseSilently());
    const BrowserState &b = h.state.browser;
    QCOMPARE(h.main.photo.section('/', -1), photoName(photo));
    QVERIFY(h.main.photoVisible);
    QCOMPARE(h.main.title, title);
    QCOMPARE(b.Title, title);
    QCOMPARE(h.main.counter, counter);
    QCOMPARE(h.main.fileName, photoName(photo));
    QCOMPARE(h.main.fileNameToolTip, h.state.catalog.photo(photo));
    QCOMPARE(h.mainWindows.preview, h.state.catalog.photo(photo));
    QCOMPARE(b.CurrentPhotoIndex, photo);
    QCOMPARE(b.CurrentPhotoPath, h.state.catalog.photo(photo));
    QCOMPARE(b.CurrentYearButton, yearButton);
    QCOMPARE(h.main.marked, yearButton ? QSet<int>{yearButton} : QSet<int>{});
    QCOMPARE(h.main.focus, focus);
    QCOMPARE(h.main.captions.value(ViewButton::Stats), stats);
    // The collection code is the first two characters of the handed-back file name.
    QCOMPARE(b.CollectionCode, h.state.catalog.photo(photo).section('/', -1).left(2));
    QVERIFY(h.main.mainWindowEnabled);
    QVERIFY(h.reporter.codes.isEmpty());
    if (stats == "Details")
        QVERIFY(!h.main.viewEnabled.value(ViewButton::Options) &&
                !h.main.viewEnabled.value(ViewButton::EmbSide));

    // The main window's own steps go on from the photo handed back.
    YearBrowser &browser = h.browser;
    // Only rows handing back photo 1 or 2 check that the browser's own next and previous steps
    // start from the handed-back photo.
    if (photo == 1 || photo == 2) {
        browser.NextPhoto();
        QCOMPARE(h.main.photo.section('/', -1), photoName(photo + 1));
        browser.PreviousPhoto();
        QCOMPARE(h.main.photo.section('/', -1), photoName(photo));
    }
}

// Opened with no photo, the exit hands back nothing: the window closes and the main window stays
// empty but enabled.
void TestSlideShow::handBackWithoutAnySelection()
{
    // The main window has shown no year yet: nothing to hand back, the window just closes.
    SlideHarness h;
    SlideShow &show = h.open(0);
    show.ExitSlideShow();
    QCOMPARE(h.closes, 1);
    QVERIFY(h.main.shown.isEmpty());
    QVERIFY(h.main.mainWindowEnabled);

    // A photo that the main window cannot show is reported, and the show stays open.
    SlideHarness broken;
    SlideShow &other = broken.open(3);
    // Marked unloadable after open, so the failure happens only in the main window during the
    // hand-back.
    broken.mainPhotos.unloadable.insert(photoName(3));
    other.ExitSlideShow();
    QCOMPARE(broken.reporter.codes, QStringList{"ER017"});
    QCOMPARE(broken.closes, 0);
    // On the failed hand-back the show stays open and still closes silently.
    QVERIFY(other.SlideCloseSilently());
}

// Before the hand-back a close request is granted without a question. After it, each request asks,
// and only Ok grants it.
void TestSlideShow::closeRequest()
{
    SlideHarness h;
    SlideShow &show = h.open(3);
    // From the opening until the hand-back the window closes without a question.
    QVERIFY(show.closeRequested());
    QCOMPARE(h.messages.count(), 0);
    show.ExitSlideShow();
    // Two answers queued: Cancel refuses the first request, and Ok grants the second.
    h.messages.answer({MessageAnswer::Cancel, MessageAnswer::Ok});
    QVERIFY(!show.closeRequested());
    QCOMPARE(h.messages.last().text, QString("Exit the Quelvarium?"));
    QCOMPARE(h.messages.last().buttons, MessageButtons::OkCancel);
    QVERIFY(show.closeRequested());
}

// Builds the application object and runs every private slot; the .moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestSlideShow)
#include "tst_slideshow.moc"
