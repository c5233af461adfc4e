#pragma once

#include <QString>

class QFont;
class QWidget;

namespace quelvarium {

class ColorButton;
class Panel3D;

// The bold "MS Sans Serif" 9.75 pt of the viewer windows, with a close substitute where it is missing.
QFont viewerFont();
// A command button of the viewer windows: light, like the page beside it, with a black caption.
ColorButton *makeCommandButton(const QString &caption, QWidget *parent);
// The 25 x 25 picture button that prints the document.
ColorButton *makePrintButton(QWidget *parent);
// A raised caption panel in the colours of the viewer's buttons.
Panel3D *makeCaptionPanel(const QString &caption, QWidget *parent);

} // namespace quelvarium
