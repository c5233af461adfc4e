#include "media/videotitles.h"

#include "content/manifestentries.h"
#include "media/videowindowlayout.h"

namespace quelvarium {

QList<VideoTitle> VideoTitleTable(const QList<VideoEntry> &videos)
{
    QList<VideoTitle> titles(VideoWindowLayout::TitleCount);
    for (const VideoEntry &entry : videos) {
        if (entry.index >= 0 && entry.index < titles.size())
            titles[entry.index] = {entry.caption, entry.file};
    }
    return titles;
}

} // namespace quelvarium
