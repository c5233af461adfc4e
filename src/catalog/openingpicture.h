#pragma once

#include "catalog/contentpaths.h"

#include <QString>

namespace quelvarium {

// The opening picture of the content, shown while no year is chosen: the photo tools, the screen saver
// and the photo print take it in place of a photo.
inline QString openingPicturePath(const ContentPaths &paths)
{
    return paths.ProgramFolder + QStringLiteral("/graphics/Opening.bmp");
}

} // namespace quelvarium
