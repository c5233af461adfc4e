#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

namespace quelvarium {

enum class SlideMode
{
    Photos,
    ClipArt,
    Insignias
};

enum class PlayOrder
{
    Sequential,
    Random
};

// The three play timers; the status clock runs on its own.
enum class PlayTimer
{
    Photos,   // Timer1
    ClipArt,  // Timer2
    Insignias // Timer4
};
inline constexpr int PlayTimerCount = 3;

// The buttons of the control panel that can be enabled, disabled or focused.
enum class SlideControl
{
    StepBackOne,       // cmdSlide(0) "-1"
    StepForwardOne,    // cmdSlide(1) "+1"
    Play,              // cmdSlide(2)
    Pause,             // cmdSlide(3)
    StepBackTwenty,    // cmdSlide(4) "-20"
    StepForwardTwenty, // cmdSlide(5) "+20"
    Exit,              // cmdSlide(6)
    Beginning,         // Command1
    Quarter,           // Command2 "1/4"
    Middle,            // Command3
    ThreeQuarters,     // Command4 "3/4"
    Sequential,        // optSeq(0)
    Random,            // optSeq(1)
    Photos,            // Option1(0)
    ClipArt,           // Option1(1)
    Insignias,         // Option1(2)
    Spin,              // SpinInterval
    FullScreen,
    ExitSlideShow, // cmdExit
    Generation0,   // cmdGeneration(0) .. (7) follow
};
inline constexpr int SlideControlCount = int(SlideControl::Generation0) + 8;
inline SlideControl generationControl(int g)
{
    return SlideControl(int(SlideControl::Generation0) + g);
}

// One picture control. Geometry in 1/1440 inch, relative to the window.
struct SlidePicture
{
    QString path; // the file shown; empty for the built-in picture or none
    QImage image; // null: empty
    bool visible = true;
    // Stretching: the picture fills the control's own size; otherwise the control takes the picture's size.
    bool stretch = false;
    QPoint pos;
    QSize controlSize;

    QSize size() const;
    void clear()
    {
        path.clear();
        image = QImage();
    }
};

// Everything the slide-show window shows, kept by the rules and drawn by the window.
struct SlideScreen
{
    SlidePicture image1;   // the large picture
    SlidePicture picture2; // side emblem
    SlidePicture picture3; // front emblem
    SlidePicture picture4; // script
    bool image1InFront = false;

    QString title; // panYear
    bool titleVisible = true;
    QPoint titlePos;     // panYear in SSPanel1
    QString photoNumber; // pnlPhotoNumber
    bool photoNumberVisible = true;
    QString interval; // panInterval
    QString statusDay;
    QString statusDate;
    QString statusTime;
    QString fileName; // txtFileName
    bool fileNameVisible = false;

    SlideMode mode = SlideMode::Photos;
    PlayOrder order = PlayOrder::Sequential;
    std::array<bool, SlideControlCount> enabled{};
    SlideControl focus = SlideControl::Beginning;
    QString fullScreenCaption;

    QRect window;    // the window on the screen
    QPoint panelPos; // SSPanel1 in the window
    std::array<int, PlayTimerCount> timerIntervals{};

    bool isEnabled(SlideControl control) const { return enabled[size_t(control)]; }
    void setEnabled(SlideControl control, bool on) { enabled[size_t(control)] = on; }
    // A disabled button cannot take the focus; the request is ignored, as the original ignored that error.
    void setFocus(SlideControl control)
    {
        if (isEnabled(control))
            focus = control;
    }
    bool isFullScreen() const;
    int timerInterval(PlayTimer timer) const { return timerIntervals[size_t(timer)]; }
};

// Fixed geometry of the design, in 1/1440 inch.
namespace slidelayout {
inline constexpr QSize kDesignSize{18420, 13110};
inline constexpr QRect kImage1{240, 315, 18000, 10950};
inline constexpr QRect kPanel{240, 11460, 18015, 1395};
inline constexpr QPoint kPanelBack{220, 11460};
inline constexpr QRect kFileName{255, 10920, 1335, 285};
inline constexpr QRect kFullPicture{140, 40, 11640, 7050};
inline constexpr int kClipArtTop = 1000;
// The title panel panYear in SSPanel1 as the window is made, and the two lines it moves to: level with the
// first generation button, aligned with the panel " The  Quelvane " (PnlCoStar) beneath it. The buttons
// begin at kButtonsLeft; a title further right would lie under them.
inline constexpr QRect kTitle{0, 15, 4380, 405};
inline constexpr int kGenerationTop = 0;
inline constexpr int kCoStarLeft = 0;
inline constexpr int kButtonsLeft = 4440;
} // namespace slidelayout

inline const QString kEnterFullScreen = QStringLiteral("Enter Full Screen Mode");
inline const QString kExitFullScreen = QStringLiteral("Exit Full Screen Mode");

} // namespace quelvarium
