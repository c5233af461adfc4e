#include "views/ui/frmscrollowner.h"

#include "views/ui/frmscroll.h"

namespace quelvarium {

FrmScrollOwner::FrmScrollOwner(QWidget *mainWindow, std::function<void()> onUnload)
    : m_mainWindow(mainWindow), m_onUnload(std::move(onUnload))
{
}

FrmScrollOwner::~FrmScrollOwner()
{
    // The program is going: nothing is left to hand the focus to.
    if (m_window) {
        m_window->disconnect(this);
        delete m_window.data();
    }
}

FrmScroll *FrmScrollOwner::create()
{
    close();
    auto *window = new FrmScroll(m_mainWindow);
    m_window = window;
    connect(window, &FrmScroll::unloaded, this, [this, window] {
        // Deleted later: from its close on, the window no longer counts as open.
        if (m_window == window)
            m_window = nullptr;
        if (m_onUnload)
            m_onUnload();
    });
    return window;
}

FrmScroll *FrmScrollOwner::window() const
{
    return m_window;
}

void FrmScrollOwner::close()
{
    if (m_window)
        m_window->close();
}

} // namespace quelvarium
