/*
 * Plays the records of a Windows metafile into a transparent QImage. render checks the optional
 * placeable header and the standard header, then cuts each record into a Reader over its parameter
 * bytes and passes it, with its function number, to a single Player. Player keeps the state that
 * records change as they go: the window origin and extent that map coordinates into the image, the
 * current position, the fill rule, the text colour and font, and an object table that create
 * records fill and select records read. Reader checks every offset, so reads past a record's end
 * give zero or an empty view.
 */
#include "rtf/wmfrenderer.h"

#include "rtf/rtfpicture.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <variant>
#include <vector>

namespace quelvarium {

namespace {

// Output images are clamped to maxSide pixels per side, and the object table stops growing at
// maxObjects slots.
constexpr int maxSide = 2000;
constexpr int maxObjects = 4096;

// Little-endian access to one record's parameters; an offset out of range reads as 0, so a short
// record reads as zeros and nothing fails.
struct Reader
{
    QByteArrayView data;

    qint16 s16(qsizetype offset) const
    {
        return offset >= 0 && offset + 2 <= data.size() ? qFromLittleEndian<qint16>(data.data() + offset) : 0;
    }
    quint16 u16(qsizetype offset) const { return quint16(s16(offset)); }
    quint32 u32(qsizetype offset) const
    {
        return offset >= 0 && offset + 4 <= data.size() ? qFromLittleEndian<quint32>(data.data() + offset)
                                                        : 0;
    }
    // The length is cut to the bytes that remain, and an offset at or past the end gives an empty
    // view.
    QByteArrayView bytes(qsizetype offset, qsizetype length) const
    {
        if (offset >= data.size())
            return {};
        return data.sliced(offset, std::min(length, data.size() - offset));
    }
    // A colour reference holds red in its low byte, then green, then blue; the top byte is
    // ignored.
    QColor colour(qsizetype offset) const
    {
        const quint32 ref = u32(offset);
        return QColor(ref & 0xff, (ref >> 8) & 0xff, (ref >> 16) & 0xff);
    }
};

using Object = std::variant<std::monostate, QPen, QBrush, QFont>;

class Player
{
public:
    // The placeable bounds serve as window origin and extent until a SetWindowOrg or SetWindowExt
    // record replaces them; the starting pen is a cosmetic black line and the brush is white.
    Player(QPainter &painter, QRectF bounds, QSize size) : m_painter(painter), m_size(size)
    {
        m_origin = bounds.topLeft();
        m_extent = bounds.size();
        m_painter.setPen(QPen(Qt::black, 0));
        m_painter.setBrush(Qt::white);
    }

    bool drewSomething() const { return m_drew; }

