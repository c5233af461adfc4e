#include "platform/qt/placewindow.h"

#include <QWidget>
#include <QWindow>

namespace quelvarium {

void PlaceWindow(QWidget *window, bool onTop)
{
    if (!window)
        return;
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop) {
        Qt::WindowFlags flags = window->windowFlags();
        flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
        if (window->isVisible() && window->windowHandle()) {
            // setWindowFlags would hide the window (ending a running exec() of a dialog) and could move
            // it; the native window takes the new layer in place instead.
            window->overrideWindowFlags(flags);
            window->windowHandle()->setFlags(flags);
        } else {
            window->setWindowFlags(flags);
        }
    }
    raiseWindow(window);
}

void raiseWindow(QWidget *window)
{
    if (window && window->isVisible())
        window->raise();
}

} // namespace quelvarium
