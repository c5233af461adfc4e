#include "overview/thumbnailfetch.h"

#include "overview/thumbnailmaker.h"
#include "overview/thumbnailstore.h"

namespace quelvarium {

ThumbnailResult fetchThumbnail(const ThumbnailStore &store, const QString &path, ThumbnailFlavour flavour)
{
    const ThumbnailOriginal original = ThumbnailOriginal::of(path);
    if (!original.readable)
        return {{}, ThumbnailSource::Unreadable};
    if (QImage cached = store.find(original, flavour); !cached.isNull())
        return {cached, ThumbnailSource::Cache};
    if (store.hasFailure(original))
        return {{}, ThumbnailSource::Failed};
    QImage made = makeThumbnail(original.path, thumbnailEdge(flavour));
    if (made.isNull()) {
        store.storeFailure(original);
        return {{}, ThumbnailSource::Failed};
    }
    store.store(made, original, flavour);
    return {made, ThumbnailSource::Made};
}

} // namespace quelvarium
