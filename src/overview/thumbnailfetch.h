#pragma once

#include "overview/thumbnailnaming.h"

#include <QImage>
#include <QString>

namespace quelvarium {

class ThumbnailStore;

// Where a thumbnail came from.
enum class ThumbnailSource
{
    Cache,      // read from the shared cache, still describing the photo
    Made,       // decoded now (and stored, when the cache could be written)
    Failed,     // the photo cannot be decoded: now, or by a failure entry of this program still valid
    Unreadable, // the photo is missing or may not be read; nothing is read from or written to the cache
};

struct ThumbnailResult
{
    QImage image; // null unless Cache or Made
    ThumbnailSource source = ThumbnailSource::Unreadable;
};

// The thumbnail of one photo: from the cache when it still describes the photo, else made and stored,
// a failure being recorded so that it is not tried again until the photo changes. Safe to run in any
// number of threads at once.
ThumbnailResult fetchThumbnail(const ThumbnailStore &store, const QString &path, ThumbnailFlavour flavour);

} // namespace quelvarium
