#pragma once

#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTemporaryDir>
#include <QThreadPool>

namespace quelvarium {

// Photos and a thumbnail cache in one temporary folder.
class ThumbnailFixture
{
public:
    ThumbnailFixture() = default;
    // A window closed lets its running thumbnail jobs finish in the background, into this folder.
    ~ThumbnailFixture() { QThreadPool::globalInstance()->waitForDone(); }
    ThumbnailFixture(const ThumbnailFixture &) = delete;
    ThumbnailFixture &operator=(const ThumbnailFixture &) = delete;

    QString root() const { return m_dir.path(); }
    QString cacheBase() const { return m_dir.filePath(QStringLiteral("cache/thumbnails")); }
    QString photoFolder() const { return m_dir.filePath(QStringLiteral("photos")); }

    // A JPEG of the given size and colour with its modification time set to `mtime` seconds since 1970.
    QString writePhoto(const QString &name, QSize size, QColor colour = QColor(40, 60, 90),
                       qint64 mtime = 1000000000, int quality = 90) const
    {
        QDir().mkpath(photoFolder());
        const QString path = photoFolder() + QLatin1Char('/') + name;
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        // Shapes rather than text: the rules' tests run without a GUI application, so without fonts.
        QPainter painter(&image);
        painter.fillRect(QRect(size.width() / 8, size.height() / 4, size.width() / 2, size.height() / 3),
                         QColor::fromHsv(int(qHash(name) % 360), 200, 230));
        painter.end();
        image.save(path, "JPEG", quality);
        setMTime(path, mtime);
        return path;
    }

    // The first half of a good JPEG: it decodes grey from the cut on, without an error.
    QString writeCutOffPhoto(const QString &name) const
    {
        const QString good = writePhoto(QStringLiteral("whole-") + name, QSize(640, 400));
        QFile in(good);
        in.open(QIODevice::ReadOnly);
        const QByteArray bytes = in.readAll();
        QFile::remove(good);
        return writeBytes(name, bytes.left(bytes.size() / 2));
    }

    QString writeBytes(const QString &name, const QByteArray &bytes) const
    {
        QDir().mkpath(photoFolder());
        const QString path = photoFolder() + QLatin1Char('/') + name;
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        out.close();
        setMTime(path, 1000000000);
        return path;
    }

    static void setMTime(const QString &path, qint64 mtime)
    {
        QFile file(path);
        file.open(QIODevice::ReadWrite);
        file.setFileTime(QDateTime::fromSecsSinceEpoch(mtime), QFileDevice::FileModificationTime);
    }

private:
    QTemporaryDir m_dir;
};

} // namespace quelvarium
