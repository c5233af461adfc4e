#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringView>

#include <array>

namespace quelvarium {

inline constexpr int kSeriesPageCount = 4;
// Drawing buttons run from 0 to 224; only 1 to 199 can be seen and pressed.
inline constexpr int kLastDrawingButton = 224;
inline constexpr int kFirstShownDrawing = 1;
inline constexpr int kLastShownDrawing = 199;
inline constexpr int kSeriesPageWidth = 842;
inline constexpr int kSeriesPageHeight = 657;

bool isShownDrawing(int index);

// A column of drawing buttons on a page: the head takes the top of drawing 1, the rest stack under it.
struct SeriesColumn
{
    int head = 0;
    int last = 0;

    bool operator==(const SeriesColumn &) const = default;
};

// The three columns of drawing buttons of page 1, 2 or 3; page 4 has none.
QList<SeriesColumn> seriesColumns(int page);

// Page 1 over a main window of the given outer width in pixels; the other pages take its place.
QRect seriesPageGeometry(int mainWindowWidth);

// The drawing file of a button, relative to the start folder: "\SMarrick\st042.jpg".
QString seriesPictureFile(int index);

// Web-link buttons 3 to 5 lie on page 1, 6 to 8 on page 2, 9 to 11 on page 3 and 0 to 2 on page 4.
QList<int> seriesWebLinks(int page);
// The manifest site a web-link button opens: by the index modulo 3, the series, the illustrator's studio or
// his art sales.
QStringView seriesWebSite(int linkIndex);

// "The Quelvarium", four blanks and the series credit line: the picture window's caption.
QString seriesPictureCaption(const QString &creditLine);
// "The Quelvarium", five blanks and the series' name: the biography's window title.
QString seriesCreditsTitle(const QString &seriesName);
// The illustrator's biography, relative to the start folder.
QString seriesCreditsDocument();

// What a drawing button's caption colour says for the run: not opened (black), opened last (red) or
// opened before (dark green).
enum class DrawingMark
{
    NotOpened,
    OpenedLast,
    OpenedBefore
};

QColor drawingMarkColour(DrawingMark mark);

class DrawingMarks
{
public:
    DrawingMark mark(int index) const;
    // Opening the series shows page 1 fresh: its drawings turn black, the other pages keep their marks.
    void resetPage1();
    // The drawing opened last turns red; every drawing opened before it is dark green.
    void open(int index);

private:
    std::array<DrawingMark, kLastDrawingButton + 1> m_marks{};
};

} // namespace quelvarium
