#pragma once

#include <QByteArray>
#include <QSize>

namespace quelvarium {

// How a JPEG's data is laid out in scans, which decides what libjpeg holds while decoding it.
enum class JpegScans
{
    Interleaved,      // one sequential scan of every component: decoded a few lines at a time
    Progressive,      // the whole picture's coefficients held at once, whatever fraction is decoded
    OneComponentEach, // sequential, but a scan per component: held at once as well
};

// A JPEG of a few hundred bytes whose frame header claims `claimed` pixels while its data holds 16 x 16:
// what a hostile content tree needs to make a decoder allocate for the claim. Colour at half resolution
// across and down (4:2:0), as cameras write it, or at full resolution (4:4:4).
QByteArray jpegClaiming(QSize claimed, JpegScans scans, bool fullColour = false);

} // namespace quelvarium
