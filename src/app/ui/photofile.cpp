#include "photofile.h"

#include "platform/contentfiles.h"

#include <QFile>
#include <QImageReader>

namespace quelvarium {

namespace {

// A JPEG cut off in the middle still decodes, as a picture greyed out from the cut on; only its
// missing end marker tells.
bool jpegIsComplete(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kTail = 1024;
    file.seek(std::max<qint64>(0, file.size() - kTail));
    return file.read(kTail).contains("\xFF\xD9");
}

} // namespace

QImage PhotoFile::load(const QString &path, const ContentFiles &files)
{
    if (path.isEmpty())
        return {};
    // The catalogue keeps names upper-cased; the file on disk may be written otherwise.
    const QString real = files.resolve(QStringLiteral("/"), path);
    if (real.isEmpty())
        return {};
    QImageReader reader(real);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (reader.format() == "jpeg" && !jpegIsComplete(real))
        return {};
    return image;
}

} // namespace quelvarium
