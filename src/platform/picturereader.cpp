#include "platform/picturereader.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTransform>

#include <algorithm>

#include <csetjmp>
#include <cstdio>
#include <cstring>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace quelvarium {

namespace {

// What libjpeg allocates besides the coefficient buffer (row buffers, tables): a few megabytes at the
// widest picture it takes.
constexpr qint64 kLibjpegOwnBytes = 16 * 1024 * 1024;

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

bool readJpegHeader(jpeg_decompress_struct *info, ErrorJump *errors, const QByteArray &data)
{
    if (setjmp(errors->escape))
        return false;
    jpeg_mem_src(info, reinterpret_cast<const uchar *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_save_markers(info, JPEG_APP0 + 1, 0xffff);
    jpeg_read_header(info, TRUE);
    return true;
}

// What the decode will hold besides its output, from the header: the coefficient buffer of the whole
// picture when the data comes in several scans. Each component is stored in 8 x 8 blocks, as many as
// its share of the picture takes, rounded up to whole units of its sampling factors.
qint64 coefficientBytes(const jpeg_decompress_struct &info)
{
    if (!info.progressive_mode && info.comps_in_scan >= info.num_components)
        return 0;
    int maxH = 1;
    int maxV = 1;
    for (int i = 0; i < info.num_components; ++i) {
        maxH = std::max(maxH, info.comp_info[i].h_samp_factor);
        maxV = std::max(maxV, info.comp_info[i].v_samp_factor);
    }
    auto blocks = [](qint64 pixels, int factor, int maxFactor) {
        const qint64 units =
            (pixels * factor + qint64(DCTSIZE) * maxFactor - 1) / (qint64(DCTSIZE) * maxFactor);
        return (units + factor - 1) / factor * factor;
    };
    qint64 total = 0;
    for (int i = 0; i < info.num_components; ++i) {
        const jpeg_component_info &component = info.comp_info[i];
        total += blocks(info.image_width, component.h_samp_factor, maxH) *
                 blocks(info.image_height, component.v_samp_factor, maxV) * qint64(sizeof(JBLOCK));
    }
    return total;
}

bool prepareOutput(jpeg_decompress_struct *info, ErrorJump *errors, int divisor, bool quick)
{
    if (setjmp(errors->escape))
        return false;
    // Blue, green, red, alpha in memory: QImage::Format_RGB32 on a little-endian machine, alpha 0xff.
    info->out_color_space = JCS_EXT_BGRA;
    info->scale_num = 1;
    info->scale_denom = unsigned(divisor);
    if (quick) {
        info->dct_method = JDCT_IFAST;
        info->do_fancy_upsampling = FALSE;
    }
    // The header was checked against the limit; this holds libjpeg to it whatever the header said.
    // Beyond it, libjpeg (which has no backing store here) fails instead of allocating.
    info->mem->max_memory_to_use = long(kMaxDecodedPictureBytes + kLibjpegOwnBytes);
    jpeg_calc_output_dimensions(info);
    return true;
}

bool readPixels(jpeg_decompress_struct *info, ErrorJump *errors, uchar *bits, qsizetype bytesPerLine)
{
    if (setjmp(errors->escape))
        return false;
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

} // namespace

// Owns the decompressor, so that every way out destroys it.
struct JpegDecompressor
{
    jpeg_decompress_struct info{};
    ErrorJump errors{};
    JpegDecompressor()
    {
        info.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = jumpOnError;
        errors.manager.emit_message = ignoreMessage;
        jpeg_create_decompress(&info);
    }
    ~JpegDecompressor() { jpeg_destroy_decompress(&info); }
    JpegDecompressor(const JpegDecompressor &) = delete;
    JpegDecompressor &operator=(const JpegDecompressor &) = delete;
};

namespace {

// The format of a picture that is not a JPEG, told by its first bytes; Qt's reader asked to guess
// would ask every image plugin first, loading them all.
QByteArray formatOf(QByteArrayView data)
{
    if (data.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (data.startsWith("BM"))
        return "bmp";
    if (data.startsWith("GIF87a") || data.startsWith("GIF89a"))
        return "gif";
    return {};
}

} // namespace

PictureReader::~PictureReader() = default;
PictureReader::PictureReader(PictureReader &&) noexcept = default;
PictureReader &PictureReader::operator=(PictureReader &&) noexcept = default;

PictureReader::PictureReader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        m_problem = QStringLiteral("cannot be read (%1)").arg(file.errorString());
        return;
    }
    // Until the end of the file, which may come sooner or later than its size said a moment ago.
    const bool regular = !file.isSequential();
    if (regular && file.size() > kMaxPictureFileBytes) {
        m_problem = QStringLiteral("too large to show (%1 bytes)").arg(file.size());
        return;
    }
    constexpr qint64 kChunk = 1024 * 1024;
    qint64 want = regular ? file.size() + 1 : kChunk;
    for (;;) {
        const qsizetype before = m_data.size();
        want = std::min(want, kMaxPictureFileBytes + 1 - before);
        m_data.resize(before + qsizetype(want));
        const qint64 got = file.read(m_data.data() + before, want);
        m_data.resize(before + qsizetype(std::max<qint64>(got, 0)));
        if (got < 0) {
            m_problem = QStringLiteral("cannot be read (%1)").arg(file.errorString());
            return;
        }
        if (m_data.size() > kMaxPictureFileBytes) {
            m_problem = QStringLiteral("too large to show (more than %1 bytes)").arg(kMaxPictureFileBytes);
            return;
        }
        // A file reads whole in one go; a pipe or a device in what it has each time.
        if (got == 0 || (regular && got < want))
            break;
        want = kChunk;
    }
    readHeader({});
}

PictureReader PictureReader::fromData(QByteArray data, QByteArray format)
{
    PictureReader reader;
    reader.m_data = std::move(data);
    reader.readHeader(format);
    return reader;
}

void PictureReader::readHeader(const QByteArray &formatHint)
{
    if (m_data.isEmpty()) {
        m_problem = QStringLiteral("cannot be decoded as a picture (no data)");
        return;
    }
    if (m_data.startsWith("\xFF\xD8\xFF")) {
        m_format = "jpeg";
        auto decompressor = std::make_unique<JpegDecompressor>();
        jpeg_decompress_struct &info = decompressor->info;
        if (!readJpegHeader(&info, &decompressor->errors, m_data)) {
            m_problem = QStringLiteral("cannot be decoded as a picture (%1)")
                            .arg(QString::fromLocal8Bit(decompressor->errors.message));
            return;
        }
        m_cost = {QSize(int(info.image_width), int(info.image_height)), coefficientBytes(info)};
        m_orientation = exifOrientation(info);
        // Qt's reader turns CMYK into RGB the way the files that hold it expect; the limit is checked
        // here first all the same.
        m_libjpeg = info.jpeg_color_space != JCS_CMYK && info.jpeg_color_space != JCS_YCCK;
        if (m_libjpeg)
            m_jpeg = std::move(decompressor);
        return;
    }
    m_format = formatHint.isEmpty() ? formatOf(m_data) : formatHint;
    QBuffer buffer(&m_data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, m_format);
    m_cost = {reader.size(), 0};
    if (!m_cost.size.isValid())
        m_problem = QStringLiteral("cannot be decoded as a picture (%1)").arg(reader.errorString());
    else
        m_format = reader.format();
}

int PictureReader::divisor() const
{
    if (!m_cover.isValid() || m_format != "jpeg")
        return 1;
    const QSize size = m_cost.size;
    for (int divisor : {8, 4, 2}) {
        // As libjpeg rounds a fraction's sides: up.
        if ((size.width() + divisor - 1) / divisor >= m_cover.width() &&
            (size.height() + divisor - 1) / divisor >= m_cover.height())
            return divisor;
    }
    return 1;
}

QImage PictureReader::read()
{
    if (!m_problem.isEmpty())
        return {};
    if (const QString why = pictureCostProblem(m_cost); !why.isEmpty())
        return fail(why);
    QImage image = m_libjpeg ? readJpeg() : readWithQt();
    if (image.isNull())
        return {};
    if (m_format == "jpeg" && !jpegIsComplete(m_data))
        return fail(QStringLiteral("cut off: the JPEG data ends early"));
    return image;
}

QImage PictureReader::readJpeg()
{
    // The header was read into this decompressor when the reader was made; a second read() reads it
    // again into a fresh one.
    std::unique_ptr<JpegDecompressor> decompressor = std::move(m_jpeg);
    const bool headerRead = decompressor != nullptr;
    if (!decompressor)
        decompressor = std::make_unique<JpegDecompressor>();
    jpeg_decompress_struct &info = decompressor->info;
    auto failed = [this, &decompressor] {
        return fail(QStringLiteral("cannot be decoded as a picture (%1)")
                        .arg(QString::fromLocal8Bit(decompressor->errors.message)));
    };
    if ((!headerRead && !readJpegHeader(&info, &decompressor->errors, m_data)) ||
        !prepareOutput(&info, &decompressor->errors, divisor(), m_quick))
        return failed();
    QImage image(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    if (image.isNull())
        return fail(QStringLiteral("cannot be decoded as a picture (out of memory)"));
    if (!readPixels(&info, &decompressor->errors, image.bits(), image.bytesPerLine()))
        return failed();
    // As Qt's reader does, so that printing sizes the photo alike.
    if (info.density_unit == 1) {
        image.setDotsPerMeterX(qRound(info.X_density / 0.0254));
        image.setDotsPerMeterY(qRound(info.Y_density / 0.0254));
    } else if (info.density_unit == 2) {
        image.setDotsPerMeterX(info.X_density * 100);
        image.setDotsPerMeterY(info.Y_density * 100);
    }
    return m_autoTransform ? oriented(image, m_orientation) : image;
}

QImage PictureReader::readWithQt()
{
    QBuffer buffer(&m_data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, m_format);
    reader.setAutoTransform(m_autoTransform);
    if (const int by = divisor(); by > 1) {
        // Exactly a fraction libjpeg makes, so that Qt's reader does not scale it again.
        const QSize size = m_cost.size;
        reader.setScaledSize(QSize((size.width() + by - 1) / by, (size.height() + by - 1) / by));
        // Qt's way of asking libjpeg for the quick transform and upsampling.
        if (m_quick)
            reader.setQuality(49);
    }
    QImage image = reader.read();
    if (image.isNull())
        return fail(QStringLiteral("cannot be decoded as a picture (%1)").arg(reader.errorString()));
    return image;
}

QImage PictureReader::fail(const QString &why)
{
    m_problem = why;
    return {};
}

} // namespace quelvarium
