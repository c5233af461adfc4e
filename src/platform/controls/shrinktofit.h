#pragma once

class QString;
class QWidget;

namespace quelvarium {

// Where the fonts a window was drawn with are missing, a wider substitute may not fit a one-line text
// into its place: the widget's font is made a little smaller instead of the text being cut off.
void shrinkToFit(QWidget *widget, const QString &text, int width);

} // namespace quelvarium