    // Parameters are stored in the reverse order of the call's arguments, which is why y is read
    // before x below: MoveTo takes y at offset 0 and x at offset 2.
    void play(const Reader &r, quint16 function)
    {
        switch (function) {
        case 0x020B: // SetWindowOrg
            m_origin = QPointF(r.s16(2), r.s16(0));
            break;
        case 0x020C: // SetWindowExt
            // A zero extent would divide by zero in map, so such a record is ignored.
            if (r.s16(0) != 0 && r.s16(2) != 0)
                m_extent = QSizeF(r.s16(2), r.s16(0));
            break;
        // In each bitmap record the destination x, y, width and height are read from back to
        // front, and the last argument is where the bitmap header starts after the fixed
        // parameters.
        case 0x0F43: // StretchDIBits
            drawDib(r, QRectF(r.s16(20), r.s16(18), r.s16(16), r.s16(14)), 22);
            break;
        case 0x0B41: // DIBStretchBlt
            drawDib(r, QRectF(r.s16(18), r.s16(16), r.s16(14), r.s16(12)), 20);
            break;
        case 0x0940: // DIBBitBlt
            drawDib(r, QRectF(r.s16(14), r.s16(12), r.s16(10), r.s16(8)), 16);
            break;
        case 0x0D33: // SetDIBitsToDevice
            drawDib(r, QRectF(r.s16(16), r.s16(14), r.s16(12), r.s16(10)), 18);
            break;
        case 0x0214: // MoveTo
            m_position = map(r.s16(2), r.s16(0));
            break;
        case 0x0213: { // LineTo
            const QPointF to = map(r.s16(2), r.s16(0));
            m_painter.drawLine(m_position, to);
            m_position = to;
            m_drew = true;
            break;
        }
        case 0x0325: // Polyline
            m_painter.drawPolyline(points(r, 2, r.s16(0)));
            m_drew = true;
            break;
        case 0x0324: // Polygon
            m_painter.drawPolygon(points(r, 2, r.s16(0)), m_fillRule);
            m_drew = true;
            break;
        case 0x0538: { // PolyPolygon
            // Layout: the polygon count, then one point count per polygon, then all points in
            // order. For 2 polygons of 3 and 4 points, the counts sit at 2 and 4, the first points
            // at 6 and the second at 6 + 12 = 18.
            const int count = std::clamp<int>(r.s16(0), 0, 1024);
            qsizetype offset = 2 + 2 * count;
            QPainterPath path;
            path.setFillRule(m_fillRule);
            for (int i = 0; i < count; ++i) {
                const int n = std::max<int>(r.s16(2 + 2 * i), 0);
                path.addPolygon(points(r, offset, n));
                path.closeSubpath();
                offset += 4 * n;
            }
            m_painter.drawPath(path);
            m_drew = true;
            break;
        }
        case 0x041B: // Rectangle
            m_painter.drawRect(rect(r));
            m_drew = true;
            break;
        case 0x061C: // RoundRect
            // Corners are rounded at 10 percent of the rectangle's size; the record's own corner
            // fields at offsets 0 and 2 are not read, so the rectangle starts at 4.
            m_painter.drawRoundedRect(rect(r, 4), 10, 10, Qt::RelativeSize);
            m_drew = true;
            break;
        case 0x0418: // Ellipse
            m_painter.drawEllipse(rect(r));
            m_drew = true;
            break;
        case 0x0106: // SetPolyFillMode
            // Mode 2 gives winding fill; every other value gives odd-even.
            m_fillRule = r.u16(0) == 2 ? Qt::WindingFill : Qt::OddEvenFill;
            break;
        case 0x0209: // SetTextColor
            m_textColour = r.colour(0);
            break;
        case 0x02FA: { // CreatePenIndirect
            const quint16 style = r.u16(0);
            // The width at offset 2 is scaled horizontally and the colour is read at 6. Only the
            // low four style bits count: 5 gives no pen, 1 a dashed line, 2 a dotted line, and
            // anything else a solid line.
            QPen pen(r.colour(6), scaleX(r.s16(2)));
            if ((style & 0x0f) == 5)
                pen = QPen(Qt::NoPen);
            else if ((style & 0x0f) == 1)
                pen.setStyle(Qt::DashLine);
            else if ((style & 0x0f) == 2)
                pen.setStyle(Qt::DotLine);
            add(pen);
            break;
        }
        case 0x02FC: { // CreateBrushIndirect
            const quint16 style = r.u16(0);
            // Style 1 gives no brush; every other style fills with the solid colour.
            add(style == 1 ? QBrush(Qt::NoBrush) : QBrush(r.colour(2)));
            break;
        }
        case 0x02FB: { // CreateFontIndirect
            QFont font;
            // The height at offset 0 may be negative, so its scaled absolute value is used,
            // clamped to 1..1000 pixels. Italic is the byte at 10, a weight of 600 or more at 8
            // makes the font bold, and the face name runs from 18 to the first zero byte.
            font.setPixelSize(std::clamp<int>(int(std::abs(scaleY(r.s16(0)))), 1, 1000));
            font.setItalic(r.data.size() > 10 && r.data[10] != 0);
            font.setWeight(r.s16(8) >= 600 ? QFont::Bold : QFont::Normal);
            const QByteArrayView face = r.data.size() > 18 ? r.data.sliced(18) : QByteArrayView();
            const qsizetype end = face.indexOf('\0');
            font.setFamily(QString::fromLatin1(end >= 0 ? face.first(end) : face));
            add(font);
            break;
        }
        // These objects are never drawn, but each still takes a slot, so later object indices keep
        // the numbers the file counts on.
        case 0x00F7: // CreatePalette
        case 0x01F9: // CreatePatternBrush
        case 0x0142: // DIBCreatePatternBrush
        case 0x06FF: // CreateRegion
            add(std::monostate());
            break;
        case 0x012D: // SelectObject
            select(r.u16(0));
            break;
        case 0x01F0: // DeleteObject
            // The emptied slot is the next one a create record fills.
            if (r.u16(0) < m_objects.size())
                m_objects[r.u16(0)] = std::monostate();
            break;
        // The string follows its length, padded to an even byte count, and then come y and x: for
        // a length of 5, at = 2 + 6 = 8, so y is read at 8 and x at 10.
        case 0x0521: { // TextOut
            const int length = std::max<int>(r.s16(0), 0);
            const qsizetype at = 2 + ((length + 1) & ~1);
            text(map(r.s16(at + 2), r.s16(at)), r.bytes(2, length));
            break;
        }
        case 0x0A32: { // ExtTextOut
            const int length = std::max<int>(r.s16(4), 0);
            const quint16 options = r.u16(6);
            // When either bit 0x0002 or bit 0x0004 of the options is set, eight more bytes sit
            // before the string.
            const qsizetype at = 8 + ((options & 0x0006) ? 8 : 0);
            text(map(r.s16(2), r.s16(0)), r.bytes(at, length));
            break;
        }
        default:
            break;
        }
    }

private:
    // Subtracts the window origin and scales by image size over extent: with bounds 0..1000 and an
    // image 200 wide, x = 500 maps to 100.
    QPointF map(qreal x, qreal y) const
    {
        return QPointF((x - m_origin.x()) * m_size.width() / m_extent.width(),
                       (y - m_origin.y()) * m_size.height() / m_extent.height());
    }
    qreal scaleX(qreal v) const { return v * m_size.width() / m_extent.width(); }
    qreal scaleY(qreal v) const { return v * m_size.height() / m_extent.height(); }

