#include "platform/picturelimits.h"

#include <QFile>

#include <algorithm>

namespace quelvarium {

namespace {

// Where the end marker is looked for: trailing bytes after it (padding, a camera's extra data) are common.
constexpr qint64 kJpegTail = 1024;

} // namespace

bool jpegIsComplete(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    file.seek(std::max<qint64>(0, file.size() - kJpegTail));
    const QByteArray tail = file.read(kJpegTail);
    return jpegIsComplete(QByteArrayView(tail));
}

bool jpegIsComplete(QByteArrayView data)
{
    return data.last(std::min<qsizetype>(data.size(), kJpegTail)).contains("\xFF\xD9");
}

} // namespace quelvarium
