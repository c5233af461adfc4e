#pragma once

#include <QString>

namespace quelvarium {

// The small sample tree, with hard links to one of its photos added under every code the catalogue knows
// (and one it does not) until the photo folder holds photoCount names. Made once per process, in a
// temporary folder; empty when it could not be made.
QString largePhotoTree(int photoCount);

} // namespace quelvarium
