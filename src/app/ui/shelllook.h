#pragma once

#include <QColor>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QWidget;

namespace quelvarium {

// The main window's look: dark bars and view buttons around the photo, silver year keys in their
// generation colours, sunken panels for the title and the counter.
class ShellLook
{
public:
    static void styleWindow(QWidget *window);
    static void styleBarButton(QAbstractButton *button);
    static void styleViewButton(QAbstractButton *button);
    static void styleStepButton(QAbstractButton *button);
    // styleValue 4 is the raised key of a year button at rest, 2 the lit key of the marked one.
    static void styleYearButton(QAbstractButton *button, const QColor &foreColour, int fontPointSize,
                                int styleValue);
    static void styleMaintenanceButton(QAbstractButton *button);
    static void stylePanel(QLabel *panel);
    static void styleFileNameBox(QLineEdit *box);
};

} // namespace quelvarium
