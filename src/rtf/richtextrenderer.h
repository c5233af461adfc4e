#pragma once

#include <QRect>

#include <memory>

class QPainter;
class QPaintDevice;
class QTextDocument;

namespace quelvarium {

// Draws a document page by page onto a printer (or any paint device), the way a print loop asks for
// it: "draw from this character what fits here, and tell me where the next page starts".
class RichTextRenderer
{
public:
    RichTextRenderer();
    ~RichTextRenderer();

    // Draws the document from firstChar on into drawTwips (1/1440 inch, relative to the painter's
    // origin, clipped to pageTwips when that is valid) and returns the first character not drawn;
    // the document's length or more when all of it was drawn. Each call with firstChar below the
    // length returns more than firstChar: a line or picture taller than the rectangle is drawn
    // scaled down to fit, so a print loop always ends.
    int render(QPainter &painter, const QRect &drawTwips, const QRect &pageTwips, int firstChar,
               const QTextDocument &document);

    // Frees the layout kept between the pages of one job.
    void release();

private:
    struct Line
    {
        qreal top = 0;
        qreal bottom = 0;
        int position = 0;
        int end = 0;
    };

    void prepareLayout(const QTextDocument &document, QPaintDevice *device, qreal width);
    bool lineAt(int position, Line &line) const;

    std::unique_ptr<QTextDocument> m_layout;
    const QTextDocument *m_source = nullptr;
    int m_sourceRevision = -1;
    QPaintDevice *m_device = nullptr;
    int m_dpiX = 0;
    qreal m_width = 0;
    // Where the page after the last one drawn starts: with tables, the next page's first line in
    // text order need not be its top line.
    int m_resumeChar = -1;
    qreal m_resumeY = 0;
};

} // namespace quelvarium
