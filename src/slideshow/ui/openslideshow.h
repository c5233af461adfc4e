#pragma once

#include <functional>

class QWidget;

namespace quelvarium {

struct SlideShowContext;
class SlideHandBack;
class SystemInfo;

// What the main window lends one opening of the slide show.
struct SlideShowMainWindow
{
    QWidget *window = nullptr; // the show lies over it, on its screen
    bool lowResMode = false;
    // Refreshes the main window's view buttons; the show calls it before it hands a photo back.
    std::function<void()> refresh;
    // Back to "Show File &Names" with the main window's file-name box hidden.
    std::function<void()> resetFileNames;
};

// Bar button "Slide Show": the slide show over the main window, modal, stepping at random from the real
// random source and showing the real clock. Returns once it has closed, with the photo it stopped on handed
// back through handBack and SlideShowOpen set, so that the main window re-evaluates its views when it next
// loses the focus. A generation jump titles the main window through handBack while the show is still open.
// The screen is the main window's, or the platform's when the window has none yet.
void OpenSlideShow(const SlideShowContext &context, SlideHandBack &handBack,
                   const SlideShowMainWindow &mainWindow, const SystemInfo &system);

} // namespace quelvarium
