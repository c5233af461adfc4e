/*
 * Exercises ScrollingPictureWindow, which shows a picture inside a parent with a horizontal and a
 * vertical scroll bar and a close button, and ScrollingPictureOwner, which keeps one such window
 * at a time. Each window test sets a picture and an outer geometry, shows the window and reads
 * back the bar states, the picture's position, and how the window closes and unloads. The owner
 * test counts the owner's unload callback as windows replace one another and as it is closed
 * twice.
 */
#include "platform/controls/colorbutton.h"
#include "views/controls/picturebox.h"
#include "views/controls/scrollingpictureowner.h"
#include "views/controls/scrollingpicturewindow.h"

#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace quelvarium;

class ScrollingPictureWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void barsFollowThePicture_data();
    void barsFollowThePicture();
    void scrollingMovesThePicture();
    void pictureKeepsToItsBarsAcrossResizes();
    void rightPressAndCloseButtonClose();
    void oneWindowAtATime();

private:
    // A plain filled image, so only its size matters.
    static QImage picture(QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        return image;
    }
};

void ScrollingPictureWindowTest::barsFollowThePicture_data()
{
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("vertical");
    // The window is 640 by 480: 300 by 200 fits in the view, and 1500 is wider or taller than it.
    QTest::newRow("narrower and lower") << QSize(300, 200) << false << false;
    QTest::newRow("wider") << QSize(1500, 200) << true << false;
    QTest::newRow("taller") << QSize(300, 1500) << false << true;
}

void ScrollingPictureWindowTest::barsFollowThePicture()
{
    QFETCH(QSize, pictureSize);
    QFETCH(bool, horizontal);
    QFETCH(bool, vertical);
    ScrollingPictureWindow window;
    window.setPicture(picture(pictureSize));
    window.setOuterGeometry(QRect(0, 0, 640, 480));
    // Both bars are shown explicitly, so isEnabled reflects whether the picture overflows.
    window.hScroll1()->show();
    window.vScroll1()->show();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.picChild()->size(), pictureSize);
    const QSize view = window.picParent()->size();
    QCOMPARE(window.hScroll1()->isEnabled(), horizontal);
    QCOMPARE(window.vScroll1()->isEnabled(), vertical);
    // Each bar's maximum is the overflow, for example 1500 minus the view width.
    if (horizontal)
        QCOMPARE(window.hScroll1()->maximum(), pictureSize.width() - view.width());
    if (vertical)
        QCOMPARE(window.vScroll1()->maximum(), pictureSize.height() - view.height());
    // The bars sit directly below and directly right of the view.
    QCOMPARE(window.hScroll1()->geometry().top(), view.height());
    QCOMPARE(window.vScroll1()->geometry().left(), view.width());
    // Focus is only held while the window is active, so the window's focus widget is checked as
    // well.
    QVERIFY(window.ssCommand1()->hasFocus() || !window.isActiveWindow());
    QCOMPARE(window.focusWidget(), window.ssCommand1());

    // Shrunk to nothing, as while it is minimised: laid out without a fault.
    window.setOuterGeometry(QRect(0, 0, 0, 0));
    window.LayoutScrollViewer();
    QCOMPARE(window.picParent()->size(), QSize(0, 0));
}

void ScrollingPictureWindowTest::scrollingMovesThePicture()
{
    ScrollingPictureWindow window;
    window.setPicture(picture(QSize(2000, 1500)));
    window.setOuterGeometry(QRect(0, 0, 640, 480));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The picture moves by minus each bar's value.
    window.hScroll1()->setValue(120);
    window.vScroll1()->setValue(70);
    QCOMPARE(window.picChild()->pos(), QPoint(-120, -70));
}

void ScrollingPictureWindowTest::pictureKeepsToItsBarsAcrossResizes()
{
    ScrollingPictureWindow window;
    window.setPicture(picture(QSize(800, 300)));
    window.setOuterGeometry(QRect(0, 0, 640, 480));
    window.hScroll1()->show();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.hScroll1()->setValue(100);
    QCOMPARE(window.picChild()->x(), -100);
    // Wide enough for the whole picture: the bar closes and the picture is centred again, not left at 0.
    window.setOuterGeometry(QRect(0, 0, 1200, 480));
    QVERIFY(!window.hScroll1()->isEnabled());
    QCOMPARE(window.picChild()->x(), (window.picParent()->width() - 800) / 2);
    // Narrow again: the picture goes back to where the bar starts.
    window.setOuterGeometry(QRect(0, 0, 640, 480));
    QVERIFY(window.hScroll1()->isEnabled());
    // The picture follows whatever value the bar holds once it is enabled again.
    QCOMPARE(window.picChild()->x(), -window.hScroll1()->value());
}

void ScrollingPictureWindowTest::rightPressAndCloseButtonClose()
{
    // Three ways to close: a right press on the picture, a right press on image1, or a click on
    // ssCommand1. Each emits unloaded once and deletes the window, which is why it is made with
    // new.
    for (int way = 0; way < 3; ++way) {
        auto *window = new ScrollingPictureWindow;
        QPointer<ScrollingPictureWindow> guard(window);
        QSignalSpy unloaded(window, &ScrollingPictureWindow::unloaded);
        window->setPicture(picture(QSize(400, 300)));
        window->setOuterGeometry(QRect(0, 0, 640, 480));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // A left click does nothing: the zoom is not offered.
        QTest::mouseClick(window->picChild(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(window->isVisible());
        if (way == 0)
            QTest::mousePress(window->picChild(), Qt::RightButton, {}, QPoint(5, 5));
        else if (way == 1)
            QTest::mousePress(window->image1(), Qt::RightButton, {}, QPoint(1, 1));
        else
            QTest::mouseClick(window->ssCommand1(), Qt::LeftButton);
        QCOMPARE(unloaded.count(), 1);
        QTRY_VERIFY(guard.isNull());
    }
}

void ScrollingPictureWindowTest::oneWindowAtATime()
{
    QWidget main;
    int unloads = 0;
    // The owner hides and unloads the current window whenever it creates another. A second close
    // finds no window and calls nothing.
    ScrollingPictureOwner owner(&main, [&unloads] { ++unloads; });
    ScrollingPictureWindow *first = owner.create();
    first->show();
    QCOMPARE(owner.window(), first);
    ScrollingPictureWindow *second = owner.create();
    QCOMPARE(unloads, 1);
    QVERIFY(first->isHidden());
    QCOMPARE(owner.window(), second);
    owner.close();
    QCOMPARE(unloads, 2);
    QVERIFY(!owner.window());
    owner.close();
    QCOMPARE(unloads, 2);
}

QTEST_MAIN(ScrollingPictureWindowTest)
#include "tst_scrollingpicturewindow.moc"
