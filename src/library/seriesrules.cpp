/*
 * Pure rules for the series pages: which drawing buttons each page's columns hold, where page 1
 * sits, file names, captions and web links, and the colour marks of opened drawings. DrawingMarks
 * keeps one mark per button from 0 to 224. open() turns the earlier red mark green before marking
 * the new drawing, and resetPage1() clears only buttons 1 to 75.
 */
#include "library/seriesrules.h"

#include <algorithm>
#include <cmath>

namespace quelvarium {

namespace {

constexpr int kDrawingsPerColumn = 25;
constexpr int kLastPage1Drawing = 75;
constexpr int kPageTop = 40;

} // namespace

bool isShownDrawing(int index)
{
    return index >= kFirstShownDrawing && index <= kLastShownDrawing;
}

QList<SeriesColumn> seriesColumns(int page)
{
    if (page < 1 || page > 3)
        return {};
    QList<SeriesColumn> columns;
    // Example: page 2 starts at (2-1)*75+1 = 76, giving columns 76–100, 101–125 and 126–150. Page
    // 3 gives 151–175 and 176–200, and its third column is clipped to 201–224.
    const int first = (page - 1) * 3 * kDrawingsPerColumn + 1;
    for (int c = 0; c < 3; ++c) {
        const int head = first + c * kDrawingsPerColumn;
        columns.append({head, std::min(head + kDrawingsPerColumn - 1, kLastDrawingButton)});
    }
    return columns;
}

QRect seriesPageGeometry(int mainWindowWidth)
{
    // Centred in the window and then moved 4 pixels left. Example: width 1024 gives
    // (1024-842)*0.5-4 = 87.
    const int left = int(std::lround((mainWindowWidth - kSeriesPageWidth) * 0.5 - 4));
    return QRect(left, kPageTop, kSeriesPageWidth, kSeriesPageHeight);
}

QString seriesPictureFile(int index)
{
    // The index is padded to three digits, so 7 gives st007.jpg.
    return QStringLiteral("\\SMarrick\\st%1.jpg").arg(index, 3, 10, QLatin1Char('0'));
}

QList<int> seriesWebLinks(int page)
{
    // Page 1 gives 3, 4 and 5; page 4 wraps to 0, 1 and 2 because 4 % 4 is 0.
    const int first = (page % kSeriesPageCount) * 3;
    return {first, first + 1, first + 2};
}

QStringView seriesWebSite(int linkIndex)
{
    switch (linkIndex % 3) {
    case 0:
        return u"series";
    case 1:
        return u"illustratorStudio";
    default:
        return u"illustratorArtSales";
    }
}

QString seriesPictureCaption(const QString &creditLine)
{
    return QStringLiteral("The Quelvarium    ") + creditLine;
}

QString seriesCreditsTitle(const QString &seriesName)
{
    return QStringLiteral("The Quelvarium     ") + seriesName;
}

QString seriesCreditsDocument()
{
    return QStringLiteral("Text/marrick.rtf");
}

QColor drawingMarkColour(DrawingMark mark)
{
    switch (mark) {
    case DrawingMark::OpenedLast:
        return QColor(0xff, 0x00, 0x00);
    case DrawingMark::OpenedBefore:
        return QColor(0x00, 0x80, 0x00);
    case DrawingMark::NotOpened:
        break;
    }
    return QColor(0x00, 0x00, 0x00);
}

DrawingMark DrawingMarks::mark(int index) const
{
    // Indexes outside 0 to 224 read as not opened instead of indexing the array.
    return index >= 0 && index <= kLastDrawingButton ? m_marks[index] : DrawingMark::NotOpened;
}

void DrawingMarks::resetPage1()
{
    for (int i = 1; i <= kLastPage1Drawing; ++i)
        m_marks[i] = DrawingMark::NotOpened;
}

void DrawingMarks::open(int index)
{
    // Only buttons 1 to 199 change from red to green; a mark on button 0 or above 199 is left as
    // it is.
    for (int i = kFirstShownDrawing; i <= kLastShownDrawing; ++i)
        if (m_marks[i] != DrawingMark::NotOpened)
            m_marks[i] = DrawingMark::OpenedBefore;
    // An index outside 0 to 224 only changes the earlier marks.
    if (index >= 0 && index <= kLastDrawingButton)
        m_marks[index] = DrawingMark::OpenedLast;
}

} // namespace quelvarium
