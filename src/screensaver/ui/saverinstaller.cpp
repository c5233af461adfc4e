/*
 * Keeps at most one installation window. open makes the window only when none exists, centres it
 * over the main window and places it in the always-on-top layer; it then shows, prepares and
 * raises the window on every call. The QPointer is cleared on the window's closed signal, so the
 * next open makes a fresh window.
 */
#include "screensaver/ui/saverinstaller.h"

#include "platform/qt/placewindow.h"

namespace quelvarium {

SaverInstaller::SaverInstaller(SaverInstallerContext context, QWidget *mainWindow, QObject *parent)
    : QObject(parent), m_context(std::move(context)), m_mainWindow(mainWindow)
{
}

SaverInstaller::~SaverInstaller()
{
    // Does nothing once the window has already been deleted, because the QPointer is then null.
    delete m_window.data();
}

void SaverInstaller::open()
{
    if (!m_window) {
        m_window = new SaverInstallWindow(m_context);
        if (m_mainWindow) {
            const QRect main = m_mainWindow->frameGeometry();
            // Centred: a main window 600 pixels wide at left 100, with an installation window 400
            // wide, gives left 100 + (600 − 400) / 2 = 200.
            m_window->move(main.left() + (main.width() - m_window->width()) / 2,
                           main.top() + (main.height() - m_window->height()) / 2);
        }
        PlaceWindow(m_window, true);
        connect(m_window, &SaverInstallWindow::closed, this, [this, window = m_window.data()] {
            if (m_window == window)
                m_window.clear();
        });
        emit windowOpened(m_window);
    }
    m_window->show();
    // prepare runs after show on every opening, including for a window that was already open.
    m_window->prepare();
    m_window->raise();
    m_window->activateWindow();
}

void SaverInstaller::close()
{
    // Another window takes over: the focus is not handed back to the main window.
    if (m_window) {
        PlaceWindow(m_window, false);
        m_window->close();
    }
}

} // namespace quelvarium
