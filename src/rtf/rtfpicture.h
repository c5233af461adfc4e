#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSizeF>

namespace quelvarium {

// One \pict group: its properties and data, and the picture they make.
class RtfPicture
{
public:
    enum Format
    {
        Unknown,
        Png,
        Jpeg,
        Wmf,
        Emf,
        Dib,
        Bitmap,
        Mac
    };

    void setFormat(Format format) { m_format = format; }
    void setSourceSize(int width, int height);
    void setSourceWidth(int width) { m_sourceWidth = width; }
    void setSourceHeight(int height) { m_sourceHeight = height; }
    void setGoalWidth(int twips) { m_goalWidth = twips; }
    void setGoalHeight(int twips) { m_goalHeight = twips; }
    void setScaleX(int percent) { m_scaleX = percent; }
    void setScaleY(int percent) { m_scaleY = percent; }

    // Hex digits; anything else is skipped, and a last odd digit is dropped.
    void appendHex(QByteArrayView text);
    void appendBinary(QByteArrayView data);

    // The decoded picture; a null image when the format is not drawable or the data is corrupt.
    QImage decode() const;
    // The size it is shown at, in pixels of 1/96 inch: the goal size scaled, else the source size.
    QSizeF displaySize(const QImage &decoded) const;
    // An empty frame of the display size, shown in place of a picture that cannot be drawn.
    static QImage placeholder(QSizeF size);

    QByteArray data() const { return m_data; }

private:
    QByteArray m_data;
    Format m_format = Unknown;
    int m_sourceWidth = 0;
    int m_sourceHeight = 0;
    int m_goalWidth = 0;
    int m_goalHeight = 0;
    int m_scaleX = 100;
    int m_scaleY = 100;
    int m_pendingNibble = -1;
};

// Loads a device-independent bitmap (BITMAPINFOHEADER and bits, without a file header).
QImage decodeDib(QByteArrayView dib);

} // namespace quelvarium
