#pragma once

#include "walk/contentwalk.h"

#include <QList>
#include <QString>

namespace quelvarium {

// One thing the search finds: a document the program opens, or the title of a year or collection.
struct SearchEntry
{
    // Unique in a tree: "doc:" and the real path relative to the root, or "title:" and the title.
    QString key;
    QString realPath; // empty for a title
    qint64 size = -1;
    qint64 modified = -1; // milliseconds since the epoch
    WalkOpening opening;

    bool isTitle() const { return realPath.isEmpty(); }
    // What has to be the same for the indexed copy to be current: file size and time, and how it opens
    // (the manifest can move a document to another menu or caption).
    QString signature() const;
};

} // namespace quelvarium
