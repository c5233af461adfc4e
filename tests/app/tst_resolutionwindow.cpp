/*
 * Tests the dialog that reports the operating system and screen resolution, built on a
 * FakePlatform whose system part supplies the screen size and OS name and whose desktop part
 * records every address the dialog asks to open. One case checks the texts, colour and layout of a
 * freshly built window. A data-driven case clicks the instructions button for a site with and
 * without an address, then closes the window. The last case checks the static placement helper on
 * its own.
 */
#include "app/ui/resolutionwindow.h"
#include "fakeplatform.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

using namespace quelvarium;

class TestResolutionWindow : public QObject
{
    Q_OBJECT

private slots:
    void contents();
    void instructions_data();
    void instructions();
    void centredOnTheMainWindow();
};

void TestResolutionWindow::contents()
{
    // The fake screen and OS name are set before the window is built, since the labels are
    // compared right after construction with no further refresh.
    FakePlatform platform;
    platform.system.setScreenSize(QSize(1024, 768));
    platform.system.setOsName(QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
    ResolutionWindow window(platform.system, platform.desktop,
                            QStringLiteral("https://www.orlemby.example/"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Screen Resolution and Operating System"));
    QCOMPARE(window.palette().color(QPalette::Window), QColor(0, 0, 64));
    QCOMPARE(window.systemLabel()->text(), QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
    QCOMPARE(window.resolutionLabel()->text(), QStringLiteral("1024 x 768"));
    // Finds a label by its object name, so each name below must match the name the window gives
    // that label.
    const auto text = [&](const char *name) {
        return window.findChild<QLabel *>(QLatin1String(name))->text();
    };
    QCOMPARE(text("Label1"), QStringLiteral("Your operating system is: "));
    QCOMPARE(text("Label2"), QStringLiteral("Your screen resolution is set at:"));
    QCOMPARE(text("Label5"), QStringLiteral("The minimum setting required for the Quelvarium is:"));
    // The minimum stays 1366 x 768, though a 768-pixel screen already gets the reduced layout.
    QCOMPARE(text("Label4"), QStringLiteral("1366 x 768"));
    QVERIFY(text("Label3").startsWith(
        QStringLiteral("If the size of the screen of this Orlemby Software title")));
    QCOMPARE(window.instructionsButton()->text(),
             QStringLiteral(
                 "View instructions on how to set your monitor to it's native (recommended) resolution."));
    QCOMPARE(window.closeButton()->text(), QStringLiteral("Close"));
    // Every control lies inside the client area the frame leaves.
    for (const QWidget *child : window.findChildren<QWidget *>())
        QVERIFY2(window.rect().contains(child->geometry()), qPrintable(child->objectName()));
    // Nothing is cut off, whatever font stands in for the one the window was drawn with.
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        // Word-wrapped labels are skipped, because their text may spread over several lines and a
        // one-line width would overstate it.
        if (!label->wordWrap())
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->objectName()));
    }
    // The button's text must be strictly narrower than the button, so some room is left beyond the
    // bare text.
    QVERIFY(window.instructionsButton()->fontMetrics().horizontalAdvance(
                window.instructionsButton()->text()) < window.instructionsButton()->width());
    // Equal minimum and maximum sizes keep the window from being resized.
    QVERIFY(window.minimumSize() == window.maximumSize());
}

void TestResolutionWindow::instructions_data()
{
    QTest::addColumn<QString>("site");
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("maker's site") << "https://www.orlemby.example/"
                                  << QStringList{"https://www.orlemby.example/Miscellaneous/"
                                                 "How%20to%20change%20your%20screen%20resolution.pdf"};
    // An empty site gives no address, so the click opens nothing and the expected list is empty.
    QTest::newRow("no site in the content") << "" << QStringList{};
}

void TestResolutionWindow::instructions()
{
    QFETCH(QString, site);
    FakePlatform platform;
    ResolutionWindow window(platform.system, platform.desktop, site);
    window.show();
    window.instructionsButton()->click();
    QStringList opened;
    // Addresses are compared fully encoded so that the %20 escapes in the PDF name match the data
    // rows as written.
    for (const QUrl &url : platform.desktop.openedUrls())
        opened << url.toString(QUrl::FullyEncoded);
    QTEST(opened, "opened");
    QVERIFY(window.isVisible()); // the window stays open
    window.closeButton()->click();
    QVERIFY(!window.isVisible());
}

void TestResolutionWindow::centredOnTheMainWindow()
{
    // placement is static and takes only the main window's rectangle; the expected x is written as
    // that rectangle's left edge, 100, plus 349.
    QCOMPARE(ResolutionWindow::placement(QRect(100, 0, 1273, 747)), QPoint(100 + 349, 183));
}

QTEST_MAIN(TestResolutionWindow)
#include "tst_resolutionwindow.moc"
