#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace quelvarium {

// The size to ask the decoder for so that a picture of the given size still covers `edge` on its longer
// side: the smallest 1/2, 1/4 or 1/8 of it that does (the JPEG decoder does those fractions at a
// fraction of the cost, any other size costs more than the whole picture), or the whole size.
QSize thumbnailDecodeSize(QSize original, int edge);

// Makes a thumbnail of a picture file: decoded at thumbnailDecodeSize, scaled smoothly to fit an
// edge x edge square (never enlarged), turned as its EXIF orientation says. The picture's own size is
// put into the Thumb::Image::Width and Height text. Null, with the reason in `problem`, for a missing,
// undecodable or cut-off file, and for one whose whole size passes the limit of every decode: decoding
// a fraction of it is no cheaper where it counts (a progressive JPEG holds the whole at full size).
QImage makeThumbnail(const QString &path, int edge, QString *problem = nullptr);

} // namespace quelvarium