    QRectF rect(const Reader &r, qsizetype at = 0) const
    {
        return QRectF(map(r.s16(at + 6), r.s16(at + 4)), map(r.s16(at + 2), r.s16(at))).normalized();
    }

    // The count is clamped to the whole 4-byte points left after offset, so an oversized count
    // draws only the points that are present and a negative count draws none.
    QPolygonF points(const Reader &r, qsizetype offset, int count) const
    {
        QPolygonF polygon;
        count = std::clamp<int>(count, 0, int((r.data.size() - offset) / 4));
        polygon.reserve(count);
        for (int i = 0; i < count; ++i)
            polygon.append(map(r.s16(offset + 4 * i), r.s16(offset + 4 * i + 2)));
        return polygon;
    }

    // The destination is given in window units and is mapped and scaled here; a bitmap that does
    // not decode draws nothing and leaves m_drew unset.
    void drawDib(const Reader &r, const QRectF &dest, qsizetype bitsAt)
    {
        if (bitsAt >= r.data.size())
            return;
        const QImage image = decodeDib(r.data.sliced(bitsAt));
        if (image.isNull())
            return;
        m_painter.drawImage(
            QRectF(map(dest.x(), dest.y()), QSizeF(scaleX(dest.width()), scaleY(dest.height()))).normalized(),
            image);
        m_drew = true;
    }

