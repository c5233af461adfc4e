#include "placewindow.h"

#include <QWidget>

namespace quelvarium {

void PlaceWindow(QWidget *window, bool onTop)
{
    if (!window)
        return;
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop) {
        // Changing the flags recreates the native window and hides it; put it back where it was.
        const bool wasVisible = window->isVisible();
        const QRect geometry = window->geometry();
        window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        window->setGeometry(geometry);
        if (wasVisible)
            window->show();
    }
    RaiseWindow(window);
}

void RaiseWindow(QWidget *window)
{
    if (window && window->isVisible())
        window->raise();
}

} // namespace quelvarium
