#pragma once

#include <QByteArrayView>
#include <QSize>
#include <QString>
#include <QtGlobal>

namespace quelvarium {

// Pictures above this many bytes decoded are refused rather than allowed to exhaust the memory. Qt's
// image readers have the same allocation limit by default, so the two agree on a 32-bit picture; but Qt
// checks only what it allocates itself, the scaled picture, which is why every decode asks here first.
inline constexpr qint64 kMaxDecodedPictureBytes = 128LL * 1024 * 1024;
// A picture file is read whole into memory: no picture that passes the limit above needs more bytes than
// its pixels hold, with room for headers, a palette and a camera's extra data.
inline constexpr qint64 kMaxPictureFileBytes = kMaxDecodedPictureBytes + 1024 * 1024;

// What decoding a picture holds in memory, as its header claims it: known before anything is decoded.
struct PictureCost
{
    // The whole picture as stored. Decoding a fraction of it (as JPEG does) does not make it cheaper to
    // allow: a file may claim any size in a few hundred bytes, and the limit is the same on every path.
    QSize size;
    // libjpeg's coefficient buffer, which holds the whole picture at full size (two bytes per
    // coefficient) when the data comes in several scans: a progressive JPEG, or one whose first scan
    // holds only some of its components. Allocated whatever fraction is decoded.
    qint64 coefficientBytes = 0;
};

// Empty when a picture of this cost may be decoded, else why not: "too large to show (W x H pixels)".
// Every picture the program decodes is asked about here first.
QString pictureCostProblem(const PictureCost &cost);

// A cut-off JPEG decodes without an error, grey from the cut on: only its missing end marker tells.
bool jpegIsComplete(QByteArrayView data);

} // namespace quelvarium
