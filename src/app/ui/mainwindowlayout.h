#pragma once

#include <QRect>
#include <QSize>

namespace quelvarium::mainLayout {

// Places of the main window's controls in the normal layout, in pixels of the client area.
inline constexpr int kButtonBarTop = 1;
inline constexpr int kButtonBarHeight = 23;
inline constexpr int kButtonBarLeft = 8;
inline constexpr int kButtonBarWidth = 1200;

inline constexpr int kViewButtonTop = 760;
inline constexpr int kViewButtonHeight = 21;
inline constexpr int kViewButtonLeft = 8;
// Eleven buttons under the 1200-pixel photo area, each overlapping its neighbour by one pixel like the
// year buttons, so that the row ends where the photo area ends.
inline constexpr int kViewButtonWidth = 110;

inline constexpr int kStepRowTop = 728;
inline constexpr QRect kTitlePanel{16, kStepRowTop, 170, 24};
inline constexpr QRect kStepBack{188, kStepRowTop, 34, 24};
inline constexpr QRect kCounterPanel{224, kStepRowTop, 84, 24};
inline constexpr QRect kStepForward{310, kStepRowTop, 34, 24};

inline constexpr QRect kAdvanceButton{16, 703, 120, 21};
inline constexpr QRect kFileNameBox{16, 681, 68, 19};

inline constexpr QRect kKillPhoto[2]{{528, 848, 185, 41}, {720, 848, 185, 41}};

// Font size and style value of a year button at rest, and of the Exit button beside them.
inline constexpr int kYearButtonFontSize = 8;
inline constexpr int kYearButtonStyle = 4;

// Room left under the maintenance buttons when the window grows to show them.
inline constexpr int kMaintenanceMargin = 8;

} // namespace quelvarium::mainLayout
