#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>

namespace quelvarium {

// Plays a Windows metafile into a picture. WordPad and old Word put bitmaps into RTF wrapped in
// metafiles, so the bitmap records come first; lines, shapes and text cover simple drawings.
// Records it does not know are passed over.
class WmfRenderer
{
public:
    // A null image when the data is not a metafile or draws nothing.
    static QImage render(QByteArrayView data, QSize size);
};

} // namespace quelvarium
