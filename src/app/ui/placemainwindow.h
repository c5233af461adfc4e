#pragma once

class QImage;
class QPoint;

namespace quelvarium {

class MainWindow;

// The main window's load step after the screen check: the window goes where it was saved (pulled onto a
// screen when it would be on none), takes the normal or the reduced layout with its year rows chained, and
// shows. The reduced window sits at the top edge whatever position was saved; only its left edge is kept.
// lowResEmblem is the picture beside the reduced column; unused in the normal layout.
void PlaceMainWindow(MainWindow &form, bool lowResMode, const QPoint &savedPositionTwips,
                     const QImage &lowResEmblem);

} // namespace quelvarium
