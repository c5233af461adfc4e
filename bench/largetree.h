#pragma once

#include <QString>

namespace quelvarium {

// The small sample tree, with hard links to one of its photos added under every code the catalogue knows
// (and one it does not) until the photo folder holds photoCount names. Made once per count and process,
// in a temporary folder. Empty, with the reason on standard error, when it could not be made: it never
// waits on a file system that refuses links.
QString largePhotoTree(int photoCount);

} // namespace quelvarium
