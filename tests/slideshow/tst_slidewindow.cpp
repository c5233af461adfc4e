#include "platform/controls/colorbutton.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/spinbutton.h"
#include "slideharness.h"
#include "slideshow/ui/slidepictureview.h"
#include "slideshow/ui/slideshowwindow.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

using namespace quelvarium;

// The window draws the show's state and passes its controls on; the rules themselves are tested without it.
class TestSlideWindow : public QObject
{
    Q_OBJECT

private slots:
    void opening();
    void titlePanelMoves();
    void playPauseAndTimers();
    void keysAndMouse();
    void exitHandsBack();
    void systemClose();
};

namespace {

ColorButton *button(SlideShowWindow &window, SlideControl control)
{
    return static_cast<ColorButton *>(window.control(control));
}

} // namespace

void TestSlideWindow::opening()
{
    SlideHarness h;
    h.showInMainWindow(6);
    SlideShowWindow window(h.context(), h.hooks());
    window.begin();
    QVERIFY(window.isVisible());
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(window.geometry(), QRect(100, 50, 1232, 875));
    QCOMPARE(window.titlePanel()->caption(), QString("1968"));
    QCOMPARE(window.photoNumberPanel()->caption(), QString("Photo 6 of 14"));
    QCOMPARE(window.intervalPanel()->caption(), QString(" 1 second"));
    QCOMPARE(window.statusPanel(2)->caption(), QString("03:04:05 pm"));
    QCOMPARE(window.picture(1)->image().size(), QSize(120, 73));
    QCOMPARE(window.picture(1)->geometry(), QRect(555, 348, 120, 73));
    QCOMPARE(window.controlPanel()->geometry(), QRect(16, 764, 1201, 93));
    QVERIFY(!window.control(SlideControl::Pause)->isEnabled());
    QCOMPARE(button(window, SlideControl::Sequential)->foreColor(), QColor(255, 0, 0));
    QCOMPARE(button(window, SlideControl::Random)->foreColor(), QColor(0, 0, 0));
    QCOMPARE(button(window, SlideControl::Photos)->foreColor(), QColor(255, 0, 0));
    QCOMPARE(button(window, SlideControl::ClipArt)->foreColor(), QColor(0, 0, 0));
    QCOMPARE(button(window, generationControl(7))->caption(), QString("Other"));
    QCOMPARE(button(window, generationControl(7))->toolTip(), QString("Jump to Other"));
    QCOMPARE(button(window, SlideControl::Middle)->toolTip(), QString("Jump 1/2 of the way thru photos."));

    // The option buttons and the spinner change what the window shows.
    QTest::mouseClick(button(window, SlideControl::Random), Qt::LeftButton);
    QCOMPARE(button(window, SlideControl::Random)->foreColor(), QColor(255, 0, 0));
    QCOMPARE(button(window, SlideControl::Sequential)->foreColor(), QColor(0, 0, 0));
    auto *spin = static_cast<SpinButton *>(window.control(SlideControl::Spin));
    QTest::mouseClick(spin->upButton(), Qt::LeftButton);
    QCOMPARE(window.intervalPanel()->caption(), QString("2 seconds"));
    QTest::mouseClick(button(window, SlideControl::Insignias), Qt::LeftButton);
    QCOMPARE(button(window, SlideControl::Insignias)->foreColor(), QColor(255, 0, 0));
    QVERIFY(!window.titlePanel()->isVisible());
    QTest::mouseClick(button(window, SlideControl::StepForwardOne), Qt::LeftButton);
    QCOMPARE(window.titlePanel()->caption(), QString("1953 "));
    QVERIFY(window.picture(4)->isVisible());
    QVERIFY(!window.picture(1)->isVisible()); // no rear emblem for 1953
}

void TestSlideWindow::titlePanelMoves()
{
    SlideHarness h;
    h.showInMainWindow(6);
    SlideShowWindow window(h.context(), h.hooks());
    window.begin();
    QCOMPARE(window.titlePanel()->pos(), QPoint(0, 1));
    // Clip art moves it right, towards the left of the photo it replaces, but never under the buttons;
    // "+1" takes it into the panel's corner.
    QTest::mouseClick(button(window, SlideControl::ClipArt), Qt::LeftButton);
    QTest::mouseClick(button(window, SlideControl::StepBackOne), Qt::LeftButton);
    QVERIFY(window.titlePanel()->isVisible());
    QVERIFY(window.titlePanel()->x() > 0);
    QVERIFY(window.titlePanel()->geometry().right() < button(window, generationControl(0))->x());
    QVERIFY(window.titlePanel()->geometry().right() < button(window, SlideControl::Beginning)->x());
    QTest::mouseClick(button(window, SlideControl::StepForwardOne), Qt::LeftButton);
    QCOMPARE(window.titlePanel()->pos(), QPoint(0, 0));
}

