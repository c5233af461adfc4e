#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace quelvarium {

// A folder's file names, as raw bytes so that names in any encoding survive.
struct FolderListing
{
    // False when the folder exists but cannot be listed (no permission, not a folder).
    bool ok = true;
    std::vector<std::string> names;
};

// Regular files of a folder (found already, e.g. through ContentFiles), dot files left out, in the
// order the file system gives them. A missing folder, or an empty path, lists nothing and is no failure.
// Unlike ContentFiles::list this tells a folder that cannot be read from an empty one, and keeps names
// that are not UTF-8.
FolderListing listFiles(const QString &folder);
// Whether a listed name ends with the extension (given in lower case, with its dot), in any letter case.
bool hasExtension(const std::string &name, std::string_view extension);

} // namespace quelvarium
