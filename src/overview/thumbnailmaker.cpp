#include "overview/thumbnailmaker.h"

#include "platform/picturelimits.h"

#include <QImageReader>

#include <algorithm>

namespace quelvarium {

QSize thumbnailDecodeSize(QSize original, int edge)
{
    if (!original.isValid())
        return original;
    for (int divisor : {8, 4, 2}) {
        // Rounded down: the decoder then picks exactly this fraction (rounded up it would pick the next
        // larger one).
        const QSize scaled(std::max(1, original.width() / divisor), std::max(1, original.height() / divisor));
        if (std::max(scaled.width(), scaled.height()) >= edge)
            return scaled;
    }
    return original;
}

QImage makeThumbnail(const QString &path, int edge, QString *problem)
{
    auto fail = [problem](const QString &why) {
        if (problem)
            *problem = why;
        return QImage();
    };
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    const QSize size = reader.size();
    if (!size.isValid())
        return fail(QStringLiteral("cannot be read as a picture (%1)").arg(reader.errorString()));
    // Only a format that cannot decode scaled down (JPEG allocates just the scaled size) meets the limit.
    const bool scaledDecode = reader.supportsOption(QImageIOHandler::ScaledSize);
    if (!scaledDecode && qint64(size.width()) * size.height() * 4 > kMaxDecodedPictureBytes)
        return fail(QStringLiteral("too large (%1 x %2 pixels)").arg(size.width()).arg(size.height()));
    if (scaledDecode) {
        const QSize decodeSize = thumbnailDecodeSize(size, edge);
        if (decodeSize != size) {
            reader.setScaledSize(decodeSize);
            // The decoder's quick inverse transform and chroma: the smooth scale below to the
            // thumbnail's size hides the difference, and it saves a good part of the decode.
            reader.setQuality(49);
        }
    }
    QImage image = reader.read();
    if (image.isNull())
        return fail(QStringLiteral("cannot be decoded (%1)").arg(reader.errorString()));
    if (format == "jpeg" && !jpegIsComplete(path))
        return fail(QStringLiteral("cut off: the JPEG data ends early"));
    // The original's size as shown, turned by its orientation like the thumbnail. The thumbnail's shape
    // comes from it, not from the decoded fraction, whose sides are rounded each on its own.
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize target = (turned ? size.transposed() : size).scaled(edge, edge, Qt::KeepAspectRatio);
    if (image.width() > target.width() || image.height() > target.height())
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setText(QStringLiteral("Thumb::Image::Width"),
                  QString::number(turned ? size.height() : size.width()));
    image.setText(QStringLiteral("Thumb::Image::Height"),
                  QString::number(turned ? size.width() : size.height()));
    return image;
}

} // namespace quelvarium
