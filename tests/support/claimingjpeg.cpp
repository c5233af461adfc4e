#include "claimingjpeg.h"

#include <cstdio>
#include <cstdlib>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace quelvarium {

QByteArray jpegClaiming(QSize claimed, JpegScans scans, bool fullColour)
{
    constexpr int kSide = 16;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&info, &out, &outSize);
    info.image_width = kSide;
    info.image_height = kSide;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    if (fullColour) {
        info.comp_info[0].h_samp_factor = 1;
        info.comp_info[0].v_samp_factor = 1;
    }
    jpeg_scan_info perComponent[3];
    if (scans == JpegScans::Progressive) {
        jpeg_simple_progression(&info);
    } else if (scans == JpegScans::OneComponentEach) {
        for (int c = 0; c < 3; ++c)
            perComponent[c] = {1, {c, 0, 0, 0}, 0, 63, 0, 0};
        info.scan_info = perComponent;
        info.num_scans = 3;
    }
    jpeg_start_compress(&info, TRUE);
    unsigned char row[kSide * 3];
    for (int x = 0; x < kSide * 3; ++x)
        row[x] = static_cast<unsigned char>(x * 5);
    JSAMPROW rows[1] = {row};
    while (info.next_scanline < info.image_height)
        jpeg_write_scanlines(&info, rows, 1);
    jpeg_finish_compress(&info);
    QByteArray bytes(reinterpret_cast<const char *>(out), qsizetype(outSize));
    jpeg_destroy_compress(&info);
    std::free(out);

    // The frame header (SOF0 or SOF2): marker, length, precision, then height and width, big-endian.
    for (qsizetype at = 0; at + 9 < bytes.size(); ++at) {
        if (uchar(bytes[at]) == 0xFF && (uchar(bytes[at + 1]) == 0xC0 || uchar(bytes[at + 1]) == 0xC2)) {
            bytes[at + 5] = char(claimed.height() >> 8);
            bytes[at + 6] = char(claimed.height() & 0xFF);
            bytes[at + 7] = char(claimed.width() >> 8);
            bytes[at + 8] = char(claimed.width() & 0xFF);
            break;
        }
    }
    return bytes;
}

} // namespace quelvarium
