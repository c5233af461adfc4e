#pragma once

#include "catalog/browserview.h"

#include <QString>

namespace quelvarium {

// What the browser rules ask of the windows beside the main window and of the views laid over it: the
// details box, the picture panels, the slide show, the document viewer, the photo tools and the copy
// panel. The shell, which owns them, implements it; tests record the calls.
class BrowserWindows
{
public:
    virtual ~BrowserWindows() = default;

    // --- details box rtbDetails
    virtual bool isDetailsBoxVisible() const = 0;
    virtual void hideDetailsBox() = 0;
    // Loads the document into the visible details box and places it below the button bar at the left
    // of cmdDesc; false when it cannot be loaded.
    virtual bool reloadDetailsBox(const QString &documentPath) = 0;

    // --- picture panels
    virtual void hidePicturePanel(PicturePanel panel) = 0;
    // Reloads each visible picture panel for the new selection.
    virtual void reloadVisiblePicturePanels() {}

    // --- other windows
    virtual void closeSlideShow() {}
    virtual void closeDocumentViewer() {}
    // The photo tools window's preview, its gauge and its screen-saver buttons, kept current whether
    // or not the window is on screen.
    virtual void loadPhotoToolsPreview(const QString &path) {}
    virtual void resetPhotoToolsGauge() {}
    virtual void updateSaverButtons() {}
    // Right click on the photo: creates the selected-photos folder, shows the photo tools window and
    // loads currentPhotoPath into its preview when it is not empty; failures are ignored.
    virtual void openPhotoTools(const QString &currentPhotoPath) {}
    // Per-file gauge ProgressGuage of the copy panel back to 0.
    virtual void resetCopyGauge() {}
};

} // namespace quelvarium
