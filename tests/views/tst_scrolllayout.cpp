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

QTEST_GUILESS_MAIN(ScrollLayoutTest)
#include "tst_scrolllayout.moc"
