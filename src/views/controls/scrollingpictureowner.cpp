#include "views/controls/scrollingpictureowner.h"

#include "views/controls/scrollingpicturewindow.h"

namespace quelvarium {

ScrollingPictureOwner::ScrollingPictureOwner(QWidget *mainWindow, std::function<void()> onUnload)
    : m_mainWindow(mainWindow), m_onUnload(std::move(onUnload))
{
}

ScrollingPictureOwner::~ScrollingPictureOwner()
{
    // The program is going: nothing is left to hand the focus to.
    if (m_window) {
        m_window->disconnect(this);
        delete m_window.data();
    }
}

ScrollingPictureWindow *ScrollingPictureOwner::create()
{
    close();
    auto *window = new ScrollingPictureWindow(m_mainWindow);
    m_window = window;
    connect(window, &ScrollingPictureWindow::unloaded, this, [this, window] {
        // Deleted later: from its close on, the window no longer counts as open.
        if (m_window == window)
            m_window = nullptr;
        if (m_onUnload)
            m_onUnload();
    });
    return window;
}

ScrollingPictureWindow *ScrollingPictureOwner::window() const
{
    return m_window;
}

void ScrollingPictureOwner::close()
{
    if (m_window)
        m_window->close();
}

} // namespace quelvarium
