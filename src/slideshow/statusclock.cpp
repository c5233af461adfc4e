/*
 * Builds the three status-panel texts from a moment and a locale. Only the weekday name and the
 * date separator follow the locale; the month, day, year order and the 12-hour time are fixed.
 */
#include "slideshow/statusclock.h"

namespace quelvarium {

QChar dateSeparator(const QLocale &locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    for (const QChar c : format) {
        // Takes the first character that is not a letter, a blank or a quote: "dd.MM.yy" gives
        // '.'.
        if (!c.isLetter() && !c.isSpace() && c != u'\'')
            return c;
    }
    return u'/';
}

StatusClockTexts statusClockText(const QDateTime &now, const QLocale &locale)
{
    const QDate date = now.date();
    const QTime time = now.time();
    const auto twoDigits = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    // Hour 0 shows as 12 am, hour 12 as 12 pm, and hour 13 as 01 pm.
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    const QChar separator = dateSeparator(locale);
    return {locale.dayName(date.dayOfWeek(), QLocale::LongFormat),
            twoDigits(date.month()) + separator + twoDigits(date.day()) + separator +
                twoDigits(date.year() % 100),
            twoDigits(hour12) + QLatin1Char(':') + twoDigits(time.minute()) + QLatin1Char(':') +
                twoDigits(time.second()) +
                (time.hour() < 12 ? QStringLiteral(" am") : QStringLiteral(" pm"))};
}

} // namespace quelvarium
