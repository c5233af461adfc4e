#pragma once

#include <QColor>
#include <QImage>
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

// The controls of the main window that the rules show or hide as a whole.
enum class MainControl
{
    Photo,            // Image4
    AdvanceButton,    // Button22 "Advance Year"
    StepControls,     // Button22, ButtonSpin(0), ButtonSpin(1), panPhoto and panYear together
    KillPhotoButtons, // KillPhoto(0) and KillPhoto(1): shown and enabled, or hidden
};

// The captions of the main window that the rules write.
enum class MainCaption
{
    Title,   // panYear
    Counter, // panPhoto, e.g. "3 of 05"
    WebLink, // the web-link menu command and button-bar button 5
};

// What the browser rules ask of the main window's own controls. MainWindow implements it; tests record
// the calls. The rules keep the state (BrowserState); the view only shows it. What concerns the windows
// beside it is asked of BrowserWindows, and the photos come from a PhotoSource.
class BrowserView
{
public:
    virtual ~BrowserView() = default;

    // Puts the picture into Image4 at its own size and centres it (CentrePhoto; in the reduced layout
    // it keeps its fixed place).
    virtual void drawPhoto(QImage photo) = 0;
    virtual void setShown(MainControl control, bool shown) = 0;
    virtual void setCaption(MainCaption caption, const QString &text) = 0;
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
    virtual void setViewButtonEnabled(ViewButton button, bool enabled) = 0;
    virtual void setViewButtonCaption(ViewButton button, const QString &caption) = 0;
    // File menu "Show File &Names".
    virtual void setShowFileNamesEnabled(bool enabled) = 0;
    virtual void setMainWindowEnabled(bool enabled) = 0;
    // Hourglass pointer on, or the default pointer back.
    virtual void setBusy(bool busy) = 0;
};

} // namespace quelvarium
