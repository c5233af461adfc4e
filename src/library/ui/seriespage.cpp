/*
 * Builds one hidden page of the series: a heading and credit line, columns of drawing buttons from
 * seriesColumns, the illustrator credit, the page's web links, a row of page buttons and Close.
 * Each control is named after its control name so that lookups by name find it. Button clicks are
 * re-emitted as the page's signals, carrying the drawing, link or target page they belong to.
 * stackDrawings lays each column out downward from a given top, and showMarks recolours every
 * drawing from the marks passed in.
 */
#include "library/ui/seriespage.h"

#include "content/manifest.h"
#include "library/seriesrules.h"
#include "library/ui/drawingbutton.h"
#include "platform/controls/colorbutton.h"

#include <QLabel>

namespace quelvarium {

namespace {

// The control names of each page's buttons: credit, "Page 1" to "Page 4", Close.
struct PageControls
{
    const char *credit;
    // One name per target page, in page order, so pages[target - 1] names the button that leads to
    // target.
    const char *pages[kSeriesPageCount];
    const char *close;
};

// Row n - 1 holds page n's control names.
constexpr PageControls kControls[kSeriesPageCount] = {
    {"SSCommand7", {"Button17", "Button18", "Button6", "Button7"}, "SSCommand8"},
    {"SSCommand11", {"Button20", "Button19", "Button8", "Button9"}, "SSCommand10"},
    {"Button2", {"Button3", "Button5", "Button16", "Button10"}, "Button4"},
    {"Button11", {"Button12", "Button14", "Button15", "Button21"}, "Button13"},
};

constexpr int kColumnLeft = 14;
// Columns start 276 px apart and drawings are 268 px wide, leaving 8 px between columns: column 1
// starts at x 14, column 2 at x 290.
constexpr int kColumnStep = 276;
constexpr int kDrawingWidth = 268;
constexpr int kDrawingHeight = 19;
constexpr int kFirstDrawingTop = 52;
constexpr int kLinkRowTop = 576;
constexpr int kPageRowTop = 614;
constexpr int kRowHeight = 28;

const QColor kPaper(0xf4, 0xef, 0xe3);
const QColor kInk(0x1c, 0x1a, 0x17);

QString drawingCaption(const Manifest &manifest, int index)
{
    const DrawingEntry *entry = manifest.drawing(index);
    // A missing entry or an empty caption falls back to the index as text, so drawing 7 without a
    // caption reads "7".
    return entry && !entry->caption.isEmpty() ? entry->caption : QString::number(index);
}

QLabel *inkLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kInk);
    label->setPalette(palette);
    return label;
}

} // namespace

SeriesPage::SeriesPage(int page, const Manifest &manifest, QWidget *parent) : Panel3D(parent), m_page(page)
{
    // The object name counts from 0, so page 1 is SSpnlMarrick(0).
    setObjectName(QStringLiteral("SSpnlMarrick(%1)").arg(page - 1));
    setBackColor(kPaper);
    setAccessibleName(manifest.series.name + QStringLiteral(", Page %1").arg(page));
    resize(kSeriesPageWidth, kSeriesPageHeight);

    m_name = inkLabel(QStringLiteral("Page %1").arg(page), this);
    QFont nameFont = m_name->font();
    nameFont.setPointSize(14);
    nameFont.setBold(true);
    m_name->setFont(nameFont);
    m_name->setGeometry(kColumnLeft + 4, 12, 120, 30);
    m_creditLine = inkLabel(manifest.series.creditLine, this);
    QFont creditFont = m_creditLine->font();
    creditFont.setItalic(true);
    creditFont.setPointSize(11);
    m_creditLine->setFont(creditFont);
    m_creditLine->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The credit line runs from x 150 to 18 px short of the right edge, mirroring the heading's 18
    // px left inset.
    m_creditLine->setGeometry(150, 12, kSeriesPageWidth - 150 - kColumnLeft - 4, 30);

    createDrawings(manifest);
    createButtons(manifest);
    // Every drawing is created at the first top and moved here into its stacked row; the browser
    // restacks from page 1's top when showing a page.
    stackDrawings(kFirstDrawingTop);
    hide();
}

