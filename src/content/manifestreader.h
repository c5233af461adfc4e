#pragma once

#include "content/manifest.h"
#include "content/manifestproblem.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace quelvarium {

struct ManifestLoad
{
    Manifest manifest;
    QList<ManifestProblem> problems;
    // False when nothing could be read (missing, unreadable, too large, not a JSON object): the manifest is
    // then empty. True otherwise, also when single rows or fields were dropped (see problems).
    bool usable = false;
};

// Reads and validates a manifest. Never throws; every fault ends up in ManifestLoad::problems, and what
// is bad is dropped (a bad field: the field; a bad row key or duplicate: the row).
class ManifestReader
{
public:
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

    // `fileName` is the name problems report (the path for files).
    static ManifestLoad fromFile(const QString &path);
    static ManifestLoad fromJson(const QByteArray &json, const QString &fileName);
};

inline ManifestLoad loadManifest(const QString &path)
{
    return ManifestReader::fromFile(path);
}

} // namespace quelvarium
