#pragma once

#include <QString>

namespace quelvarium {

struct PhotoCatalog;

// Index of the photo with the file name of photo (a file name, or a path in any photo folder), in any
// letter case; 0 when the catalogue has none. A photo remembered by name is found whichever root the
// catalogue was built on.
int photoIndexByName(const PhotoCatalog &catalog, const QString &photo);

} // namespace quelvarium
