/*
 * Runs the video-folder search and, unless it ended with the not-found code, shows a modal video
 * window built from the manifest's video list.
 */
#include "media/ui/openvideowindow.h"

#include "catalog/catalogstate.h"
#include "catalog/videolocator.h"
#include "media/ui/videowindow.h"

namespace quelvarium {

bool openVideoWindow(const QList<VideoEntry> &videos, const MediaContext &context, const SystemInfo &system,
                     VideoPlayers &players, QWidget *mainWindow)
{
    LocateVideoFolder(context.state, context.files, system, context.reporter);
    if (context.state.browser.PendingErrorCode == QLatin1String("ER555"))
        return false;
    VideoWindow window(videoTitleTable(videos), context, players, mainWindow);
    // exec blocks in a local event loop until the dialog closes; the window is destroyed when this
    // function returns.
    window.exec();
    return true;
}

} // namespace quelvarium
