#include "shelllook.h"

#include "platform/controls/colorbutton.h"
#include "platform/controls/panel3d.h"

#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QRadialGradient>

namespace quelvarium {

namespace {

const QColor kBarBack(0x2e, 0x34, 0x3d);
const QColor kViewBack(0x23, 0x3a, 0x55);
const QColor kLightText(0xf2, 0xf0, 0xe8);
const QColor kYearBack(0xd6, 0xd6, 0xd0);
const QColor kMarkedBack(0xf2, 0xe4, 0xb8);
const QColor kPanelBack(0x1a, 0x1e, 0x24);
const QColor kPanelText(0xff, 0xd3, 0x4a);
const QColor kStageBorder(0x23, 0x27, 0x2e);
const QColor kStageCentre(0x15, 0x18, 0x1d);
const QColor kStageEdge(0x05, 0x06, 0x07);

void setBold(QWidget *widget, bool bold)
{
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}

} // namespace

void ShellLook::styleWindow(QWidget *window)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Qt::black);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void ShellLook::styleBarButton(ColorButton *button)
{
    button->setBackColor(kBarBack);
    button->setForeColor(kLightText);
    button->setFontSize(9);
    setBold(button, true);
}

void ShellLook::styleViewButton(ColorButton *button)
{
    button->setBackColor(kViewBack);
    button->setForeColor(kLightText);
    button->setFontSize(8);
}

void ShellLook::styleStepButton(ColorButton *button)
{
    button->setBackColor(kBarBack);
    button->setForeColor(kLightText);
    button->setFontSize(9);
    setBold(button, true);
}

void ShellLook::styleYearButton(ColorButton *button, const QColor &foreColour, int fontPointSize,
                                int styleValue)
{
    button->setBackColor(styleValue == ColorButton::RaisedStyle ? kMarkedBack : kYearBack);
    button->setForeColor(foreColour);
    button->setFontSize(fontPointSize);
    setBold(button, true);
    button->setStyleValue(styleValue);
}

void ShellLook::styleMaintenanceButton(ColorButton *button)
{
    button->setBackColor(QColor(0xa8, 0x32, 0x26));
    button->setForeColor(Qt::white);
    button->setFontSize(11);
    setBold(button, true);
    button->setStyleValue(ColorButton::RaisedStyle);
}

void ShellLook::stylePanel(Panel3D *panel)
{
    panel->setBevel(Panel3D::Bevel::Sunken);
    panel->setBackColor(kPanelBack);
    panel->setForeColor(kPanelText);
    QFont font = panel->font();
    font.setPointSize(10);
    font.setBold(true);
    panel->setFont(font);
}

void ShellLook::styleFileNameBox(QLineEdit *box)
{
    box->setStyleSheet(
        QStringLiteral("QLineEdit { color: #101010; background: #fffbe6; border: 1px solid #808080;"
                       " font-size: 10px; padding: 0 1px; }"));
}

void ShellLook::paintStage(QPainter &painter, const QRect &rect)
{
    painter.fillRect(rect, kStageBorder);
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    // Relative to the stage, so that it stretches with it into an ellipse.
    QRadialGradient gradient(QPointF(0.5, 0.45), 0.75, QPointF(0.5, 0.4));
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, kStageCentre);
    gradient.setColorAt(1, kStageEdge);
    painter.fillRect(inner, gradient);
}

} // namespace quelvarium
