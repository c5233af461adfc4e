#pragma once

#include <QString>
#include <QStringList>

namespace quelvarium {

// Every *.jpg of the clip-art folder, built together with the photo catalogue.
struct ClipArtList
{
    // Clip-art folder + file name as listed (case kept), sorted byte-wise by file name.
    QStringList Paths;

    int ClipArtCount() const { return int(Paths.size()); }
    // 1-based, like the photo indices.
    const QString &path(int index) const { return Paths.at(index - 1); }
};

} // namespace quelvarium
