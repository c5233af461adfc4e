#pragma once

#include "content/manifest.h"
#include "content/manifestwriter.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTemporaryDir>

namespace quelvarium {

// A small content tree in a temporary folder: a few photos of the first years and a manifest.
class ContentFixture
{
public:
    explicit ContentFixture(const QStringList &photoNames = {
                                QStringLiteral("53001.jpg"), QStringLiteral("53002.jpg"),
                                QStringLiteral("53003.jpg"), QStringLiteral("54001.jpg")})
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("quelvanes"));
        for (const QString &name : photoNames)
            writePhoto(name, QSize(640, 400));
        Manifest manifest;
        manifest.booklet.caption = QStringLiteral("Q-Max");
        manifest.booklet.key = QStringLiteral("AZ");
        writeManifest(manifest, m_dir.filePath(QStringLiteral("manifest.json")));
    }

    QString root() const { return m_dir.path(); }
    QString userFolder() const { return m_dir.filePath(QStringLiteral("user")); }

    void writePhoto(const QString &name, QSize size) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(40, 60, 90));
        QPainter painter(&image);
        painter.setPen(Qt::white);
        painter.drawText(image.rect(), Qt::AlignCenter, name);
        painter.end();
        image.save(m_dir.filePath(QStringLiteral("quelvanes/") + name), "JPEG");
    }

private:
    QTemporaryDir m_dir;
};

} // namespace quelvarium
