#include "yearbuttonlayout.h"

namespace quelvarium {

namespace {
constexpr int kButtonHeight = 22;
constexpr int kFirstRowEnd = 31;
constexpr int kSecondRowStart = 32;
} // namespace

YearButtonLayout YearButtonLayout::design()
{
    YearButtonLayout layout;
    layout.buttons[1] = QRect(8, 781, 59, kButtonHeight);
    layout.buttons[2] = QRect(0, 781, 39, kButtonHeight);
    layout.buttons[kSecondRowStart] = QRect(8, 803, 59, kButtonHeight);
    layout.buttons[kSecondRowStart + 1] = QRect(0, 803, 39, kButtonHeight);
    // The other short buttons take their width and top in chain(); their design values do not matter.
    for (int b = 3; b <= kYearButtonCount; ++b) {
        if (b != kSecondRowStart && b != kSecondRowStart + 1)
            layout.buttons[b] = QRect(0, 0, 39, kButtonHeight);
    }
    layout.exit = QRect(0, 803, 39, kButtonHeight);
    layout.chain();
    return layout;
}

void YearButtonLayout::chain()
{
    // Each button starts one pixel before the end of its left neighbour; the first short button of a row
    // follows the wide one, the others take the short width of button 2.
    const int shortWidth = buttons[2].width();
    auto chainRow = [&](int first, int last) {
        buttons[first + 1].moveLeft(buttons[first].x() + buttons[first].width() - 1);
        for (int b = first + 2; b <= last; ++b) {
            buttons[b] = QRect(buttons[b - 1].x() + shortWidth - 1, buttons[first].y(), shortWidth,
                               buttons[b].height());
        }
    };
    chainRow(1, kFirstRowEnd);
    chainRow(kSecondRowStart, kYearButtonCount);
    const QRect &last = buttons[kYearButtonCount];
    exit = QRect(last.x() + last.width() - 1, exit.y(), last.width(), exit.height());
}

} // namespace quelvarium
