#pragma once

#include <QString>

namespace quelvarium {

// The year browser's share of the process-wide state. The main window owns one (through the
// application context); the rules of the catalogue and the browser read and change it.
struct BrowserState
{
    // Caption of panYear: "panYear" until the first selection, then a four-digit year or a collection title.
    QString Title = QStringLiteral("panYear");
    // Two characters naming the year or collection of Title.
    QString CollectionCode;

    // Year button of the current selection, 0..61; 0 after a collection chosen from a menu or handed
    // back by the slide show.
    int CurrentYearButton = 0;
    // 1-based position in Photos from which the next step searches: 0 right after a selection, the photo on
    // show after a forward step, one less than it after a backward step.
    int CurrentPhotoIndex = 0;
    // 1-based index of the photo on show; 0 before the first.
    int ShownPhotoIndex = 0;
    // Full path of the photo on show; empty before the first.
    QString CurrentPhotoPath;

    // The first photo of the selection is on show, so the next forward step passes over it.
    bool AtFirstPhoto = false;
    bool LastStepForward = false;
    bool LastStepBack = false;

    // Position (0-based, as QString::indexOf) of "/quelvanes/" in the catalogue's paths; -1 when unknown.
    int PhotoFolderPos = -1;

    // Set at start-up: the first marking of the run ignores the usual conditions.
    bool FirstMark = true;
    // Year button marked (drawn larger and red), 0 when none.
    int MarkedYearButton = 0;
    // Tool tip of year button 1: "First Time" until the first Space or advance (then " ") or the first
    // comma or full-stop key (then "").
    QString FirstTimeMarker = QStringLiteral("First Time");

    // Photo count of the code last looked up, at least two digits; kept when a lookup misses.
    QString CodeCountText;

    // Code of the operation in progress, reported by ErrorReporter when it fails.
    QString PendingErrorCode;

    // Command line "HWI": photo-deletion buttons and videos from the start folder.
    bool MaintenanceMode = false;
    // The file-name box txtFile is shown.
    bool ShowFileNames = false;
    // The slide show is open; cleared when the view buttons are refreshed.
    bool SlideShowOpen = false;
};

} // namespace quelvarium
