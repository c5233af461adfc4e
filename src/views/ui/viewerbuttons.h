#pragma once

#include <QString>

class QColor;
class QFont;
class QPushButton;
class QWidget;

namespace quelvarium {

// The bold "MS Sans Serif" 9.75 pt of the viewer windows, with a close substitute where it is missing.
QFont viewerFont();
// A flat 3-D command button with a caption, as on every window of the program.
QPushButton *makeCommandButton(const QString &caption, QWidget *parent);
// Sets the caption colour of a command button.
void setCaptionColour(QPushButton *button, const QColor &colour);
// The 25 x 25 picture button that prints the document.
QPushButton *makePrintButton(QWidget *parent);

} // namespace quelvarium
