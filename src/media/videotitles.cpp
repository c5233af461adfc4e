#include "media/videotitles.h"

#include "content/manifestentries.h"
#include "media/videowindowlayout.h"
#include "platform/contentfiles.h"

#include <QDir>
#include <QFileInfo>

namespace quelvarium {

QList<VideoTitle> videoTitleTable(const QList<VideoEntry> &videos)
{
    QList<VideoTitle> titles(VideoWindowLayout::TitleCount);
    for (const VideoEntry &entry : videos) {
        if (entry.index >= 0 && entry.index < titles.size())
            titles[entry.index] = {entry.caption, entry.file};
    }
    return titles;
}

QString videoFilePath(const ContentFiles &files, const QString &videoFolder, const QString &file)
{
    if (videoFolder.isEmpty() || file.isEmpty() || !ContentFiles::isSafeRelativePath(file))
        return {};
    const QString folder = QDir::cleanPath(videoFolder);
    const QString path = files.resolve(QStringLiteral("/"), folder + QLatin1Char('/') + file);
    return QFileInfo(path).isFile() ? path : QString();
}

} // namespace quelvarium
