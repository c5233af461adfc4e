#pragma once

#include <QString>

namespace quelvarium {

struct ContentPaths;
class ContentFiles;

// "To improve performance, the Quelvane photos may be copied from ..." (Yes / No).
QString copyBeforeInstallQuestion();
// "The Quelvarium Screen Saver has been installed!" with the steps that make this desktop's screen saver
// (xscreensaver) run the saver program.
QString saverInstalledMessage();
// The photos of the content, as the saver program has to open them: the folder's real spelling when it
// exists (the saver reads it without our case-blind lookup), with a trailing separator.
QString discPhotoFolderFound(const ContentFiles &files, const ContentPaths &paths);

} // namespace quelvarium
