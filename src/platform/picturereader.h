#pragma once

#include "platform/picturelimits.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

namespace quelvarium {

struct JpegDecompressor;

// Decodes a picture from bytes in memory under the limits of picturelimits.h: what the header claims is
// checked before anything is decoded, on every path (the main photo and its neighbours, thumbnails, the
// slide show, the saver, printing, a document's pictures). A JPEG is decoded by libjpeg-turbo straight
// into a 32-bit picture (Qt's reader decodes to 24 bits and converts each line after, which costs a third
// of the time), with libjpeg's own working memory bounded too; other formats, and CMYK JPEGs, by Qt's
// readers.
class PictureReader
{
public:
    // A file, read whole into memory first. It is not mapped: a mapped file cut short, or on a disc taken
    // out, while it is decoded kills the program with SIGBUS, where a failed read is a picture not shown.
    explicit PictureReader(const QString &path);
    ~PictureReader();
    PictureReader(PictureReader &&) noexcept;
    PictureReader &operator=(PictureReader &&) noexcept;
    // A picture already in memory, such as a document's; `format` names Qt's reader for what is not a
    // JPEG ("png", "bmp"), or is empty to tell by the bytes.
    static PictureReader fromData(QByteArray data, QByteArray format = {});

    // The size as stored, before any turn, from the header alone; invalid when there is no header to read.
    QSize size() const { return m_cost.size; }
    // The picture is shown turned a quarter (Exif orientation 5 to 8): its sides on screen are swapped.
    bool turned() const { return m_autoTransform && m_orientation >= 5; }

    // Decode at the smallest fraction (1/8, 1/4, 1/2) that still covers this size, where the format has
    // cheap fractions (JPEG); otherwise the whole picture. The picture comes back at that fraction.
    void setCoverSize(QSize size) { m_cover = size; }
    // libjpeg's quick inverse transform and plain chroma upsampling: coarser, for a picture that is scaled
    // down afterwards anyway.
    void setQuick(bool quick) { m_quick = quick; }
    // Turn the picture as its Exif orientation says; on unless turned off.
    void setAutoTransform(bool on) { m_autoTransform = on; }

    // The picture; null when it cannot be shown, with the reason in problem().
    QImage read();
    // Why there is no picture: "too large to show (...)", "cut off: the JPEG data ends early",
    // "cannot be decoded as a picture (...)", "cannot be read (...)".
    const QString &problem() const { return m_problem; }

private:
    PictureReader() = default;
    void readHeader(const QByteArray &formatHint);
    int divisor() const;
    QImage readJpeg();
    QImage readWithQt();
    QImage fail(const QString &why);

    QByteArray m_data;
    QByteArray m_format; // as Qt names it; "jpeg" for a JPEG, whoever decodes it
    bool m_libjpeg = false;
    // The decompressor that read a JPEG's header, kept for the decode: the header is parsed once.
    std::unique_ptr<JpegDecompressor> m_jpeg;
    PictureCost m_cost;
    int m_orientation = 1;
    QSize m_cover;
    bool m_quick = false;
    bool m_autoTransform = true;
    QString m_problem;
};

} // namespace quelvarium
