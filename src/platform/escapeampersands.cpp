/*
 * Returns a copy of the text with each ampersand doubled.
 */
#include "escapeampersands.h"

namespace quelvarium {

QString EscapeAmpersands(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
    return escaped;
}

} // namespace quelvarium
