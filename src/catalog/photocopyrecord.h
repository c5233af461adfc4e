#pragma once

#include <QString>

namespace quelvarium {

struct ContentPaths;
class ContentFiles;

// The photos copied into the per-user hard-drive folder take the content's place only after a copy that
// ended with every file copied. Such a copy writes a marker last, beside the copied folder (not in it:
// every file there counts as a photo). A copy that failed on a file, was cut short or was killed leaves
// no marker, so it never hides photos of the content, and the copy is offered again.

// Where the marker lies.
QString photoCopyMarkerPath(const ContentPaths &paths);
// The per-user folder holds a completed photo copy: the marker, and photos beside it.
bool holdsCompletePhotoCopy(const ContentPaths &paths, const ContentFiles &files);
// The folder the photos are read from (ContentRoot): the per-user folder when it holds a completed copy,
// else the program folder. Start-up, the video search, the copy and its removal all decide it here.
QString photoContentRoot(const ContentPaths &paths, const ContentFiles &files);
// Written once the last file of a copy is in place; false when it cannot be written.
bool markPhotoCopyComplete(const ContentPaths &paths);
// Before a copy writes its first file, and when the copy is removed.
void forgetPhotoCopy(const ContentPaths &paths);

} // namespace quelvarium
