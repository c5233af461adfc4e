#pragma once

namespace quelvarium {

struct CatalogState;
class ContentFiles;
class ErrorReporter;
class SystemInfo;

// Finds the folder of the videos (LocateVideoFolder). In maintenance mode it is the start folder's
// "Videos" folder, with no search. Otherwise the drives of SystemInfo::discDrives() are tried in order;
// the first whose "Videos" folder holds a *.wmv becomes DiscRoot. When none does, ER555 is reported
// and PendingErrorCode stays "ER555"; on success it is emptied. Returns whether a video folder was set.
bool LocateVideoFolder(CatalogState &state, const ContentFiles &files, const SystemInfo &system,
                       ErrorReporter &reporter);

} // namespace quelvarium