void TestSlideWindow::playPauseAndTimers()
{
    SlideHarness h;
    h.showInMainWindow(2);
    SlideShowWindow window(h.context(), h.hooks());
    window.begin();
    QTest::mouseClick(button(window, SlideControl::Play), Qt::LeftButton);
    QVERIFY(window.timer(PlayTimer::Photos)->isActive());
    QCOMPARE(window.timer(PlayTimer::Photos)->interval(), 1000);
    QVERIFY(!window.timer(PlayTimer::ClipArt)->isActive());
    QVERIFY(window.control(SlideControl::Pause)->isEnabled());
    QVERIFY(!window.control(SlideControl::Play)->isEnabled());
    QVERIFY(!window.control(SlideControl::Spin)->isEnabled());
    // A tick of the window's timer reaches the show.
    emit window.timer(PlayTimer::Photos)->timeout({});
    QCOMPARE(window.photoNumberPanel()->caption(), QString("Photo 3 of 14"));
    QTest::mouseClick(button(window, SlideControl::Pause), Qt::LeftButton);
    QVERIFY(!window.timer(PlayTimer::Photos)->isActive());
    QVERIFY(window.control(SlideControl::Play)->isEnabled());
}

void TestSlideWindow::keysAndMouse()
{
    SlideHarness h;
    h.showInMainWindow(5);
    SlideShowWindow window(h.context(), h.hooks());
    window.begin();
    // Whichever control has the focus, comma and full stop step.
    window.control(SlideControl::Beginning)->setFocus();
    QTest::keyClick(window.control(SlideControl::Beginning), Qt::Key_Period);
    QCOMPARE(window.photoNumberPanel()->caption(), QString("Photo 6 of 14"));
    QTest::keyClick(&window, Qt::Key_Comma);
    QCOMPARE(window.photoNumberPanel()->caption(), QString("Photo 5 of 14"));
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(window.isVisible());

    QTest::mousePress(window.picture(1), Qt::LeftButton);
    QVERIFY(window.fileNameBox()->isVisible());
    QCOMPARE(window.fileNameBox()->text(), QString("63001.JPG"));
    QTest::mouseRelease(window.picture(1), Qt::LeftButton);
    QVERIFY(!window.fileNameBox()->isVisible());

    h.messages.answer(MessageAnswer::Yes);
    QTest::mousePress(window.picture(1), Qt::RightButton);
    QCOMPARE(h.desktop.clipboardImage().size(), QSize(120, 73));

    QTest::mouseClick(button(window, SlideControl::FullScreen), Qt::LeftButton);
    QCOMPARE(window.geometry(), QRect(0, 0, 1600, 1200));
    QCOMPARE(button(window, SlideControl::FullScreen)->caption(), QString("Exit Full Screen Mode"));
    QTest::mouseClick(button(window, SlideControl::FullScreen), Qt::LeftButton);
    QCOMPARE(window.geometry(), QRect(100, 50, 1232, 875));
}

void TestSlideWindow::exitHandsBack()
{
    SlideHarness h;
    h.showInMainWindow(7);
    SlideShowWindow window(h.context(), h.hooks());
    window.begin();
    QTest::mouseClick(button(window, SlideControl::ExitSlideShow), Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QCOMPARE(h.main.photo.section('/', -1), QString("84001.JPG"));
    QCOMPARE(h.main.title, QString("1984"));
    QCOMPARE(h.messages.count(), 0);
}

void TestSlideWindow::systemClose()
{
    // Before any hand-back a close by the system asks nothing and hands nothing back: the title a
    // generation jump gave the main window goes back to the one of the photo it still shows.
    SlideHarness h;
    h.showInMainWindow(7);
    SlideShowWindow window(h.context(), h.hooks());
    window.begin();
    QTest::mouseClick(button(window, generationControl(1)), Qt::LeftButton);
    QCOMPARE(h.main.title, QString("1963"));
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
    QCOMPARE(h.messages.count(), 0);
    QCOMPARE(h.main.title, QString("1953"));
    QCOMPARE(h.state.browser.Title, QString("1953"));
    QCOMPARE(h.main.photo.section('/', -1), QString("53001.JPG"));
}

QTEST_MAIN(TestSlideWindow)
#include "tst_slidewindow.moc"
