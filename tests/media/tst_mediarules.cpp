/*
 * Checks the layout and table rules behind the video and sound windows without putting any widget
 * on screen. Each case feeds fixed numbers or a small manifest list into one free function and
 * compares the result with values worked out by hand. The functions cover title button placement,
 * window placement, title colouring, the video and sound tables, sound columns and panel geometry.
 * Data-driven cases pair a _data method that fills QTest rows with a method that fetches one row
 * and checks it.
 */
#include "content/manifestentries.h"
#include "media/soundtable.h"
#include "media/titlecolours.h"
#include "media/videotitles.h"
#include "media/videowindowlayout.h"

#include <QTest>

using namespace quelvarium;

class MediaRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void titleTops_data();
    void titleTops();
    void columnsDoNotOverlap();
    void fullScreenSitsAboveTitle19();
    void windowPlacement_data();
    void windowPlacement();
    void titleColours_data();
    void titleColours();
    void colourValues();
    void videoTitleTableCases();
    void soundTableCases();
    void soundColumns_data();
    void soundColumns();
    void soundPanelGeometryCases();
};

// Title buttons fill four columns. Titles 0 to 27 run down the first column. Titles 28 to 35 and
// 36 to 43 form two short columns that both start level with title 20. Titles 44 to 71 start again
// from the top.
void MediaRulesTest::titleTops_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("top");
    // Each button sits 16 under its predecessor: a step of height + 16.
    QTest::newRow("0: first column starts at 220") << 315 << 0 << 220;
    QTest::newRow("1: under 0") << 315 << 1 << 220 + 331;
    QTest::newRow("20") << 315 << 20 << 220 + 20 * 331;
    QTest::newRow("27: foot of the first column") << 315 << 27 << 220 + 27 * 331;
    // Index 28 opens a new column, so its top goes back to 220 + 20 * 331 = 6840 instead of
    // continuing below title 27.
    QTest::newRow("28: starts at the top of 20") << 315 << 28 << 220 + 20 * 331;
    QTest::newRow("35") << 315 << 35 << 220 + 27 * 331;
    QTest::newRow("36: starts at the top of 28") << 315 << 36 << 220 + 20 * 331;
    // The fourth column starts over at 220, and title 71 ends level with title 27 at 220 + 27 *
    // 331 = 9157.
    QTest::newRow("44: starts at the top of 0") << 315 << 44 << 220;
    QTest::newRow("45") << 315 << 45 << 220 + 331;
    QTest::newRow("71") << 315 << 71 << 220 + 27 * 331;
    // With a height of 300 the step becomes 316, so title 20 lands at 220 + 20 * 316 = 6540.
    QTest::newRow("other height, 20") << 300 << 20 << 220 + 20 * 316;
    QTest::newRow("other height, 36") << 300 << 36 << 220 + 20 * 316;
    QTest::newRow("other height, 71") << 300 << 71 << 220 + 27 * 316;
}

void MediaRulesTest::titleTops()
{
    QFETCH(int, height);
    QFETCH(int, index);
    QFETCH(int, top);
    // Both top and height are compared, so the height argument must reach every button unchanged.
    const VideoWindowLayout layout = layOutVideoWindow(height);
    QCOMPARE(layout.titles[std::size_t(index)].top(), top);
    QCOMPARE(layout.titles[std::size_t(index)].height(), height);
}

