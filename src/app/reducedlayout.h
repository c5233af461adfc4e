#pragma once

#include "app/windowgeometry.h"
#include "app/yearbuttonlayout.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace quelvarium {

// The main window's layout for screens up to 800 pixels high: the button bar and the view buttons in a
// column on the left, a fixed photo box beside it and the year rows moved up. Places are in pixels of the
// client area unless said otherwise.
namespace reduced {

inline constexpr QPoint kEmblemPlace{23, 244};
// Outer size 19100 x 11200 twips.
inline constexpr QSize kOuterSize{pixelsFromTwips(19100), pixelsFromTwips(11200)};

inline constexpr int kColumnLeft = 8;
inline constexpr int kColumnWidth = 137;
// The photo is stretched to this box and never centred.
inline constexpr QRect kPhotoBox{148, 4, 1100, 654};

inline constexpr int kViewButtonTop = 322;
inline constexpr int kViewButtonStep = 21;

inline constexpr int kFileNameTop = 558;
inline constexpr int kAdvanceTop = 604;
inline constexpr int kStepRowTop = 627;
// The title and the photo steps stay inside the column: at their design widths and lefts they would lie
// over the stretched photo, which fills the box to its edges.
inline constexpr QRect kTitlePanel{16, 581, 130, 24};
inline constexpr QRect kStepBack{16, kStepRowTop, 30, 24};
inline constexpr QRect kCounterPanel{48, kStepRowTop, 66, 24};
inline constexpr QRect kStepForward{116, kStepRowTop, 30, 24};

inline constexpr int kFirstRowTop = 664;
inline constexpr int kRowStep = 22;
inline constexpr int kFirstYearButtonWidth = 100;

// The caption of the maker's button, shorter to fit the column.
inline constexpr char kMakerCaption[] = "Orlemby Software";

} // namespace reduced

// Places of the button bar's buttons mnuButton(0..10) in the column, from their design places: each keeps
// its height, and the tops follow the heights of the buttons in the order the column is built (so the
// maker's button and "Copy Photo" overlap a little, as they always have).
std::array<QRect, 11> ReducedBarButtonPlaces(const std::array<QRect, 11> &design);

// Place of the view button at row index (cmdDesc 0 ... cmdNostalgia 10) in the column; it keeps its height.
QRect reducedViewButtonPlace(int index, const QRect &design);

// The year rows of the reduced layout before they are chained: the first button of each row 100 wide,
// the rows at 664 and 686, Exit on the second row. Lefts and heights keep their design values.
YearButtonLayout reducedYearRows(YearButtonLayout layout);

} // namespace quelvarium
