#include "catalog/yearbuttons.h"

namespace quelvarium {

int yearOfButton(int index)
{
    return index <= 30 ? 1952 + index : 1953 + index;
}

int buttonOfYear(int year)
{
    if (year < 1953 || year > 2014 || year == 1983)
        return 0;
    return year < 1983 ? year - 1952 : year - 1953;
}

QString yearButtonTitle(int index)
{
    return QString::number(yearOfButton(index));
}

QString yearButtonCaption(int index)
{
    const QString year = yearButtonTitle(index);
    return index == 1 || index == 32 ? year : year.right(2);
}

QColor yearButtonColour(int index)
{
    if (index <= 10)
        return {0, 0, 128};
    if (index <= 15)
        return {255, 0, 0};
    if (index <= 30)
        return {0, 128, 0};
    if (index <= 43)
        return {128, 0, 128};
    if (index <= 51)
        return {0, 0, 0};
    return {128, 0, 0};
}

} // namespace quelvarium
