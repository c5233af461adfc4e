#include "content/manifestreader.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace quelvarium {

namespace {

ManifestLoad unusable(const QString &fileName, const QString &message)
{
    ManifestLoad load;
    load.problems.append({fileName, QString(), message});
    return load;
}

} // namespace

ManifestLoad ManifestReader::fromFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return unusable(path, QStringLiteral("manifest not found"));
    if (!info.isFile())
        return unusable(path, QStringLiteral("not a file"));
    if (info.size() > MaxFileSize)
        return unusable(path, QStringLiteral("larger than %1 bytes").arg(MaxFileSize));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unusable(path, QStringLiteral("cannot be read: %1").arg(file.errorString()));
    // The size may change between the check and the read; never read more than the limit allows.
    const QByteArray bytes = file.read(MaxFileSize + 1);
    if (bytes.size() > MaxFileSize)
        return unusable(path, QStringLiteral("larger than %1 bytes").arg(MaxFileSize));
    return fromJson(bytes, path);
}

ManifestLoad ManifestReader::fromJson(const QByteArray &json, const QString &fileName)
{
    if (json.size() > MaxFileSize)
        return unusable(fileName, QStringLiteral("larger than %1 bytes").arg(MaxFileSize));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (doc.isNull())
        return unusable(
            fileName,
            QStringLiteral("not valid JSON at offset %1: %2").arg(error.offset).arg(error.errorString()));
    if (!doc.isObject())
        return unusable(fileName, QStringLiteral("the top level is not a JSON object"));
    ManifestLoad load;
    load.usable = true;
    return load;
}

} // namespace quelvarium
