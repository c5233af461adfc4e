#pragma once

#include "slideshow/slidescreen.h"

#include <QDateTime>
#include <QRect>
#include <QSize>
#include <functional>

namespace quelvarium {

struct CatalogState;
struct Manifest;
class ContentFiles;
class Desktop;
class ErrorReporter;
class MessageBoxes;

// What the slide show reads and reports through.
struct SlideShowContext
{
    CatalogState &state; // catalogue, clip art, folders, PendingErrorCode, the main window's photo
    const Manifest &manifest;
    const ContentFiles &files;
    ErrorReporter &reporter;
    MessageBoxes &messages;
    Desktop &desktop; // the clipboard
};

// What the rest of the program lends one opening of the slide show.
struct SlideShowHooks
{
    bool lowResMode = false;
    QRect mainWindow; // the main window's outer bounds, 1/1440 inch
    QSize screen;     // the screen, 1/1440 inch
    // Hands photo position p back to the main window (ExitSlideShow steps 4 to 7); false when it failed.
    std::function<bool(int position)> handBack;
    // Gives the main window's title a text; a generation jump shows its photo's title there too.
    std::function<void(const QString &title)> setMainTitle;
    // Refreshes the main window's view buttons without a photo (the main window has shown nothing yet).
    std::function<void()> refreshMainWindow;
    // Back to "Show File &Names" with the main window's file-name box hidden.
    std::function<void()> resetMainFileNames;
    // Uniform in [0, 1); drawn afresh for each random step.
    std::function<float()> random;
    std::function<QDateTime()> now;
};

// What the rules ask of the window beyond the screen contents.
class SlideView
{
public:
    virtual ~SlideView() = default;
    // Draws SlideScreen as it stands; called before any message box and after every operation.
    virtual void refresh() = 0;
    // Closes the window; the close arrives as a request that closeRequested() answers.
    virtual void closeWindow() = 0;
};

// The slide show of one opening: its state machine (stopped or playing, three modes, windowed or full
// screen), every button, key and timer tick, and what they show. Geometry in 1/1440 inch.
class SlideShow
{
public:
    SlideShow(const SlideShowContext &context, SlideShowHooks hooks, SlideView &view);

    // The opening steps: delay, mode, the main window's photo on show (or the built-in picture).
    void open();
    const SlideScreen &screen() const { return m_screen; }

    // --- buttons
    void StepForwardOne();
    void StepBackOne();
    void StepForwardTwenty();
    void StepBackTwenty();
    void PlaySlideShow();
    void PauseSlideShow();
    void JumpToBeginning();
    // quarters: 1 "1/4", 2 "Middle", 3 "3/4".
    void JumpToFraction(int quarters);
    void JumpToGeneration(int g);
    void SetPlayOrder(PlayOrder order);
    void SetSlideMode(SlideMode mode);
    void shortenDelay();  // SpinInterval down arrow
    void lengthenDelay(); // SpinInterval up arrow
    void ToggleFullScreen();
    void ExitSlideShow();

    // --- mouse, keys, timers
    // Left press on Image1 shows the photo's file name; any release hides it.
    void pictureLeftPressed();
    void pictureReleased();
    // Right press on a picture: offers its picture to the clipboard. 1 = Image1, 2..4 = Picture2..4.
    void pictureRightPressed(int picture);
    void pictureClicked();
    // Click on one of the panels or small pictures.
    void panelClicked();
    // Comma and full stop (Qt::Key_Comma, Qt::Key_Period) step back and forward, also while playing.
    // True when the key was taken.
    bool keyPressed(int key);
    void tick(PlayTimer timer);
    void statusClockTick();
    // A close asked for by the system: true to let the window close. Before the hand-back it closes
    // without a question and takes back the title a generation jump gave the main window, which would
    // otherwise name a year whose photo it does not show.
    bool closeRequested();

    // State for the window's accessibility texts and for tests.
    int SlidePosition() const { return m_position; }
    int InsigniaYear() const { return m_insigniaYear; }
    int SlideDelay() const { return m_delay; }
    bool SlidePlaying() const { return m_playing; }
    bool SlideCloseSilently() const { return m_closeSilently; }

    void LayoutSlidePicture();

private:
    enum class Step
    {
        ForwardOne,
        BackOne,
        ForwardTwenty,
        BackTwenty
    };
    void step(Step step);
    int listCount() const;
    bool showPhoto(int position);
    bool showClipArt(int position);
    void ShowInsigniaSet(int year);
    void showInsignias(int year, bool fixedJump);
    void playTick(PlayTimer timer);
    void InsigniaTick();
    // Reports PendingErrorCode unless a report is already on screen, then focus to "Beginning".
    void report(const char *code);
    QImage loadContent(const QString &path) const;
    QImage loadPhoto(const QString &path) const;
    void loadFullPicture(const char *path);
    void setPlayControls(bool playing);
    void setTimer(PlayTimer timer, int interval) { m_screen.timerIntervals[size_t(timer)] = interval; }

    SlideShowContext m_context;
    SlideShowHooks m_hooks;
    SlideView &m_view;
    SlideScreen m_screen;

    int m_position = 0;
    int m_insigniaYear = 0;
    int m_delay = 0;
    bool m_playing = false;
    bool m_closeSilently = false;
    QString m_mainTitleAtOpening;
    // A report is on screen: ticks arriving meanwhile are dropped, so a failing picture does not pile up
    // one message box per delay.
    bool m_reporting = false;
};

} // namespace quelvarium
