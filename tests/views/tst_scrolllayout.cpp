#include "views/scrolllayout.h"

#include <QTest>

using namespace quelvarium;

Q_DECLARE_METATYPE(quelvarium::ScrollBarSetting)

class ScrollLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void bar_data();
    void bar();
    void layout();
    void closeButtonStaysInALowWindow();
    void centring_data();
    void centring();
    void picturePlaceFollowsTheBars_data();
    void picturePlaceFollowsTheBars();
};

void ScrollLayoutTest::bar_data()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<int>("viewport");
    QTest::addColumn<ScrollBarSetting>("expected");
    QTest::newRow("narrower: disabled") << 500 << 800 << ScrollBarSetting{0, false, 0};
    QTest::newRow("exactly as wide: disabled") << 800 << 800 << ScrollBarSetting{0, false, 0};
    // 1600 / (2400 / 800) / 6, every division on whole numbers.
    QTest::newRow("three viewports wide") << 2400 << 800 << ScrollBarSetting{1600, true, 88};
    QTest::newRow("ratio truncated to 1") << 1500 << 800 << ScrollBarSetting{700, true, 116};
    QTest::newRow("step of 0 keeps the old one") << 805 << 800 << ScrollBarSetting{5, true, 0};
    QTest::newRow("viewport of no width") << 1000 << 0 << ScrollBarSetting{1000, true, 0};
    QTest::newRow("viewport below no width") << 1000 << -17 << ScrollBarSetting{1000, true, 0};
    QTest::newRow("no picture, no viewport") << 0 << 0 << ScrollBarSetting{0, false, 0};
}

void ScrollLayoutTest::bar()
{
    QFETCH(int, picture);
    QFETCH(int, viewport);
    QFETCH(ScrollBarSetting, expected);
    QCOMPARE(scrollBarSetting(picture, viewport), expected);
}

void ScrollLayoutTest::layout()
{
    const ScrollViewerLayout l = LayoutScrollViewer(QSize(1232, 846), 16, QSize(2000, 500));
    QCOMPARE(l.viewport, QRect(0, 5, 1216, 830));
    QCOMPARE(l.horizontalBar, QRect(0, 830, 1216, 16));
    QCOMPARE(l.verticalBar, QRect(1216, 0, 16, 830));
    QCOMPARE(l.horizontal, (ScrollBarSetting{784, true, 130}));
    QVERIFY(!l.vertical.enabled);
    // Right of the horizontal bar's end by 10, 814 down.
    QCOMPARE(l.closeButton, QRect(1216 - 70 + 10, 814, 70, 16));
}

void ScrollLayoutTest::closeButtonStaysInALowWindow()
{
    const ScrollViewerLayout low = LayoutScrollViewer(QSize(1000, 700), 16, QSize(600, 400));
    QCOMPARE(low.closeButton.top(), low.horizontalBar.top());
    // A window minimised or being created has no room at all; nothing divides by its size.
    const ScrollViewerLayout none = LayoutScrollViewer(QSize(0, 0), 16, QSize(600, 400));
    QCOMPARE(none.viewport.size(), QSize(0, 0));
    QCOMPARE(none.horizontal, (ScrollBarSetting{600, true, 0}));
    QCOMPARE(none.vertical, (ScrollBarSetting{400, true, 0}));
}

void ScrollLayoutTest::centring_data()
{
    QTest::addColumn<int>("space");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("left");
    QTest::newRow("narrower") << 1264 << 600 << 332;
    QTest::newRow("as wide") << 1264 << 1264 << 0;
    QTest::newRow("wider starts at the left edge") << 1264 << 2000 << 0;
    QTest::newRow("a few pixels wider") << 1264 << 1266 << 0;
}

void ScrollLayoutTest::centring()
{
    QFETCH(int, space);
    QFETCH(int, width);
    QFETCH(int, left);
    QCOMPARE(centredPictureLeft(space, width), left);
}

void ScrollLayoutTest::picturePlaceFollowsTheBars_data()
{
    // A 1232 x 846 window with bars of 16: the viewport is 1216 x 830.
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QPoint>("barValues");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("fits: centred across, at the top") << QSize(600, 400) << QPoint(0, 0) << QPoint(308, 0);
    QTest::newRow("as wide as the viewport") << QSize(1216, 400) << QPoint(0, 0) << QPoint(0, 0);
    // Wider than the viewport but not than the window: centring in the window would leave it at 4 while
    // its bar reads 0, and would cut off its right edge.
    QTest::newRow("a little wider: where the bar starts") << QSize(1224, 400) << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("wider, scrolled") << QSize(2000, 400) << QPoint(120, 0) << QPoint(-120, 0);
    QTest::newRow("taller, scrolled") << QSize(600, 2000) << QPoint(0, 70) << QPoint(308, -70);
    QTest::newRow("both, scrolled") << QSize(2000, 2000) << QPoint(5, 6) << QPoint(-5, -6);
    // A bar left above the maximum of a larger viewport: the picture's far edge meets the viewport's.
    QTest::newRow("value past the maximum") << QSize(2000, 900) << QPoint(900, 90) << QPoint(-784, -70);
    // A bar disabled with a value left from before still centres.
    QTest::newRow("fits, stale values") << QSize(600, 400) << QPoint(50, 60) << QPoint(308, 0);
}

void ScrollLayoutTest::picturePlaceFollowsTheBars()
{
    QFETCH(QSize, picture);
    QFETCH(QPoint, barValues);
    QFETCH(QPoint, place);
    const ScrollViewerLayout l = LayoutScrollViewer(QSize(1232, 846), 16, picture);
    QCOMPARE(picturePlace(l, picture, barValues), place);
}

QTEST_GUILESS_MAIN(ScrollLayoutTest)
#include "tst_scrolllayout.moc"
