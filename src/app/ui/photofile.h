#pragma once

#include <QImage>
#include <QString>

namespace quelvarium {

// Reads a photo for the screen. A missing, unreadable or cut-off file gives a null image.
class PhotoFile
{
public:
    static QImage load(const QString &path);
};

} // namespace quelvarium