void SeriesPage::createDrawings(const Manifest &manifest)
{
    const QList<SeriesColumn> columns = seriesColumns(m_page);
    for (qsizetype c = 0; c < columns.size(); ++c) {
        for (int i = columns[c].head; i <= columns[c].last; ++i) {
            auto *button = new DrawingButton(i, drawingCaption(manifest, i), this);
            button->setObjectName(QStringLiteral("Button1(%1)").arg(i));
            button->setGeometry(kColumnLeft + int(c) * kColumnStep, kFirstDrawingTop, kDrawingWidth,
                                kDrawingHeight);
            // Hidden drawings are still stacked by stackDrawings, so they keep their slot in the
            // column.
            button->setVisible(isShownDrawing(i));
            // i is captured by value, so each button emits its own drawing index.
            connect(button, &QAbstractButton::clicked, this, [this, i] { emit drawingPressed(i); });
            m_drawings.insert(i, button);
        }
    }
    // Only page 1 holds a drawing 0 button, which is never shown but is still recoloured by
    // showMarks because it is in the map.
    if (m_page == 1) {
        auto *hidden = new DrawingButton(0, drawingCaption(manifest, 0), this);
        hidden->setObjectName(QStringLiteral("Button1(0)"));
        hidden->hide();
        m_drawings.insert(0, hidden);
    }
}

void SeriesPage::createButtons(const Manifest &manifest)
{
    const PageControls &names = kControls[m_page - 1];
    m_credit = new ColorButton(manifest.series.illustrator, this);
    m_credit->setObjectName(QString::fromLatin1(names.credit));
    m_credit->setGeometry(kColumnLeft, kLinkRowTop, 250, kRowHeight);
    connect(m_credit, &QAbstractButton::clicked, this, &SeriesPage::creditsPressed);

    const QList<int> links = seriesWebLinks(m_page);
    for (qsizetype k = 0; k < links.size(); ++k) {
        const int link = links[k];
        const WebSite *site = manifest.webSite(seriesWebSite(link));
        auto *button = new ColorButton(site ? site->caption : QString(), this);
        button->setObjectName(QStringLiteral("ST_Web_Links(%1)").arg(link));
        // Links start right of the 250 px credit button and are 188 px apart: the first at x 276,
        // the second at x 464.
        button->setGeometry(kColumnLeft + 262 + int(k) * 188, kLinkRowTop, 180, kRowHeight);
        // A link with no web site in the manifest keeps an empty caption and is disabled.
        button->setEnabled(site != nullptr);
        connect(button, &QAbstractButton::clicked, this, [this, link] { emit webLinkPressed(link); });
        m_webLinks.insert(link, button);
    }

    for (int target = 1; target <= kSeriesPageCount; ++target) {
        auto *button = new ColorButton(QStringLiteral("Page %1").arg(target), this);
        button->setObjectName(QString::fromLatin1(names.pages[target - 1]));
        // Page buttons are 80 px wide and 88 px apart: Page 1 at x 14, Page 4 at x 278.
        button->setGeometry(kColumnLeft + (target - 1) * 88, kPageRowTop, 80, kRowHeight);
        // Page 4 has no drawings; no page offers a way to it.
        button->setVisible(target != kSeriesPageCount || m_page == kSeriesPageCount);
        // A page's own button does nothing, except on page 3, where it lays the page out again.
        if (target != m_page || m_page == 3)
            connect(button, &QAbstractButton::clicked, this, [this, target] { emit pagePressed(target); });
        m_pageButtons.insert(target, button);
    }

    m_close = new ColorButton(QStringLiteral("Close"), this);
    m_close->setObjectName(QString::fromLatin1(names.close));
    // Close is 110 px wide and ends at the right inset, on the page-button row.
    m_close->setGeometry(kSeriesPageWidth - kColumnLeft - 110, kPageRowTop, 110, kRowHeight);
    connect(m_close, &QAbstractButton::clicked, this, &SeriesPage::closePressed);
}

void SeriesPage::stackDrawings(int headTop)
{
    for (const SeriesColumn &column : seriesColumns(m_page)) {
        // Each column head goes to headTop, and every later drawing is placed 1 px under the one
        // before. With the 19 px height, a column headed at 52 puts its next drawings at 72, then
        // 92.
        DrawingButton *above = m_drawings.value(column.head);
        above->move(above->x(), headTop);
        for (int i = column.head + 1; i <= column.last; ++i) {
            DrawingButton *button = m_drawings.value(i);
            button->move(button->x(), above->y() + above->height() + 1);
            above = button;
        }
    }
}

void SeriesPage::showMarks(const DrawingMarks &marks)
{
    // Every button in the map is recoloured from the mark of its own index, whether it is visible
    // or not.
    for (DrawingButton *button : std::as_const(m_drawings))
        button->setForeColor(drawingMarkColour(marks.mark(button->index())));
}

} // namespace quelvarium
