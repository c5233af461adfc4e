#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <array>

namespace quelvarium {

inline constexpr int kYearButtonCount = 61; // buttons 1..61; button 0 exists only as a hidden placeholder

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

// "1953" for the first button of each row, the last two digits for the others.
QString yearButtonCaption(int index);
// The model year a button stands for: 1983 has no button, so the second half is shifted by one.
int yearOfButton(int index);
// The colour of the button's generation when it is not marked.
QColor yearButtonGenerationColour(int index);

} // namespace quelvarium
