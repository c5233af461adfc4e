#include "printing/bookletrules.h"

namespace quelvarium {

namespace {
constexpr int kRowOf1984 = 1982 - 1953 + 1;
constexpr int kRowOf2000 = kRowOf1984 + 16;
constexpr int kHighPerformanceRow = kBookletYearRows - 1;
constexpr int kHighPerformanceNumber = 115;
} // namespace

int bookletYearNumber(int row)
{
    if (row < 0 || row >= kBookletYearRows)
        return 0;
    if (row == kHighPerformanceRow)
        return kHighPerformanceNumber;
    if (row < kRowOf1984)
        return 53 + row;
    if (row < kRowOf2000)
        return 84 + (row - kRowOf1984);
    return 100 + (row - kRowOf2000);
}

QString bookletYearKey(int yearNumber, const QString &highPerformanceKey)
{
    if (yearNumber >= 53 && yearNumber <= 99)
        return QString::number(yearNumber);
    if (yearNumber >= 100 && yearNumber <= 109)
        return QStringLiteral("A") + QString::number(yearNumber - 100);
    if (yearNumber >= 110 && yearNumber <= 114)
        return QStringLiteral("A") + QChar(u'A' + (yearNumber - 110));
    if (yearNumber == kHighPerformanceNumber)
        return highPerformanceKey;
    return {};
}

BookletPlan planBooklet(const BookletChoice &choice, const QString &highPerformanceKey)
{
    BookletPlan plan;
    if (choice.cover)
        plan.jobs << BookletJob{BookletJob::Kind::Cover, {}};
    if (choice.introduction)
        plan.jobs << BookletJob{BookletJob::Kind::Text, QStringLiteral("/Text/intro.rtf")};
    if (!choice.description && !choice.details)
        return plan;

    const int from = bookletYearNumber(choice.fromRow);
    const int to = bookletYearNumber(choice.toRow);
    if (from == 0 || to == 0) {
        plan.stopCode = QStringLiteral("ER059");
        return plan;
    }
    if (to < from) {
        plan.stopCode = QStringLiteral("ER036");
        return plan;
    }
    for (int n = from; n <= to; ++n) {
        if (n == 83) // there was no 1983 model year
            n = 84;
        const QString key = bookletYearKey(n, highPerformanceKey);
        if (choice.description)
            plan.jobs << BookletJob{BookletJob::Kind::Text,
                                    QStringLiteral("/Text/") + key + QStringLiteral("desc.rtf")};
        if (choice.details)
            plan.jobs << BookletJob{BookletJob::Kind::Text,
                                    QStringLiteral("/Text/") + key + QStringLiteral(".rtf")};
    }
    return plan;
}

} // namespace quelvarium
