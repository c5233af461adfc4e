/*
 * Checks that QtDesktop::runAndWait returns the child's exit code and keeps timers firing and
 * windows repainting while the child runs.
 */
#include "platform/qt/qtdesktop.h"

#include <QPaintEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>

using namespace quelvarium;

namespace {

class CountingWidget : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

} // namespace

// Waiting for an outside program (the codec installer's way) keeps the program's windows painting.
class RunAndWaitTest : public QObject
{
    Q_OBJECT

private slots:
    void windowsPaintWhileWaiting();
    void shortLivedProgramEndsTheWait();
};

void RunAndWaitTest::windowsPaintWhileWaiting()
{
    CountingWidget window;
    window.resize(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Waits for the first paint so that the count taken next already includes the initial expose.
    QTRY_VERIFY(window.paints > 0);
    const int before = window.paints;
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, &window, [&] {
        ++ticks;
        window.update();
    });
    // A 20 ms timer across the 0.4 s child should fire about 20 times; at least 3 ticks shows that
    // events ran during the wait.
    timer.start(20);
    QtDesktop desktop;
    QCOMPARE(
        desktop.runAndWait(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("sleep 0.4; exit 4")}),
        4);
    QVERIFY2(ticks >= 3, qPrintable(QString::number(ticks)));
    QVERIFY(window.paints > before);
}

void RunAndWaitTest::shortLivedProgramEndsTheWait()
{
    QtDesktop desktop;
    // A program that starts and exits at once returns its exit code, 0.
    QCOMPARE(desktop.runAndWait(QStringLiteral("true"), {}), 0);
    // A program that cannot be started ends the wait at once too.
    QCOMPARE(desktop.runAndWait(QStringLiteral("/no/such/iv5play.exe"), {}), -1);
}

QTEST_MAIN(RunAndWaitTest)
#include "tst_runandwait.moc"
