#pragma once

#include <QColor>
#include <QString>

namespace quelvarium {

// The 61 year buttons cmdYR(1..61): 1953 to 1982, then 1984 to 2014 (there is no 1983).
inline constexpr int YearButtonCount = 61;

// Year shown by button index (1..61).
int yearOfButton(int index);
// Button of a year; 0 for 1983 and years outside 1953..2014.
int buttonOfYear(int year);
// Title set by a press: the four-digit year.
QString yearButtonTitle(int index);
// Caption: "1953" and "1985" in full (the wider first buttons of the rows), the others two digits.
QString yearButtonCaption(int index);
// Generation colour (navy, red, green, purple, black, maroon).
QColor yearButtonColour(int index);
// The button after index; 1 after 61 and after 0.
inline int NextYearButton(int index)
{
    return index >= YearButtonCount ? 1 : index + 1;
}

} // namespace quelvarium
