#include "platform/controls/colorbutton.h"
#include "platform/controls/colorbuttonfaces.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/spinbutton.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

using namespace quelvarium;

namespace {
QAccessible::Role roleOf(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->role() : QAccessible::NoRole;
}

QString nameOf(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}
} // namespace

class ControlsTest : public QObject
{
    Q_OBJECT

private slots:
    void panelCaptionIsItsAccessibleName();
    void gaugeClampsAndShowsPercentage_data();
    void gaugeClampsAndShowsPercentage();
    void colorButtonKeepsItsState();
    void colorButtonIsAnAccessiblePushButton();
    void colorButtonFacesDrawnAheadMatch();
    void spinButtonSignals();
};

void ControlsTest::panelCaptionIsItsAccessibleName()
{
    Panel3D panel(QStringLiteral("panYear"));
    panel.setToolTip(QStringLiteral("Model year"));
    QCOMPARE(roleOf(&panel), QAccessible::StaticText);
    QCOMPARE(nameOf(&panel), QStringLiteral("panYear"));
    QSignalSpy changed(&panel, &Panel3D::captionChanged);
    panel.setCaption(QStringLiteral("1965"));
    QCOMPARE(panel.caption(), QStringLiteral("1965"));
    QCOMPARE(nameOf(&panel), QStringLiteral("1965"));
    QCOMPARE(changed.size(), 1);
    panel.setCaption(QStringLiteral("1965"));
    QCOMPARE(changed.size(), 1);
    // A name that says what the value is keeps the value heard: a screen reader hears the name alone.
    panel.setAccessibleName(QStringLiteral("Photo delay"));
    panel.setCaption(QStringLiteral("5 Seconds"));
    QCOMPARE(nameOf(&panel), QStringLiteral("Photo delay: 5 Seconds"));
    panel.setCaption(QString());
    QCOMPARE(nameOf(&panel), QStringLiteral("Photo delay"));

    QSignalSpy clicked(&panel, &Panel3D::clicked);
    panel.resize(100, 20);
    QTest::mouseClick(&panel, Qt::LeftButton);
    QCOMPARE(clicked.size(), 1);
}

void ControlsTest::gaugeClampsAndShowsPercentage_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<int>("shown");
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("whole-number part") << 37.9 << 37;
    QTest::newRow("full") << 100.0 << 100;
    QTest::newRow("below zero") << -12.5 << 0;
    QTest::newRow("past full") << 250.0 << 100;
    QTest::newRow("infinite") << double(INFINITY) << 100;
    QTest::newRow("not a number") << double(NAN) << 0;
}

void ControlsTest::gaugeClampsAndShowsPercentage()
{
    QFETCH(double, percent);
    QFETCH(int, shown);
    Panel3D gauge;
    gauge.setGauge(true);
    QCOMPARE(gauge.caption(), QStringLiteral("0%"));
    gauge.setFloodPercent(percent);
    QCOMPARE(gauge.floodPercent(), shown);
    QCOMPARE(gauge.caption(), QStringLiteral("%1%").arg(shown));
    QCOMPARE(roleOf(&gauge), QAccessible::ProgressBar);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&gauge);
    QVERIFY(iface->valueInterface());
    QCOMPARE(iface->valueInterface()->currentValue().toInt(), shown);
    QCOMPARE(iface->valueInterface()->maximumValue().toInt(), 100);
}

void ControlsTest::colorButtonKeepsItsState()
{
    ColorButton button(QStringLiteral("65"));
    QCOMPARE(button.styleValue(), ColorButton::FlatStyle);
    QCOMPARE(button.fontSize(), 8);
    button.setForeColor(QColor(255, 0, 0));
    button.setFontSize(10);
    button.setStyleValue(ColorButton::RaisedStyle);
    // Callers test the selected state by the exact colour.
    QCOMPARE(button.foreColor(), QColor(255, 0, 0));
    QVERIFY(button.foreColor() != QColor(0, 0, 0));
    QCOMPARE(button.fontSize(), 10);
    QCOMPARE(button.styleValue(), 2);
    QCOMPARE(button.caption(), QStringLiteral("65"));
    // Painting in every state must not trip over anything.
    button.resize(39, 30);
    button.grab();
    button.setEnabled(false);
    button.grab();
}