// Uses the default height. Every title must fit in a rectangle of the window's width and
// layout.client's height, and must stay clear of the player and of every other title.
void MediaRulesTest::columnsDoNotOverlap()
{
    const VideoWindowLayout layout = layOutVideoWindow();
    const QRect window(QPoint(0, 0), QSize(layout.window.width(), layout.client));
    for (int i = 0; i < VideoWindowLayout::TitleCount; ++i) {
        QVERIFY2(window.contains(layout.titles[std::size_t(i)]), qPrintable(QString::number(i)));
        QVERIFY2(!layout.titles[std::size_t(i)].intersects(layout.player), qPrintable(QString::number(i)));
        for (int j = i + 1; j < VideoWindowLayout::TitleCount; ++j)
            QVERIFY2(!layout.titles[std::size_t(i)].intersects(layout.titles[std::size_t(j)]),
                     qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
    }
    // The two short columns stand under the player, the long ones beside it.
    QVERIFY(layout.titles[28].top() > layout.player.bottom());
    QVERIFY(layout.titles[0].right() < layout.player.left());
    QVERIFY(layout.titles[44].left() > layout.player.right());
    QVERIFY(window.contains(layout.exit));
    // The exit button must also fit inside and lie below the foot of the first column.
    QVERIFY(layout.exit.top() > layout.titles[27].bottom());
}

void MediaRulesTest::fullScreenSitsAboveTitle19()
{
    const VideoWindowLayout layout = layOutVideoWindow();
    // The full screen button sits exactly 100 above title 19. It stays clear of the player and
    // ends above the short columns that start at title 28.
    QCOMPARE(layout.fullScreen.top(), layout.titles[19].top() - 100);
    QVERIFY(!layout.fullScreen.intersects(layout.player));
    QVERIFY(layout.fullScreen.bottom() < layout.titles[28].top());
}

// The video window is centred on the main window and then shifted 100 left and 200 up.
void MediaRulesTest::windowPlacement_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QPoint>("place");
    const QSize window(14880, 11000);
    // (18480 - 14880) / 2 - 100 = 1700; (13120 - 11000) / 2 - 200 = 860.
    QTest::newRow("main window at the origin") << QRect(0, 0, 18480, 13120) << QPoint(1700, 860);
    // Moving the main window moves the result by the same amount: 1500 + 1700 = 3200 and 300 + 860
    // = 1160.
    QTest::newRow("main window moved") << QRect(1500, 300, 18480, 13120) << QPoint(3200, 1160);
    // A main window that is too small gives negative offsets, (12000 - 14880) / 2 - 100 = -1540
    // and (9000 - 11000) / 2 - 200 = -1200, and these are expected unclamped.
    QTest::newRow("main window smaller than the video window")
        << QRect(0, 0, 12000, 9000) << QPoint((12000 - 14880) / 2 - 100, (9000 - 11000) / 2 - 200);
}

void MediaRulesTest::windowPlacement()
{
    QFETCH(QRect, main);
    QFETCH(QPoint, place);
    QCOMPARE(placeVideoWindow(main, QSize(14880, 11000)), place);
}

// A press marks its title Playing and turns the title that was Playing into Played. All other
// titles keep their state.
void MediaRulesTest::titleColours_data()
{
    QTest::addColumn<QList<int>>("presses");
    QTest::addColumn<QString>("states"); // titles 0 to 4: W white, G green, R red
    QTest::newRow("nothing pressed") << QList<int>{} << "WWWWW";
    QTest::newRow("one title") << QList<int>{2} << "WWRWW";
    // Pressing the playing title again leaves it Playing and marks nothing Played.
    QTest::newRow("same title twice") << QList<int>{2, 2} << "WWRWW";
    QTest::newRow("a second title") << QList<int>{2, 4} << "WWGWR";
    // Going back to title 2 makes it red again and demotes title 4 to green, so a Played title can
    // become Playing once more.
    QTest::newRow("back to the first") << QList<int>{2, 4, 2} << "WWRWG";
    QTest::newRow("three titles") << QList<int>{0, 1, 3} << "GGWRW";
}

void MediaRulesTest::titleColours()
{
    QFETCH(QList<int>, presses);
    QFETCH(QString, states);
    // markPressedTitle changes the list in place, so states carry over from one press to the next.
    QList<TitleState> titles(5, TitleState::NotPlayed);
    for (int pressed : presses)
        markPressedTitle(titles, pressed);
    QString seen;
    for (TitleState state : titles)
        seen += state == TitleState::NotPlayed ? u'W' : state == TitleState::Played ? u'G' : u'R';
    QCOMPARE(seen, states);
}

void MediaRulesTest::colourValues()
{
    QCOMPARE(titleColour(TitleState::NotPlayed), QColor(255, 255, 255));
    QCOMPARE(titleColour(TitleState::Played), QColor(0, 255, 0));
    // Stored as 0x0000FF in blue-green-red order: pure red.
    QCOMPARE(titleColour(TitleState::Playing), QColor(255, 0, 0));
}

