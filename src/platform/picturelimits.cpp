#include "platform/picturelimits.h"

#include <algorithm>

namespace quelvarium {

namespace {

// Where the end marker is looked for: trailing bytes after it (padding, a camera's extra data) are common.
constexpr qsizetype kJpegTail = 1024;

} // namespace

QString pictureCostProblem(const PictureCost &cost)
{
    const qint64 pixels = qint64(std::max(cost.size.width(), 0)) * std::max(cost.size.height(), 0);
    if (pixels * 4 <= kMaxDecodedPictureBytes && cost.coefficientBytes <= kMaxDecodedPictureBytes)
        return {};
    return QStringLiteral("too large to show (%1 x %2 pixels)")
        .arg(cost.size.width())
        .arg(cost.size.height());
}

bool jpegIsComplete(QByteArrayView data)
{
    return data.last(std::min<qsizetype>(data.size(), kJpegTail)).contains("\xFF\xD9");
}

} // namespace quelvarium
