#include "rtf/richtextrenderer.h"

#include "rtf/textscale.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <algorithm>
#include <limits>
#include <vector>

namespace quelvarium {

namespace {

constexpr qreal epsilon = 0.5;

qreal twipsToDevice(int twips, int dpi)
{
    return twips * qreal(dpi) / 1440.0;
}

// The top-left of a block's lines in document coordinates, also for blocks inside table cells.
QPointF layoutOrigin(const QTextDocument &document, const QTextBlock &block)
{
    const QRectF bounds = document.documentLayout()->blockBoundingRect(block);
    return bounds.topLeft() - block.layout()->boundingRect().topLeft();
}

} // namespace

RichTextRenderer::RichTextRenderer() = default;
RichTextRenderer::~RichTextRenderer() = default;

void RichTextRenderer::release()
{
    m_layout.reset();
    m_source = nullptr;
    m_device = nullptr;
    m_resumeChar = -1;
}

void RichTextRenderer::prepareLayout(const QTextDocument &document, QPaintDevice *device, qreal width)
{
    if (m_layout && m_source == &document && m_sourceRevision == document.revision() && m_device == device &&
        m_dpiX == device->logicalDpiX() && qFuzzyCompare(m_width, width))
        return;
    // A copy keeps the shown document's screen layout untouched while the pages are laid out for the
    // printer's resolution and the draw rectangle's width.
    m_layout.reset(document.clone());
    // The screen's text size is the reader's choice; the page keeps the document's own.
    unscaleCopy(document, *m_layout);
    m_layout->documentLayout()->setPaintDevice(device);
    m_layout->setDocumentMargin(0);
    m_layout->setTextWidth(width);
    // The layout runs lazily; the page search reads line positions, so finish it now.
    m_layout->documentLayout()->documentSize();
    m_source = &document;
    m_sourceRevision = document.revision();
    m_device = device;
    m_dpiX = device->logicalDpiX();
    m_width = width;
    m_resumeChar = -1;
}

bool RichTextRenderer::lineAt(int position, Line &line) const
{
    const QTextBlock block = m_layout->findBlock(position);
    if (!block.isValid() || !block.layout())
        return false;
    const QTextLayout *layout = block.layout();
    const QTextLine textLine = layout->lineForTextPosition(position - block.position());
    if (!textLine.isValid())
        return false;
    const QPointF origin = layoutOrigin(*m_layout, block);
    line = {origin.y() + textLine.y(), origin.y() + textLine.y() + textLine.height(),
            block.position() + textLine.textStart(),
            block.position() + textLine.textStart() + std::max(textLine.textLength(), 1)};
    return true;
}

int RichTextRenderer::render(QPainter &painter, const QRect &drawTwips, const QRect &pageTwips, int firstChar,
                             const QTextDocument &document)
{
    const int length = std::max(document.characterCount() - 1, 0);
    if (firstChar >= length || !painter.device())
        return std::max(firstChar, length);
    firstChar = std::max(firstChar, 0);

    QPaintDevice *device = painter.device();
    const QRect drawArea = pageTwips.isValid() ? drawTwips.intersected(pageTwips) : drawTwips;
    const QRectF target(twipsToDevice(drawArea.left(), device->logicalDpiX()),
                        twipsToDevice(drawArea.top(), device->logicalDpiY()),
                        std::max(twipsToDevice(drawArea.width(), device->logicalDpiX()), 1.0),
                        std::max(twipsToDevice(drawArea.height(), device->logicalDpiY()), 1.0));
    prepareLayout(document, device, target.width());

    Line first;
    if (!lineAt(firstChar, first))
        return length;
    const qreal startY = firstChar == m_resumeChar ? m_resumeY : first.top;
    const qreal limit = startY + target.height();

    // The page ends above the highest line that does not fit, or at a forced page break.
    std::vector<Line> lines;
    qreal cutY = std::numeric_limits<qreal>::max();
    const QTextFrame *root = m_layout->rootFrame();
    for (QTextBlock block = m_layout->findBlock(firstChar); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (!block.isVisible() || !layout || layout->lineCount() == 0)
            continue;
        const QPointF origin = layoutOrigin(*m_layout, block);
        const bool breakBefore = block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
        bool pastPage = false;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine textLine = layout->lineAt(i);
            Line line{origin.y() + textLine.y(), origin.y() + textLine.y() + textLine.height(),
                      block.position() + textLine.textStart(),
                      block.position() + textLine.textStart() + std::max(textLine.textLength(), 1)};
            if (line.end <= firstChar || line.top < startY - epsilon)
                continue;
            if (line.bottom > limit + epsilon)
                cutY = std::min(cutY, line.top);
            if (breakBefore && i == 0 && line.top > startY + epsilon)
                cutY = std::min(cutY, line.top);
            pastPage = line.top > limit;
            lines.push_back(line);
        }
        // Inside a table a later cell may start higher up again; in the body text nothing does.
        if (pastPage && m_layout->frameAt(block.position()) == root)
            break;
    }

    // In a table row the cells' lines have heights of their own, so a cut at one cell's line can run
    // through a line of the next cell. The cut moves up to the top of any line it would slice, until it
    // slices none: every line lies wholly on one page.
    const auto sliced = [&lines](qreal y) -> const Line * {
        for (const Line &line : lines) {
            if (line.top < y - epsilon && line.bottom > y + epsilon)
                return &line;
        }
        return nullptr;
    };
    if (cutY != std::numeric_limits<qreal>::max()) {
        while (cutY > startY + epsilon) {
            const Line *line = sliced(cutY);
            if (!line)
                break;
            cutY = line->top;
        }
    }

    qreal scale = 1.0;
    if (cutY <= startY + epsilon) {
        // Nothing from the top fits whole (a line or picture taller than the rectangle, or a row whose
        // cells never line up within it): the band down to the first place that slices no line is shown
        // alone, shrunk to fit.
        qreal bottom = first.bottom;
        while (const Line *line = sliced(bottom))
            bottom = line->bottom;
        const qreal height = std::max(bottom - startY, 1.0);
        cutY = startY + height;
        scale = std::min(1.0, target.height() / height);
    }
    const bool allFits = cutY == std::numeric_limits<qreal>::max();
    const qreal bandBottom = allFits ? limit : cutY;

    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    painter.translate(0, -startY);
    const QRectF band(0, startY, target.width() / scale, bandBottom - startY);
    painter.setClipRect(band, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = band;
    context.palette.setColor(QPalette::Text, Qt::black);
    m_layout->documentLayout()->draw(&painter, context);
    painter.restore();

    if (allFits) {
        m_resumeChar = -1;
        return length;
    }
    int next = length;
    for (const Line &line : lines) {
        if (line.top >= cutY - epsilon) {
            next = line.position;
            break;
        }
    }
    if (next <= firstChar)
        next = std::max(first.end, firstChar + 1);
    m_resumeChar = next;
    m_resumeY = cutY;
    return next;
}

} // namespace quelvarium
