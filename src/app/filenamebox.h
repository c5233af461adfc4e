#pragma once

#include <QString>

namespace quelvarium {

struct BrowserState;

// What the file-name box txtFile and its menu command show after a change.
struct FileNameBoxChange
{
    bool changed = false; // false: nothing selected yet, nothing to do
    bool visible = false;
    QString commandCaption;
    QString text;
    QString toolTip;
};

// The File menu's "Show File &Names" / "Hide File &Names": toggles BrowserState::ShowFileNames. Shown, the
// box holds the photo's file name and, as tool tip, its full path.
FileNameBoxChange toggleShowFileNames(BrowserState &state);
// A click on the box hides it again.
FileNameBoxChange hideFileNames(BrowserState &state);

} // namespace quelvarium
