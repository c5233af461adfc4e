#include "views/jpegdecoder.h"

#include "platform/picturelimits.h"

#include <QFile>
#include <QTransform>

#include <csetjmp>
#include <cstdio>
#include <cstring>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace quelvarium {

namespace {

// libjpeg reports fatal errors by calling error_exit, which must not return: it jumps back to the step
// that was running. Those steps keep no objects with destructors, which a jump would skip.
struct ErrorJump
{
    jpeg_error_mgr manager;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

void jumpOnError(j_common_ptr info)
{
    auto *errors = reinterpret_cast<ErrorJump *>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->escape, 1);
}

// Warnings (a damaged but complete file) are not printed: the picture still shows, as with Qt's reader.
void ignoreMessage(j_common_ptr, int) {}

bool readHeader(jpeg_decompress_struct *info, ErrorJump *errors, const uchar *data, unsigned long size)
{
    if (setjmp(errors->escape))
        return false;
    jpeg_mem_src(info, data, size);
    jpeg_save_markers(info, JPEG_APP0 + 1, 0xffff);
    jpeg_read_header(info, TRUE);
    return true;
}

bool readPixels(jpeg_decompress_struct *info, ErrorJump *errors, uchar *bits, qsizetype bytesPerLine)
{
    if (setjmp(errors->escape))
        return false;
    // Blue, green, red, alpha in memory: QImage::Format_RGB32 on a little-endian machine, alpha 0xff.
    info->out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(info);
    while (info->output_scanline < info->output_height) {
        JSAMPROW rows[16];
        const JDIMENSION count = std::min<JDIMENSION>(16, info->output_height - info->output_scanline);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = bits + qsizetype(info->output_scanline + i) * bytesPerLine;
        jpeg_read_scanlines(info, rows, count);
    }
    jpeg_finish_decompress(info);
    return true;
}

// The Exif orientation (1 to 8) of the file's APP1 segment; 1, upright, when it has none.
int exifOrientation(const jpeg_decompress_struct &info)
{
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
        if (marker->marker != JPEG_APP0 + 1 || marker->data_length < 6 + 8 ||
            std::memcmp(marker->data, "Exif\0\0", 6) != 0)
            continue;
        const uchar *tiff = marker->data + 6;
        const size_t size = marker->data_length - 6;
        const bool little = tiff[0] == 'I' && tiff[1] == 'I';
        if (!little && !(tiff[0] == 'M' && tiff[1] == 'M'))
            return 1;
        auto u16 = [&](size_t at) -> quint32 {
            return little ? quint32(tiff[at]) | quint32(tiff[at + 1]) << 8
                          : quint32(tiff[at]) << 8 | quint32(tiff[at + 1]);
        };
        auto u32 = [&](size_t at) -> quint32 {
            return little ? u16(at) | u16(at + 2) << 16 : u16(at) << 16 | u16(at + 2);
        };
        const size_t directory = u32(4);
        if (u16(2) != 42 || directory > size - 2)
            return 1;
        const quint32 entries = u16(directory);
        for (quint32 i = 0; i < entries; ++i) {
            const size_t entry = directory + 2 + 12 * size_t(i);
            if (entry + 12 > size)
                break;
            if (u16(entry) == 0x0112) { // Orientation, a SHORT
                const quint32 value = u16(entry + 8);
                return value >= 1 && value <= 8 ? int(value) : 1;
            }
        }
        return 1;
    }
    return 1;
}

// The picture as it is meant to be seen, as QImageReader's automatic transformation turns it.
QImage oriented(const QImage &image, int orientation)
{
    const QTransform quarter = QTransform().rotate(90);
    switch (orientation) {
    case 2:
        return image.mirrored(true, false);
    case 3:
        return image.mirrored(true, true);
    case 4:
        return image.mirrored(false, true);
    case 5:
        return image.mirrored(false, true).transformed(quarter);
    case 6:
        return image.transformed(quarter);
    case 7:
        return image.mirrored(true, false).transformed(quarter);
    case 8:
        return image.transformed(QTransform().rotate(270));
    default:
        return image;
    }
}

// Owns the decompressor, so that every way out destroys it.
struct Decompressor
{
    jpeg_decompress_struct info{};
    ErrorJump errors{};
    Decompressor()
    {
        info.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = jumpOnError;
        errors.manager.emit_message = ignoreMessage;
        jpeg_create_decompress(&info);
    }
    ~Decompressor() { jpeg_destroy_decompress(&info); }
    Decompressor(const Decompressor &) = delete;
    Decompressor &operator=(const Decompressor &) = delete;
};

} // namespace

std::optional<JpegDecoding> decodeJpeg(const QString &realPath, qint64 maxDecodedBytes)
{
    QFile file(realPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 4)
        return std::nullopt;
    const qint64 size = file.size();
    const uchar *data = file.map(0, size);
    QByteArray read;
    if (!data) {
        read = file.readAll();
        data = reinterpret_cast<const uchar *>(read.constData());
    }
    const QByteArrayView bytes(data, size);
    if (!bytes.startsWith("\xFF\xD8\xFF"))
        return std::nullopt;

    Decompressor decompressor;
    jpeg_decompress_struct &info = decompressor.info;
    if (!readHeader(&info, &decompressor.errors, data, static_cast<unsigned long>(size)))
        return std::nullopt; // not a JPEG this library reads: Qt's reader says what is wrong
    if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK)
        return std::nullopt;
    // Read now: finishing the decompression frees the saved markers.
    const int orientation = exifOrientation(info);
    const int width = int(info.image_width);
    const int height = int(info.image_height);
    if (qint64(width) * height * 4 > maxDecodedBytes)
        return JpegDecoding{{}, QStringLiteral("too large to show (%1 x %2 pixels)").arg(width).arg(height)};

    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return JpegDecoding{{}, QStringLiteral("cannot be decoded as a picture (out of memory)")};
    if (!readPixels(&info, &decompressor.errors, image.bits(), image.bytesPerLine()))
        return JpegDecoding{{},
                            QStringLiteral("cannot be decoded as a picture (%1)")
                                .arg(QString::fromLocal8Bit(decompressor.errors.message))};
    if (!jpegIsComplete(bytes))
        return JpegDecoding{{}, QStringLiteral("cut off: the JPEG data ends early")};
    // As Qt's reader does, so that printing sizes the photo alike.
    if (info.density_unit == 1) {
        image.setDotsPerMeterX(qRound(info.X_density / 0.0254));
        image.setDotsPerMeterY(qRound(info.Y_density / 0.0254));
    } else if (info.density_unit == 2) {
        image.setDotsPerMeterX(info.X_density * 100);
        image.setDotsPerMeterY(info.Y_density * 100);
    }
    return JpegDecoding{oriented(image, orientation), {}};
}

} // namespace quelvarium
