#pragma once

#include <QImage>
#include <QString>
#include <optional>

namespace quelvarium {

// What decodeJpeg made of a file: the picture, or why there is none.
struct JpegDecoding
{
    QImage image;    // null when the file could not be shown
    QString problem; // then why, in the words of picturefiles.h
};

// A JPEG decoded by libjpeg-turbo straight into a 32-bit picture (Qt's reader decodes to 24 bits and
// converts each line after, which costs a third of the time), turned as its Exif orientation says.
// Refuses pictures above maxDecodedBytes and cut-off files as readPicture does. Nothing when the file is
// not a JPEG this decoder takes (another format, CMYK): the caller reads it with QImageReader.
std::optional<JpegDecoding> decodeJpeg(const QString &realPath, qint64 maxDecodedBytes);

} // namespace quelvarium
