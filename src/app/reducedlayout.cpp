/*
 * Computes the reduced layout's places from the design places, as plain functions without state.
 */
#include "reducedlayout.h"

namespace quelvarium {

namespace {
constexpr int kMakerButton = 10;
constexpr int kFirstRowStart = 1;
constexpr int kSecondRowStart = 32;
} // namespace

std::array<QRect, 11> ReducedBarButtonPlaces(const std::array<QRect, 11> &design)
{
    using namespace reduced;
    std::array<QRect, 11> places = design;
    auto place = [&](int i, int top) {
        places[i] = QRect(kColumnLeft, top, kColumnWidth, design[i].height());
    };
    // Each top multiplies by one button's own height, so the tops stack only while the heights are
    // equal. With every height 24: buttons 0 to 5 sit at 12 to 132, the maker's at 156, button 6
    // at 176 (overlapping the maker's bottom at 180 by four) and button 9 at 248.
    for (int i = 0; i <= 5; ++i)
        place(i, 12 + i * design[i].height());
    place(kMakerButton, 12 + 6 * design[0].height());
    // The second group counts from 8, not 12, and from one slot further down: with the design heights the
    // maker's button and "Copy Photo" share four pixels.
    for (int i = 6; i <= 9; ++i)
        place(i, 8 + (i + 1) * design[i].height());
    return places;
}

QRect reducedViewButtonPlace(int index, const QRect &design)
{
    using namespace reduced;
    // Index 2 is placed at 322 + 2 × 21 = 364.
    return QRect(kColumnLeft, kViewButtonTop + index * kViewButtonStep, kColumnWidth, design.height());
}

YearButtonLayout reducedYearRows(YearButtonLayout layout)
{
    using namespace reduced;
    layout.buttons[kFirstRowStart].setWidth(kFirstYearButtonWidth);
    layout.buttons[kSecondRowStart].setWidth(kFirstYearButtonWidth);
    const int firstTop = kFirstRowTop;
    const int secondTop = firstTop + kRowStep;
    // Only the first two buttons of each row are moved; the rest keep their design tops.
    for (int b : {kFirstRowStart, kFirstRowStart + 1})
        layout.buttons[b].moveTop(firstTop);
    for (int b : {kSecondRowStart, kSecondRowStart + 1})
        layout.buttons[b].moveTop(secondTop);
    layout.exit.moveTop(secondTop);
    return layout;
}

} // namespace quelvarium
