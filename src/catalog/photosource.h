#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace quelvarium {

// Where the browser's photos come from: it finds the file of a catalogue path, reads and decodes it. No
// window takes part; the rules hand the picture to the view to draw.
class PhotoSource
{
public:
    virtual ~PhotoSource() = default;

    // The picture of the catalogue path; null when it cannot be found or read.
    virtual QImage read(const QString &path) = 0;
    // The photos the person is likely to step to next, nearest first, that may be read ahead. Reading
    // ahead must not change what a later read gives or how it fails.
    virtual void readAhead(const QStringList &photoPaths) {}
};

} // namespace quelvarium
