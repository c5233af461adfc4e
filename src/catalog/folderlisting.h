#pragma once

#include <QString>
#include <string>
#include <vector>

namespace quelvarium {

// A folder's file names, as raw bytes so that names in any encoding survive.
struct FolderListing
{
    // False when the folder exists but cannot be listed (no permission, not a folder).
    bool ok = true;
    std::vector<std::string> names;
};

// Finds a path whose components match without regard to letter case (an exact match first); the path
// itself when nothing matches.
QString ResolveCaseInsensitive(const QString &path);
// Regular files of a folder, dot files left out, in the order the file system gives them. A missing
// folder lists nothing and is no failure.
FolderListing ListFiles(const QString &folder);

} // namespace quelvarium
