#pragma once

#include "overview/thumbnailnaming.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace quelvarium {

// What the cache keeps of an original file to tell whether a thumbnail still shows it.
struct ThumbnailOriginal
{
    QString path;      // absolute path of the file on disk
    QByteArray uri;    // thumbnailUri(path)
    qint64 mtime = -1; // modification time in whole seconds since 1970, as stat gives it; -1 unknown
    qint64 size = -1;  // bytes
    bool readable = false;

    // Looks the file up on disk now.
    static ThumbnailOriginal of(const QString &path);
};

// The freedesktop thumbnail cache under one base folder ($XDG_CACHE_HOME/thumbnails for the person's
// own), shared with the desktop's file managers and image viewers: a PNG per original, named by the MD5
// of its URI, carrying the URI and the original's modification time and size in text chunks. A photo
// that cannot be decoded gets an entry under fail/<program>-<version>, so it is not tried on every
// opening. Folders are made 0700 and files 0600, and every file is written under a temporary name and
// renamed into place, so a reader in another program never sees half a thumbnail.
//
// Every member is const and touches only the file system: the worker threads share one store.
class ThumbnailStore
{
public:
    // programId names this program's folder of failures, "quelvarium-2014.1".
    ThumbnailStore(QString baseFolder, QString programId);

    // $XDG_CACHE_HOME/thumbnails, or ~/.cache/thumbnails when that is not set.
    static QString personalBaseFolder();
    // This program's id for the failure folder: its name and version.
    static QString defaultProgramId();

    const QString &baseFolder() const { return m_base; }
    QString thumbnailPath(const QByteArray &uri, ThumbnailFlavour flavour) const;
    QString failurePath(const QByteArray &uri) const;

    // The cached thumbnail when it is there and still describes the original; a null image otherwise
    // (missing, unreadable, another file's, or stale).
    QImage find(const ThumbnailOriginal &original, ThumbnailFlavour flavour) const;
    // This program failed on the original as it is now.
    bool hasFailure(const ThumbnailOriginal &original) const;

    // Writes the thumbnail with its chunks; false when the cache cannot be written (the overview still
    // shows the picture, it only is not kept).
    bool store(const QImage &thumbnail, const ThumbnailOriginal &original, ThumbnailFlavour flavour) const;
    bool storeFailure(const ThumbnailOriginal &original) const;

    // The stale check: the thumbnail's Thumb::URI is the original's, its Thumb::MTime equals the
    // original's modification time (equal, not older: a file moved over it may be older), and its
    // Thumb::Size, where it has one, equals the original's size.
    static bool describes(const QImage &thumbnail, const ThumbnailOriginal &original);

private:
    bool makeFolder(const QString &relative) const;
    bool writeAtomically(const QImage &image, const QString &relativeFolder, const QString &name) const;

    QString m_base;
    QString m_programId;
};

} // namespace quelvarium
