#pragma once

namespace quelvarium {

struct CatalogState;
class ContentFiles;
class ErrorReporter;

// What the video window and the sound-effects panel use of the program: its state (folders and the
// pending error code), the content files and the error routine.
struct MediaContext
{
    CatalogState &state;
    const ContentFiles &files;
    ErrorReporter &reporter;
};

} // namespace quelvarium
