#pragma once

class QWidget;

namespace quelvarium {

// Puts a window into the always-on-top layer (onTop true) or takes it out (false), without moving or
// sizing it. A visible window stays visible.
void PlaceWindow(QWidget *window, bool onTop);

// Brings a window to the top of the ordinary layer.
void raiseWindow(QWidget *window);

} // namespace quelvarium
