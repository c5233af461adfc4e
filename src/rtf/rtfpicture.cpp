/*
 * Collects the hex or binary data of one RTF picture with its size properties, then decodes it
 * into a QImage and works out the size it is shown at. PNG and JPEG go straight to the image
 * reader, DIB data is first given a BMP file header, WMF is drawn by WmfRenderer at the display
 * size, and other formats give a null image. placeholder supplies a grey frame for pictures that
 * cannot be drawn.
 */
#include "rtf/rtfpicture.h"

#include "platform/picturereader.h"
#include "rtf/wmfrenderer.h"

#include <QPainter>
#include <QtEndian>

#include <algorithm>

namespace quelvarium {

namespace {

constexpr qreal maxDisplayPixels = 8000;

// The value of one hex digit of either case, or -1 for any other character.
int nibble(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Under the limits of every picture the program decodes: a document's picture may claim any size.
QImage readImage(const QByteArray &data, const char *format)
{
    PictureReader reader = PictureReader::fromData(data, format);
    // Shown as stored: the document gives the picture's size (\picw, \pich) as stored, not turned.
    reader.setAutoTransform(false);
    return reader.read();
}

} // namespace

void RtfPicture::setSourceSize(int width, int height)
{
    m_sourceWidth = width;
    m_sourceHeight = height;
}

// A digit left over at the end of one call waits in m_pendingNibble and pairs with the first digit
// of the next call, so "4" then "1" still make the byte 0x41.
void RtfPicture::appendHex(QByteArrayView text)
{
    m_data.reserve(m_data.size() + text.size() / 2);
    for (char c : text) {
        const int value = nibble(c);
        if (value < 0)
            continue;
        if (m_pendingNibble < 0) {
            m_pendingNibble = value;
        } else {
            m_data.append(char(m_pendingNibble * 16 + value));
            m_pendingNibble = -1;
        }
    }
}

void RtfPicture::appendBinary(QByteArrayView data)
{
    m_data.append(data.data(), data.size());
}

QImage RtfPicture::decode() const
{
    if (m_data.isEmpty())
        return {};
    switch (m_format) {
    case Png:
        return readImage(m_data, "png");
    case Jpeg:
        return readImage(m_data, "jpeg");
    case Dib:
        return decodeDib(m_data);
    case Wmf: {
        // A metafile has no pixel size of its own, so it is rendered at the size it will be shown
        // at.
        const QSizeF size = displaySize({});
        return WmfRenderer::render(m_data, size.toSize());
    }
    default:
        return {};
    }
}

QSizeF RtfPicture::displaySize(const QImage &decoded) const
{
    QSizeF size;
    if (m_goalWidth > 0 && m_goalHeight > 0) {
        // 1440 twips to the inch over 96 pixels to the inch is 15 twips a pixel: a goal width of
        // 2880 twips gives 192 pixels.
        size = QSizeF(m_goalWidth / 15.0, m_goalHeight / 15.0);
    } else if (m_sourceWidth > 0 && m_sourceHeight > 0) {
        if (m_format == Wmf || m_format == Emf || m_format == Mac) // hundredths of a millimetre
            size = QSizeF(m_sourceWidth * 96.0 / 2540.0, m_sourceHeight * 96.0 / 2540.0);
        else
            size = QSizeF(m_sourceWidth, m_sourceHeight);
    } else if (!decoded.isNull()) {
        size = decoded.size();
    } else {
        size = QSizeF(96, 96);
    }
    // A scale of zero or less counts as 100 percent.
    const qreal scaleX = m_scaleX > 0 ? m_scaleX / 100.0 : 1.0;
    const qreal scaleY = m_scaleY > 0 ? m_scaleY / 100.0 : 1.0;
    return QSizeF(std::clamp(size.width() * scaleX, 1.0, maxDisplayPixels),
                  std::clamp(size.height() * scaleY, 1.0, maxDisplayPixels));
}

QImage RtfPicture::placeholder(QSizeF size)
{
    // Drawn small and stretched by the layout: the frame costs the same at any display size.
    QImage image(QSize(std::clamp(int(size.width()), 2, 400), std::clamp(int(size.height()), 2, 400)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::gray, 1));
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

QImage decodeDib(QByteArrayView dib)
{
    if (dib.size() < 16)
        return {};
    // The first field of every DIB header is its own length: 12 for the core header, 40 or more
    // for the info headers.
    const quint32 headerSize = qFromLittleEndian<quint32>(dib.data());
    if (headerSize < 12 || headerSize > quint32(dib.size()))
        return {};
    quint32 paletteBytes = 0;
    if (headerSize == 12) {
        const quint16 bitCount = qFromLittleEndian<quint16>(dib.data() + 10);
        // Core headers carry three-byte palette entries; info headers below carry four-byte ones.
        paletteBytes = bitCount <= 8 ? (1u << bitCount) * 3 : 0;
    } else if (headerSize >= 40) {
        const quint16 bitCount = qFromLittleEndian<quint16>(dib.data() + 14);
        const quint32 compression = qFromLittleEndian<quint32>(dib.data() + 16);
        const quint32 used = qFromLittleEndian<quint32>(dib.data() + 32);
        const quint32 colours =
            used != 0 ? std::min<quint32>(used, 256) : (bitCount <= 8 ? 1u << bitCount : 0);
        paletteBytes = colours * 4;
        // With bitfield compression a 40-byte header is followed by its colour masks, three or
        // four of four bytes each.
        if (headerSize == 40 && (compression == 3 || compression == 6))
            paletteBytes += compression == 3 ? 12 : 16;
    }
    // The pixel data starts after the 14-byte file header, the DIB header and the palette; an
    // 8-bit DIB with a 40-byte header and no colour count gives 14 + 40 + 256 × 4 = 1078.
    const quint32 offset = 14 + headerSize + paletteBytes;
    QByteArray file;
    file.reserve(14 + dib.size());
    // The 14-byte BMP file header: signature, total file size, four reserved zero bytes, then the
    // offset of the pixel data.
    file.append("BM");
    char field[4];
    qToLittleEndian<quint32>(quint32(14 + dib.size()), field);
    file.append(field, 4);
    file.append(4, '\0');
    qToLittleEndian<quint32>(offset, field);
    file.append(field, 4);
    file.append(dib.data(), dib.size());
    return readImage(file, "bmp");
}

} // namespace quelvarium