void ControlsTest::colorButtonIsAnAccessiblePushButton()
{
    ColorButton button(QStringLiteral("Show File &Names"));
    QCOMPARE(roleOf(&button), QAccessible::PushButton);
    QCOMPARE(nameOf(&button), QStringLiteral("Show File Names"));
    button.setCaption(QStringLiteral("Hide File &Names"));
    QCOMPARE(nameOf(&button), QStringLiteral("Hide File Names"));

    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&button);
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(clicked.size(), 1); // the press is animated
}

void ControlsTest::spinButtonSignals()
{
    SpinButton spin;
    spin.resize(20, 30);
    QSignalSpy up(&spin, &SpinButton::upPressed);
    QSignalSpy down(&spin, &SpinButton::downPressed);
    QTest::mouseClick(spin.upButton(), Qt::LeftButton);
    QCOMPARE(up.size(), 1);
    QCOMPARE(down.size(), 0);
    QTest::mouseClick(spin.downButton(), Qt::LeftButton);
    QCOMPARE(down.size(), 1);
    QVERIFY(spin.upButton()->geometry().bottom() < spin.downButton()->geometry().top());

    QCOMPARE(roleOf(spin.upButton()), QAccessible::PushButton);
    QCOMPARE(nameOf(spin.downButton()), QStringLiteral("Down"));
    QAccessible::queryAccessibleInterface(spin.downButton())
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(down.size(), 2);

    QTest::keyClick(&spin, Qt::Key_Up);
    QCOMPARE(up.size(), 2);

    spin.setOrientation(Qt::Horizontal);
    QVERIFY(spin.downButton()->geometry().right() < spin.upButton()->geometry().left());
}

// Faces drawn ahead on the worker are the faces the buttons draw themselves, pixel for pixel, in every
// kind of look; a button whose look changed since, or that painted first, draws its own.
void ControlsTest::colorButtonFacesDrawnAheadMatch()
{
    QWidget window;
    window.resize(400, 200);
    QList<ColorButton *> buttons;
    auto add = [&](const QString &caption, int points, bool bold, int style, bool enabled, QSize size) {
        auto *button = new ColorButton(caption, &window);
        button->setFontSize(points);
        QFont font = button->font();
        font.setBold(bold);
        button->setFont(font);
        button->setStyleValue(style);
        button->setEnabled(enabled);
        button->setGeometry(QRect(QPoint(0, 30 * int(buttons.size())), size));
        buttons.append(button);
    };
    add(QStringLiteral("File"), 9, true, ColorButton::FlatStyle, true, {80, 24});
    add(QStringLiteral("1953"), 10, true, ColorButton::RaisedStyle, true, {46, 30});
    add(QStringLiteral("54"), 8, true, ColorButton::FlatStyle, true, {36, 22});
    add(QStringLiteral("Description"), 8, false, ColorButton::FlatStyle, false, {90, 22});
    add(QStringLiteral("Slide &Show"), 9, true, ColorButton::FlatStyle, true,
        {90, 24}); // Qt's own text drawing
    add(QStringLiteral("A caption much too long for its button"), 9, true, ColorButton::FlatStyle, true,
        {60, 24});

    ColorButtonFaces faces(QList<ColorButton::Look>{});
    QCOMPARE(faces.take(0, buttons[0]->currentLook()), QImage()); // nothing asked: nothing drawn

    QList<ColorButton::Look> looks;
    for (const ColorButton *button : std::as_const(buttons))
        looks.append(button->currentLook());
    ColorButtonFaces ahead(looks);
    ahead.waitForDone();
    for (int i = 0; i < looks.size(); ++i) {
        const QImage drawn = ahead.take(i, looks[i]);
        QVERIFY2(!drawn.isNull(), qPrintable(looks[i].text));
        QCOMPARE(drawn, ColorButton::facePixmap(looks[i]).toImage());
        QVERIFY(ahead.take(i, looks[i]).isNull()); // once
    }

    // Taken for another look (the button changed), the face is not used.
    ColorButtonFaces changed(looks);
    changed.waitForDone();
    ColorButton::Look other = looks[0];
    other.hover = true;
    QVERIFY(changed.take(0, other).isNull());

    // Through the buttons: each shows the face drawn for it as it would have drawn it itself.
    const auto shared = ColorButtonFaces::drawAhead(buttons);
    shared->waitForDone();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (ColorButton *button : std::as_const(buttons)) {
        const QImage fromAhead = button->grab().toImage();
        const QColor fore = button->foreColor();
        button->setForeColor(Qt::red); // a new look, drawn by the button...
        button->grab();
        button->setForeColor(fore); // ...and the first one again, drawn by the button too
        QCOMPARE(button->grab().toImage(), fromAhead);
    }
}

QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
