#include "overview/thumbnailnaming.h"

#include <QCryptographicHash>
#include <QFile>

namespace quelvarium {

int thumbnailEdge(ThumbnailFlavour flavour)
{
    return flavour == ThumbnailFlavour::Large ? 256 : 128;
}

QString thumbnailFolderName(ThumbnailFlavour flavour)
{
    return flavour == ThumbnailFlavour::Large ? QStringLiteral("large") : QStringLiteral("normal");
}

QByteArray thumbnailUri(const QString &absolutePath)
{
    // The file system's own bytes, so a name the cache shares with other programs hashes alike there.
    // toPercentEncoding keeps the unreserved "-._~" by itself; the rest of the path's marks are kept too,
    // and ';' is not, as GLib's file-name URIs do.
    return QByteArrayLiteral("file://") + QFile::encodeName(absolutePath).toPercentEncoding("/!$&'()*+,:=@");
}

QString thumbnailFileName(const QByteArray &uri)
{
    return QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex()) +
           QStringLiteral(".png");
}

} // namespace quelvarium
