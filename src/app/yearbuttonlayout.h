#pragma once

#include "catalog/yearbuttons.h"

#include <QRect>

#include <array>

namespace quelvarium {

// Buttons 1..61; button 0 exists only as a hidden placeholder.
inline constexpr int kYearButtonCount = YearButtonCount;

// Places of the year buttons and the Exit button, in pixels of the main window.
struct YearButtonLayout
{
    std::array<QRect, kYearButtonCount + 1> buttons{}; // index 0 unused
    QRect exit;

    // The design places: buttons 1 and 32 start the rows, button 2 gives the width of every short one.
    static YearButtonLayout design();

    // Chains both rows from the places of buttons 1 and 32 and the width of button 2: each button
    // overlaps its left neighbour by one pixel, and Exit follows the last button of the second row.
    void chain();
};

} // namespace quelvarium
