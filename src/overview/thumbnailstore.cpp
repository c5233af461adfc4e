#include "overview/thumbnailstore.h"

#include "platform/picturereader.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cstdio>

#ifndef QUELVARIUM_VERSION
#define QUELVARIUM_VERSION "0"
#endif

namespace quelvarium {

namespace {

const QString kUriKey = QStringLiteral("Thumb::URI");
const QString kMTimeKey = QStringLiteral("Thumb::MTime");
const QString kSizeKey = QStringLiteral("Thumb::Size");

constexpr QFile::Permissions kOwnerOnlyFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

void setChunks(QImage &image, const ThumbnailOriginal &original)
{
    image.setText(kUriKey, QString::fromLatin1(original.uri));
    image.setText(kMTimeKey, QString::number(original.mtime));
    if (original.size >= 0)
        image.setText(kSizeKey, QString::number(original.size));
    image.setText(QStringLiteral("Software"), QStringLiteral("The Quelvarium"));
}

} // namespace

ThumbnailOriginal ThumbnailOriginal::of(const QString &path)
{
    ThumbnailOriginal original;
    const QFileInfo info(path);
    original.path = info.absoluteFilePath();
    original.uri = thumbnailUri(original.path);
    original.readable = info.isFile() && info.isReadable();
    if (original.readable) {
        const QDateTime modified = info.lastModified();
        original.mtime = modified.isValid() ? modified.toSecsSinceEpoch() : -1;
        original.size = info.size();
    }
    return original;
}

ThumbnailStore::ThumbnailStore(QString baseFolder, QString programId)
    : m_base(std::move(baseFolder)), m_programId(std::move(programId))
{
}

QString ThumbnailStore::personalBaseFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/thumbnails");
}

QString ThumbnailStore::defaultProgramId()
{
    return QStringLiteral("quelvarium-") + QStringLiteral(QUELVARIUM_VERSION);
}

QString ThumbnailStore::thumbnailPath(const QByteArray &uri, ThumbnailFlavour flavour) const
{
    return m_base + QLatin1Char('/') + thumbnailFolderName(flavour) + QLatin1Char('/') +
           thumbnailFileName(uri);
}

QString ThumbnailStore::failurePath(const QByteArray &uri) const
{
    return m_base + QStringLiteral("/fail/") + m_programId + QLatin1Char('/') + thumbnailFileName(uri);
}

bool ThumbnailStore::describes(const QImage &thumbnail, const ThumbnailOriginal &original)
{
    if (thumbnail.isNull() || thumbnail.text(kUriKey).toLatin1() != original.uri)
        return false;
    bool ok = false;
    const qint64 mtime = thumbnail.text(kMTimeKey).toLongLong(&ok);
    if (!ok || mtime != original.mtime)
        return false;
    const QString size = thumbnail.text(kSizeKey);
    return size.isEmpty() || size.toLongLong() == original.size;
}

QImage ThumbnailStore::find(const ThumbnailOriginal &original, ThumbnailFlavour flavour) const
{
    // An original this person cannot read gets nothing from the cache: its thumbnail would show what
    // they may not see.
    if (!original.readable || original.mtime < 0)
        return {};
    // Read under the limits of every picture: other programs write this cache too.
    QImage image = PictureReader(thumbnailPath(original.uri, flavour)).read();
    if (!describes(image, original))
        return {};
    return image;
}

bool ThumbnailStore::hasFailure(const ThumbnailOriginal &original) const
{
    if (!original.readable || original.mtime < 0)
        return false;
    return describes(PictureReader(failurePath(original.uri)).read(), original);
}

bool ThumbnailStore::store(const QImage &thumbnail, const ThumbnailOriginal &original,
                           ThumbnailFlavour flavour) const
{
    if (thumbnail.isNull() || !original.readable || original.mtime < 0)
        return false;
    // 8-bit RGBA, as the cache's readers expect.
    QImage image = thumbnail.convertToFormat(QImage::Format_ARGB32);
    // The maker's Thumb::Image::Width and Height come along with the conversion.
    setChunks(image, original);
    const QString folder = thumbnailFolderName(flavour);
    return makeFolder(folder) && writeAtomically(image, folder, thumbnailFileName(original.uri));
}

bool ThumbnailStore::storeFailure(const ThumbnailOriginal &original) const
{
    if (!original.readable || original.mtime < 0)
        return false;
    QImage mark(1, 1, QImage::Format_ARGB32);
    mark.fill(Qt::transparent);
    setChunks(mark, original);
    const QString folder = QStringLiteral("fail/") + m_programId;
    return makeFolder(QStringLiteral("fail")) && makeFolder(folder) &&
           writeAtomically(mark, folder, thumbnailFileName(original.uri));
}

bool ThumbnailStore::makeFolder(const QString &relative) const
{
    const QString path = m_base + QLatin1Char('/') + relative;
    if (QFileInfo(path).isDir())
        return true;
    // The base folder's parent is the person's cache folder, which is theirs to shape; from the base
    // folder down every folder is the owner's alone, made so at once rather than narrowed afterwards.
    if (!QFileInfo(m_base).isDir()) {
        QDir().mkpath(QFileInfo(m_base).absolutePath());
        QDir().mkdir(m_base, kOwnerOnlyFolder);
    }
    QDir().mkdir(path, kOwnerOnlyFolder);
    // Another thread or program may have made it in the meantime.
    return QFileInfo(path).isDir();
}

bool ThumbnailStore::writeAtomically(const QImage &image, const QString &relativeFolder,
                                     const QString &name) const
{
    const QString target = m_base + QLatin1Char('/') + relativeFolder + QLatin1Char('/') + name;
    // A temporary file is made 0600; renaming it over the target replaces the old thumbnail in one step.
    QTemporaryFile temporary(target + QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        return false;
    QImageWriter writer(&temporary, "png");
    // zlib's fastest level: writes take about half the time of the default for a tenth more bytes,
    // and a cold overview writes a screenful at once.
    writer.setQuality(80);
    if (!writer.write(image) || !temporary.flush())
        return false;
    temporary.close();
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(),
                    QFile::encodeName(target).constData()) != 0)
        return false;
    temporary.setAutoRemove(false);
    return true;
}

} // namespace quelvarium
