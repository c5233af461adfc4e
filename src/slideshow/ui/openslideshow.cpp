/*
 * Assembles the hooks for one modal opening from the main window and the platform, converting the
 * window's pixel frame and the screen size into 1/1440 inch. It then runs the show window until it
 * closes and marks the show as having been open.
 */
#include "slideshow/ui/openslideshow.h"

#include "catalog/catalogstate.h"
#include "platform/systeminfo.h"
#include "platform/twips.h"
#include "slideshow/slidehandback.h"
#include "slideshow/ui/slideshowwindow.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace quelvarium {

void OpenSlideShow(const SlideShowContext &context, SlideHandBack &handBack,
                   const SlideShowMainWindow &mainWindow, const SystemInfo &system)
{
    QWidget *window = mainWindow.window;
    SlideShowHooks hooks;
    hooks.lowResMode = mainWindow.lowResMode;
    const QRect frame = window->frameGeometry();
    hooks.mainWindow = QRect(twipsFromPixels(frame.x()), twipsFromPixels(frame.y()),
                             twipsFromPixels(frame.width()), twipsFromPixels(frame.height()));
    const QSize screen = window->screen() ? window->screen()->geometry().size() : system.screenSize();
    hooks.screen = QSize(twipsFromPixels(screen.width()), twipsFromPixels(screen.height()));
    // handBack is captured by reference; the window built below ends before this function returns,
    // so no hook outlives it.
    hooks.handBack = [&handBack](int position) { return handBack.handBack(position); };
    hooks.setMainTitle = [&handBack](const QString &title) { handBack.setMainTitle(title); };
    hooks.refreshMainWindow = mainWindow.refresh;
    hooks.resetMainFileNames = mainWindow.resetFileNames;
    // Single precision as drawn, kept below 1 so that no draw lands past the last picture.
    hooks.random = [] {
        // A double just under 1 can round to 1.0f when narrowed to float; the min turns that into
        // the largest float below 1.
        return std::min(float(QRandomGenerator::global()->generateDouble()), std::nextafter(1.0f, 0.0f));
    };
    hooks.now = [] { return QDateTime::currentDateTime(); };

    SlideShowWindow show(context, std::move(hooks), window);
    // Blocks in the window's modal loop until the show closes; only after that is SlideShowOpen
    // set.
    show.OpenSlideShow();
    context.state.browser.SlideShowOpen = true;
}

} // namespace quelvarium
