#pragma once

#include <QList>
#include <QString>

namespace quelvarium {

class ContentFiles;
struct VideoEntry;

// One title button of the video window: its caption and the film's file name in the video folder.
struct VideoTitle
{
    QString caption;
    QString file;
};

// The 72 titles, by button index, from the manifest's video rows. A row the manifest lacks has no
// caption and no file, so pressing it reports the film as missing.
QList<VideoTitle> videoTitleTable(const QList<VideoEntry> &videos);

// The film's file in the video folder, with its real letter case; empty when there is none. The name
// comes from the content, so it may name a file below that folder but never leave it.
QString videoFilePath(const ContentFiles &files, const QString &videoFolder, const QString &file);

} // namespace quelvarium
