#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace quelvarium {

// The three status panels of the slide show.
struct StatusClockTexts
{
    QString day;  // "dddd": the weekday's full name in the locale's language
    QString date; // "mm/dd/yy" with the locale's date separator
    QString time; // "hh:mm:ss am/pm": 12-hour clock, two digits each, "am" or "pm" in lower case
};

StatusClockTexts statusClockText(const QDateTime &now, const QLocale &locale);
// The character between the parts of the locale's short date ("/" in the US, "." in Germany).
QChar dateSeparator(const QLocale &locale);

} // namespace quelvarium
