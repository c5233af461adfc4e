#pragma once

#include <QImage>
#include <QString>

class QImage;

namespace quelvarium {

class ContentFiles;

// Reads a photo for the screen. A missing, unreadable or cut-off file gives a null image.
class PhotoFile
{
public:
    static QImage load(const QString &path, const ContentFiles &files);
};

} // namespace quelvarium
