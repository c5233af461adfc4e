#include "overview/thumbnailmaker.h"

#include "platform/picturereader.h"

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
    PictureReader reader(path);
    const QSize size = reader.size();
    if (const QSize decodeSize = thumbnailDecodeSize(size, edge); decodeSize != size) {
        reader.setCoverSize(decodeSize);
        // The quick inverse transform and chroma: the smooth scale below to the thumbnail's size hides
        // the difference, and it saves a good part of the decode.
        reader.setQuick(true);
    }
    QImage image = reader.read();
    if (image.isNull()) {
        if (problem)
            *problem = reader.problem();
        return {};
    }
    // The original's size as shown, turned by its orientation like the thumbnail. The thumbnail's shape
    // comes from it, not from the decoded fraction, whose sides are rounded each on its own.
    const bool turned = reader.turned();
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
