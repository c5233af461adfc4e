#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace quelvarium {

// The first caption the program measures makes fontconfig read its whole configuration (some forty XML
// files and the font caches) and Qt list every installed font: about a third of the work before the first
// screen, and none of it needs the window. This does it on the second core while the main thread builds
// the application and the main window, so that the fonts are ready when the bar's captions are first
// measured, as the window is first exposed.
//
// Made before the QApplication: fontconfig needs nothing of Qt. Qt's own font list follows once
// applicationCreated() says the application exists, and finish() must be called before it is destroyed.
// Both steps are what the first caption would have done anyway, only earlier; Qt's font database and
// fontconfig both allow it from any thread, and whichever comes second finds the work done.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    // The QApplication exists: Qt's font list may now be made.
    void applicationCreated();
    // Waits for the work in hand and skips what has not begun. Call it while the QApplication still exists.
    void finish();

private:
    enum class Next
    {
        Wait,
        ListFonts,
        Stop
    };
    void run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    Next m_next = Next::Wait;
    std::thread m_thread;
};

} // namespace quelvarium
