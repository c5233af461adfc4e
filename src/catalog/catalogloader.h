#pragma once

#include "catalog/folderlisting.h"

#include <QString>
#include <functional>
#include <optional>

namespace quelvarium {

struct CatalogState;
class ContentFiles;
class ErrorReporter;

// Rebuilds the photo catalogue and the clip-art list from the photo and clip-art folders (LoadPhotoCatalog).
// The folders are found without regard to letter case. A missing folder gives an empty list; a folder that
// cannot be listed is reported as ER037, and Retry lists it again. Returns false when the person chose Cancel
// and the process was ended. Leaves CurrentPhotoIndex to the caller.
//
// listedAhead, when given, may hand over a listing of the photo folder made earlier (the start lists it on a
// second core); it is asked once, with the folder found, and a listing it does not have is made here.
using ListedAhead = std::function<std::optional<FolderListing>(const QString &folder)>;
bool LoadPhotoCatalog(CatalogState &state, const ContentFiles &files, ErrorReporter &reporter,
                      const ListedAhead &listedAhead = {});

} // namespace quelvarium
