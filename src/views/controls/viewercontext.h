#pragma once

#include "views/richtextarea.h"

#include <functional>

namespace quelvarium {

struct CatalogState;
struct Manifest;
class ContentFiles;
class ErrorReporter;
class MessageBoxes;
class Printers;
class ReadingComfort;

// What the viewer windows use: the message boxes and the printer, the content (start folder, disc root,
// the pending error code), the boxes they show documents in and the way back to the main window.
struct ViewerContext
{
    MessageBoxes &messages;
    Printers &printers;
    ContentFiles &files;
    CatalogState &state;
    const Manifest &manifest;
    ErrorReporter &reporter;
    RichTextAreaFactory makeTextArea;
    // Enables the main window and gives the focus back to the current year button.
    std::function<void()> returnToMainWindow;
    // Reading aloud, the text size and the places left in documents; none: the windows offer neither.
    ReadingComfort *reading = nullptr;
};

} // namespace quelvarium
