#include "shelllook.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace quelvarium {

namespace {

const QString kDarkButton = QStringLiteral(
    "QPushButton { color: #e8e4d8; border: 1px solid #5a5f68; border-top-color: #80868f;"
    " border-bottom-color: #2a2d33; padding: 0 4px; font-size: %1px; %2"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4a505a, stop:0.5 #30353d, stop:1 #23272d); "
    "}"
    "QPushButton:hover { color: #ffffff; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #5c6470, stop:0.5 #3c424c, stop:1 #2b3037); }"
    "QPushButton:pressed { background: #1c1f24; border-top-color: #1a1c20; border-bottom-color: #6a707a; }"
    "QPushButton:disabled { color: #6e7178; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
    " stop:0 #2c3037, stop:1 #1d2025); border-color: #3a3e45; }");

} // namespace

void ShellLook::styleWindow(QWidget *window)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Qt::black);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void ShellLook::styleBarButton(QAbstractButton *button)
{
    button->setStyleSheet(kDarkButton.arg(12).arg(QStringLiteral("font-weight: bold;")));
}

void ShellLook::styleViewButton(QAbstractButton *button)
{
    button->setStyleSheet(kDarkButton.arg(11).arg(QString()));
}

void ShellLook::styleStepButton(QAbstractButton *button)
{
    button->setStyleSheet(kDarkButton.arg(12).arg(QStringLiteral("font-weight: bold;")));
}

void ShellLook::styleYearButton(QAbstractButton *button, const QColor &foreColour, int fontPointSize,
                                int styleValue)
{
    const bool lit = styleValue == 2;
    const QString face = lit ? QStringLiteral("stop:0 #fffef6, stop:0.5 #f4ecd2, stop:1 #dccfa4")
                             : QStringLiteral("stop:0 #f6f6f4, stop:0.45 #dcdcd8, stop:1 #b4b4b0");
    const QString border = lit ? QStringLiteral("2px solid #ffd34a") : QStringLiteral("1px solid #6c6c68");
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; font-weight: bold; font-size: %2pt; border: %3; padding: 0;"
                       " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, %4); }"
                       "QPushButton:hover { border-color: #ffd34a; }"
                       "QPushButton:focus { border: %5; }"
                       "QPushButton:pressed { background: #a8a8a2; }"
                       "QPushButton:disabled { color: #8c8c88; }")
            .arg(foreColour.name())
            .arg(fontPointSize)
            .arg(border, face, lit ? border : QStringLiteral("1px solid #2f6fd6")));
}

void ShellLook::styleMaintenanceButton(QAbstractButton *button)
{
    button->setStyleSheet(QStringLiteral(
        "QPushButton { color: #ffffff; font-weight: bold; font-size: 12pt; border: 1px solid #ff8080;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #c0392b, stop:1 #7b1e14); }"
        "QPushButton:pressed { background: #5e160f; }"));
}

void ShellLook::stylePanel(QLabel *panel)
{
    panel->setAlignment(Qt::AlignCenter);
    panel->setStyleSheet(QStringLiteral(
        "QLabel { color: #ffd34a; font-weight: bold; font-size: 13px;"
        " border: 1px solid #15171a; border-top-color: #0b0c0e; border-left-color: #0b0c0e;"
        " border-bottom-color: #6a707a; border-right-color: #6a707a;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #0e1013, stop:1 #262a31); }"));
}

void ShellLook::styleFileNameBox(QLineEdit *box)
{
    box->setStyleSheet(
        QStringLiteral("QLineEdit { color: #101010; background: #fffbe6; border: 1px solid #808080;"
                       " font-size: 10px; padding: 0 1px; }"));
}

} // namespace quelvarium
