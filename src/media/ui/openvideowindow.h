#pragma once

#include <QList>

class QWidget;

namespace quelvarium {

struct MediaContext;
struct VideoEntry;
class SystemInfo;
class VideoPlayers;

// The Videos button: looks for the video folder first (LocateVideoFolder); when the disc is not found
// (ER555, already reported by the search) the window stays shut and this returns false. Otherwise it
// shows the video window modally over the main window and returns true once it is closed; the caller
// then enables the main window and hands the focus back to its year button.
bool openVideoWindow(const QList<VideoEntry> &videos, const MediaContext &context, const SystemInfo &system,
                     VideoPlayers &players, QWidget *mainWindow);

} // namespace quelvarium