    // The bytes are decoded as windows-1252. drawText places text on its baseline, so adding the
    // ascent puts the top of the text at the given point. save and restore keep the current
    // drawing pen.
    void text(QPointF at, QByteArrayView bytes)
    {
        QStringDecoder decoder("windows-1252");
        m_painter.save();
        m_painter.setPen(m_textColour);
        m_painter.setFont(m_font);
        m_painter.drawText(at + QPointF(0, QFontMetricsF(m_font).ascent()), decoder.decode(bytes));
        m_painter.restore();
        m_drew = true;
    }

    // The lowest empty slot is filled first; when no slot is empty and the table holds maxObjects
    // entries, the object is dropped.
    void add(Object object)
    {
        for (auto &slot : m_objects) {
            if (std::holds_alternative<std::monostate>(slot)) {
                slot = std::move(object);
                return;
            }
        }
        if (m_objects.size() < maxObjects)
            m_objects.push_back(std::move(object));
    }

    // A pen or brush goes to the painter at once, while a font is kept for text; an empty slot or
    // an out-of-range index changes nothing.
    void select(quint16 index)
    {
        if (index >= m_objects.size())
            return;
        const Object &object = m_objects[index];
        if (const auto *pen = std::get_if<QPen>(&object))
            m_painter.setPen(*pen);
        else if (const auto *brush = std::get_if<QBrush>(&object))
            m_painter.setBrush(*brush);
        else if (const auto *font = std::get_if<QFont>(&object))
            m_font = *font;
    }

    QPainter &m_painter;
    QSize m_size;
    QPointF m_origin;
    QSizeF m_extent;
    QPointF m_position;
    QColor m_textColour = Qt::black;
    QFont m_font;
    Qt::FillRule m_fillRule = Qt::OddEvenFill;
    std::vector<Object> m_objects;
    // Set by every drawing record, so render can give a null image for a metafile that draws
    // nothing.
    bool m_drew = false;
};

} // namespace

QImage WmfRenderer::render(QByteArrayView data, QSize size)
{
    Reader header{data};
    qsizetype pos = 0;
    QRectF bounds;
    // The placeable bounds are left, top, right and bottom at offsets 6 to 12, and the standard
    // header starts 22 bytes in.
    if (header.u32(0) == 0x9AC6CDD7) { // placeable header with the picture's bounds
        bounds = QRectF(QPointF(header.s16(6), header.s16(8)), QPointF(header.s16(10), header.s16(12)))
                     .normalized();
        pos = 22;
    }
    // The header type must be 0, 1 or 2 and the header size exactly nine words, or the data is
    // rejected as not a metafile.
    const quint16 headerWords = header.u16(pos + 2);
    if (header.u16(pos) > 2 || headerWords != 9)
        return {};
    pos += headerWords * 2;

    // Without placeable bounds, 1000 by 1000 units are assumed until a SetWindowExt record
    // arrives.
    if (bounds.isEmpty())
        bounds = QRectF(0, 0, 1000, 1000);
    size = QSize(std::clamp(size.width(), 1, maxSide), std::clamp(size.height(), 1, maxSide));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Player player(painter, bounds, size);
    // Each record is a 32-bit size in words, a 16-bit function and then the parameters. Function 0
    // ends the picture, and a size under 3 words could not hold its own header and would never
    // move pos forward.
    while (pos + 6 <= data.size()) {
        const quint32 words = header.u32(pos);
        const quint16 function = header.u16(pos + 4);
        if (function == 0 || words < 3)
            break;
        // A size that runs past the data is cut to what is left; a record of 5 words gives a
        // length of 10 and 4 bytes of parameters.
        const qsizetype length = std::min<qsizetype>(qsizetype(words) * 2, data.size() - pos);
        player.play(Reader{data.sliced(pos + 6, length - 6)}, function);
        pos += length;
    }
    painter.end();
    return player.drewSomething() ? image : QImage();
}

} // namespace quelvarium
