#pragma once

#include <QString>

namespace quelvarium {

// Where the content lies. Paths use '/' and keep the content tree's own spelling ("/quelvanes/"); the
// case-insensitive resolver finds the real file when one is opened.
struct ContentPaths
{
    // Folder of the running program, or $QUELVARIUM_HOME when set.
    QString StartFolder;
    // The start folder without a trailing separator; every content path is this + "/sub/path".
    QString ProgramFolder;
    // Folder whose "quelvanes" subfolder holds the photos: the per-user folder when it holds a photo copy,
    // else the program folder.
    QString ContentRoot;
    // The disc (drive folder) whose "Videos" folder holds the videos; the program folder until a search finds
    // one.
    QString DiscRoot;
    // Folder the video player reads; empty until LocateVideoFolder has run.
    QString VideoFolder;
    // Per-user hard-drive folder (QStandardPaths::AppDataLocation): the selected-photos folder and the
    // photo and video copies go here, never into the content tree, which may be read-only.
    QString UserFolder;

    QString photoFolder() const { return ContentRoot + QStringLiteral("/quelvanes/"); }
    QString clipArtFolder() const { return ProgramFolder + QStringLiteral("/clipart/"); }
    // The emblem the reduced layout shows in place of the wide year-button rows.
    QString lowResEmblemPicture() const
    {
        return ProgramFolder + QStringLiteral("/graphics/Low_Res_Emblem.jpg");
    }

    // The program folder for a start folder: a trailing separator is dropped, so the root "/" gives "".
    static QString programFolderOf(const QString &startFolder)
    {
        return startFolder.endsWith(QLatin1Char('/')) ? startFolder.chopped(1) : startFolder;
    }
};

} // namespace quelvarium
