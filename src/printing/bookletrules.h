#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <array>

namespace quelvarium {

// The year lists' rows: "1953" to "1982", "1984" to "2014", then the high-performance collection.
inline constexpr int kBookletYearRows = 62;

// The number the range counts with for a row of the year lists: 53 to 99, 100 to 114 for 2000 to 2014,
// 115 for the last row; 0 for no row (-1) or one outside the lists.
int bookletYearNumber(int row);
// The key naming a year's documents: "57", "A5" for 105, "AA" to "AE" for 110 to 114, and the
// high-performance collection's own key for 115.
QString bookletYearKey(int yearNumber, const QString &highPerformanceKey);

// What the booklet panel has ticked and chosen.
struct BookletChoice
{
    bool cover = false;
    bool introduction = false;
    bool description = false;
    bool details = false;
    int fromRow = -1; // -1: nothing chosen in the list
    int toRow = -1;
};

// One print job of a booklet: the cover, or a document (a path below the start folder).
struct BookletJob
{
    enum class Kind
    {
        Cover,
        Text
    };
    Kind kind = Kind::Text;
    QString document;

    bool operator==(const BookletJob &) const = default;
};

// The jobs of a booklet in their order, and the error that ends it after them ("ER059" no year chosen,
// "ER036" To before From), empty when the booklet is whole.
struct BookletPlan
{
    QList<BookletJob> jobs;
    QString stopCode;
};
BookletPlan planBooklet(const BookletChoice &choice, const QString &highPerformanceKey);

// The cover's pictures below the start folder, each with its top-left corner in twips.
struct CoverPicture
{
    const char *path;
    QPoint topLeft;
};
inline constexpr std::array<CoverPicture, 4> kCoverPictures{{
    {"/graphics/logoant2.jpg", {1200, 1600}},
    {"/graphics/95white.jpg", {1000, 4300}},
    {"/graphics/bklettxt.jpg", {500, 8800}},
    {"/graphics/orlemb3.jpg", {2800, 12000}},
}};

} // namespace quelvarium
