#pragma once

class QImage;

namespace quelvarium {

class MainWindow;

// Applies the reduced layout to the main window, every step in the order the load step relies on: the
// emblem, the window's size (it is shown and lifted to the top edge here, while it is still loading), the
// widths of the rows' first year buttons, the button-bar column, the photo box, the view-button column,
// the file-name box, the step controls and the year rows. The rows are chained afterwards by the caller.
void ResizeForLowRes(MainWindow &form, const QImage &emblem);

} // namespace quelvarium
