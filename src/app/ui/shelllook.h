#pragma once

#include <QColor>

class QLineEdit;
class QPainter;
class QRect;
class QWidget;

namespace quelvarium {

class ColorButton;
class Panel3D;

// The main window's look: dark bars and view buttons around the photo, silver year keys in their
// generation colours, sunken panels for the title and the counter.
class ShellLook
{
public:
    static void styleWindow(QWidget *window);
    static void styleBarButton(ColorButton *button);
    static void styleViewButton(ColorButton *button);
    static void styleStepButton(ColorButton *button);
    // The fore colour, font size and style value are the ones the browser changes when it marks a button.
    static void styleYearButton(ColorButton *button, const QColor &foreColour, int fontPointSize,
                                int styleValue);
    static void styleMaintenanceButton(ColorButton *button);
    static void stylePanel(Panel3D *panel);
    static void styleFileNameBox(QLineEdit *box);
    // The dark stage behind the photo area, a border around a radial gradient, drawn into rect.
    static void paintStage(QPainter &painter, const QRect &rect);
};

} // namespace quelvarium