// The table always has 72 rows, one per title button. Entries with index 72 or -1 do not change
// its size.
void MediaRulesTest::videoTitleTableCases()
{
    const QList<VideoEntry> videos = {
        {0, QStringLiteral("History"), QStringLiteral("History.wmv"), {}},
        {71, QStringLiteral("Car Show"), QStringLiteral("2009 Car Show.wmv"), {}},
        {72, QStringLiteral("Out of range"), QStringLiteral("x.wmv"), {}},
        {-1, QStringLiteral("Negative"), QStringLiteral("y.wmv"), {}},
    };
    const QList<VideoTitle> titles = videoTitleTable(videos);
    QCOMPARE(titles.size(), 72);
    QCOMPARE(titles.at(0).caption, QStringLiteral("History"));
    QCOMPARE(titles.at(71).file, QStringLiteral("2009 Car Show.wmv"));
    // A row that no entry names, such as row 5, has an empty caption and an empty file.
    QVERIFY(titles.at(5).caption.isEmpty());
    QVERIFY(titles.at(5).file.isEmpty());
}

// Of the 29 rows, most carry a fixed file name. Only the content rows take their file from the
// manifest, and row 29 is out of range.
void MediaRulesTest::soundTableCases()
{
    const QList<SoundEntry> sounds = {
        {0, QStringLiteral("Backfire"), QStringLiteral("ignored.wav")},
        {10, QStringLiteral("Race car passing"), QStringLiteral("passing.wav")},
        {25, QStringLiteral("Other make"), QStringLiteral("other.wav")},
        {29, QStringLiteral("Out of range"), QStringLiteral("x.wav")},
    };
    const QList<SoundRow> rows = soundTable(sounds);
    QCOMPARE(rows.size(), 29);
    // A fixed name wins over what the manifest says; the caption always comes from the manifest.
    QCOMPARE(rows.at(0).file, QStringLiteral("backfrng.wav"));
    QCOMPARE(rows.at(0).caption, QStringLiteral("Backfire"));
    // Row 9 gets its fixed name even though the manifest has no entry for it.
    QCOMPARE(rows.at(9).file, QStringLiteral("Track2.wav"));
    QCOMPARE(rows.at(10).file, QStringLiteral("passing.wav"));
    QCOMPARE(rows.at(25).file, QStringLiteral("other.wav"));
    QCOMPARE(rows.at(28).file, QStringLiteral("goingby.wav"));
    // A content row the manifest lacks has no file.
    QVERIFY(rows.at(12).file.isEmpty());
    // A row counts as a content row exactly when its fixed name is empty, and this is checked for
    // every row.
    const QList<int> contentRows = {10, 12, 14, 17, 20, 24, 25};
    for (int row = 0; row < SoundRowCount; ++row)
        QCOMPARE(fixedSoundFile(row).isEmpty(), contentRows.contains(row));
}

// Sound rows fill three columns: rows 0 to 12 in the first (13 lines), rows 13 to 20 and 21 to 28
// in the next two. The line is the offset within the column, for example 20 - 13 = 7.
void MediaRulesTest::soundColumns_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("line");
    QTest::newRow("0") << 0 << 0 << 0;
    QTest::newRow("12") << 12 << 0 << 12;
    QTest::newRow("13") << 13 << 1 << 0;
    QTest::newRow("20") << 20 << 1 << 7;
    QTest::newRow("21") << 21 << 2 << 0;
    QTest::newRow("28") << 28 << 2 << 7;
}

void MediaRulesTest::soundColumns()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, line);
    QCOMPARE(soundColumn(row), column);
    QCOMPARE(soundLine(row), line);
}

void MediaRulesTest::soundPanelGeometryCases()
{
    // Only the second argument differs. 896 more pixels of width moves the panel 448 to the right,
    // while top, width and height stay 31, 543 and 401.
    QCOMPARE(soundPanelGeometry(26, 1920), QRect(688, 31, 543, 401));
    QCOMPARE(soundPanelGeometry(26, 1024), QRect(240, 31, 543, 401));
}

// These rules need no windows, so the test runs under a core application without a GUI.
QTEST_GUILESS_MAIN(MediaRulesTest)
#include "tst_mediarules.moc"
