#pragma once

namespace quelvarium {

struct CatalogState;
class ContentFiles;
class ErrorReporter;

// Rebuilds the photo catalogue and the clip-art list from the photo and clip-art folders (LoadPhotoCatalog).
// The folders are found without regard to letter case. A missing folder gives an empty list; a folder that
// cannot be listed is reported as ER037, and Retry lists it again. Returns false when the person chose Cancel
// and the process was ended. Leaves CurrentPhotoIndex to the caller.
bool LoadPhotoCatalog(CatalogState &state, const ContentFiles &files, ErrorReporter &reporter);

} // namespace quelvarium
