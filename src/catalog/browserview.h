#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

namespace quelvarium {

// The eleven view buttons of the main window, in their row order.
enum class ViewButton
{
    Desc,      // cmdDesc
    Options,   // cmdOptions
    Stats,     // cmdStats
    Colors,    // cmdColors
    Script,    // cmdScript
    EmbRear,   // cmdEmbRear
    EmbSide,   // cmdEmbSide
    Emblem,    // cmdEmblem (nose)
    ClipArt,   // cmdClipArt
    Brochure,  // cmdBrochure
    Nostalgia, // cmdNostalgia
};
inline constexpr int ViewButtonCount = 11;

// The picture panels of the per-year picture views.
enum class PicturePanel
{
    ClipArt,
    Script,
    Nose,
    Rear,
    Side
};
inline constexpr int PicturePanelCount = 5;

// What the browser rules ask of the main window. MainWindow implements it; tests record the calls. The rules
// keep the state (BrowserState); the view only shows it.
class BrowserView
{
public:
    virtual ~BrowserView() = default;

    // --- photo view Image4 and the panels beside it
    // Loads the picture file into Image4 at its own size and centres it (CentrePhoto; in the reduced
    // layout it keeps its fixed place). False when the file cannot be loaded: the previous photo stays.
    virtual bool showPhoto(const QString &path) = 0;
    virtual void setPhotoVisible(bool visible) = 0;
    // The photos the person is likely to step to next, nearest first, that the view may read ahead.
    // Reading ahead must not change what a later showPhoto shows or how it fails.
    virtual void decodeAhead(const QStringList &photoPaths) {}
    // panPhoto, e.g. "3 of 05".
    virtual void setCounterText(const QString &text) = 0;
    // panYear.
    virtual void setTitle(const QString &title) = 0;
    // txtFile and its tool tip (shown only while BrowserState::ShowFileNames).
    virtual void setFileName(const QString &text, const QString &toolTip) = 0;

    // --- year buttons cmdYR(1..61)
    virtual void setYearButtonColour(int index, const QColor &colour) = 0;
    // Marked: 4 px larger on every side, red, font size 10, style value 2, in front of its neighbours.
    // Unmarked: back in its place, font size 8, style value 4, colour unchanged.
    virtual void setYearButtonMarked(int index, bool marked) = 0;
    virtual void setYearButtonToolTip(int index, const QString &toolTip) = 0;
    virtual void setYearButtonEnabled(int index, bool enabled) = 0;
    virtual void focusYearButton(int index) = 0;

    // --- other controls
    // Button22 "Advance Year".
    virtual void setAdvanceButtonVisible(bool visible) = 0;
    // Button22, ButtonSpin(0), ButtonSpin(1), panPhoto and panYear together.
    virtual void setStepControlsVisible(bool visible) = 0;
    // KillPhoto(0) and KillPhoto(1): shown and enabled, or hidden.
    virtual void setKillPhotoButtonsVisible(bool visible) = 0;
    virtual void setViewButtonEnabled(ViewButton button, bool enabled) = 0;
    virtual void setViewButtonCaption(ViewButton button, const QString &caption) = 0;
    // Caption of the web-link menu command and of button-bar button 5.
    virtual void setWebCaption(const QString &caption) = 0;
    // File menu "Show File &Names".
    virtual void setShowFileNamesEnabled(bool enabled) = 0;
    virtual void setMainWindowEnabled(bool enabled) = 0;
    // Hourglass pointer on, or the default pointer back.
    virtual void setBusy(bool busy) = 0;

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
