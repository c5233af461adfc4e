#pragma once

#include <QByteArray>
#include <QString>

namespace quelvarium {

// The sizes of the shared thumbnail cache the overview uses: 128 pixels, or 256 on a high-density
// screen. Each has its own folder under the cache's base folder.
enum class ThumbnailFlavour
{
    Normal,
    Large,
};

// Longest side of a thumbnail of the flavour, in pixels.
int thumbnailEdge(ThumbnailFlavour flavour);
// The folder of the flavour below the cache's base folder: "normal" or "large".
QString thumbnailFolderName(ThumbnailFlavour flavour);

// The canonical "file://" URI of a local file as the desktop's file managers write it, which is what the
// cache's names and the Thumb::URI chunk are made from: the absolute path's bytes percent-encoded but for
// letters, digits and the marks a path may keep ("-_.!~*'()/&=:@+$,").
QByteArray thumbnailUri(const QString &absolutePath);
// Name of the thumbnail of a URI in every folder of the cache: the hex MD5 of the URI and ".png".
QString thumbnailFileName(const QByteArray &uri);

} // namespace quelvarium
