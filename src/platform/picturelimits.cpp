#include "platform/picturelimits.h"

#include <QFile>

#include <algorithm>

namespace quelvarium {

bool jpegIsComplete(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kTail = 1024;
    file.seek(std::max<qint64>(0, file.size() - kTail));
    return file.read(kTail).contains("\xFF\xD9");
}

} // namespace quelvarium
