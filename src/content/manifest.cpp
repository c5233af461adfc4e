#include "content/manifest.h"

#include <algorithm>

namespace quelvarium {

namespace {

template <typename Row> const Row *rowAt(const QList<Row> &rows, int index)
{
    const auto it =
        std::find_if(rows.cbegin(), rows.cend(), [index](const Row &r) { return r.index == index; });
    return it == rows.cend() ? nullptr : &*it;
}

} // namespace

const CollectionEntry *Manifest::collection(QStringView code) const
{
    const auto it = std::find_if(collections.cbegin(), collections.cend(),
                                 [code](const CollectionEntry &c) { return c.code == code; });
    return it == collections.cend() ? nullptr : &*it;
}

const CollectionEntry *Manifest::collectionByTitle(QStringView title) const
{
    // Titles are told apart by their trailing blanks, so no trimming and no case folding.
    const auto it = std::find_if(collections.cbegin(), collections.cend(),
                                 [title](const CollectionEntry &c) { return c.title == title; });
    return it == collections.cend() ? nullptr : &*it;
}

QString Manifest::codeForTitle(QStringView title) const
{
    const CollectionEntry *c = collectionByTitle(title);
    return c ? c->code : QString();
}

QString Manifest::titleForCode(QStringView code) const
{
    const CollectionEntry *c = collection(code);
    return c ? c->title : QString();
}

const WebSite *Manifest::webSite(QStringView id) const
{
    const auto it =
        std::find_if(webSites.cbegin(), webSites.cend(), [id](const WebSite &w) { return w.id == id; });
    return it == webSites.cend() ? nullptr : &*it;
}

const WebSite *Manifest::webSiteForTitle(QStringView title) const
{
    const CollectionEntry *c = collectionByTitle(title);
    if (c && !c->webSite.isEmpty()) {
        if (const WebSite *own = webSite(c->webSite))
            return own;
    }
    return webSite(u"official");
}

const MenuEntry *Manifest::specialtyEntry(int index) const
{
    return rowAt(specialtyMenu, index);
}
const MenuEntry *Manifest::museumEntry(int index) const
{
    return rowAt(museumMenu, index);
}
const AdvertisingTab *Manifest::advertisingTab(int index) const
{
    return rowAt(advertisingTabs, index);
}
const DocumentEntry *Manifest::pressRelease(int index) const
{
    return rowAt(pressReleases, index);
}
const DocumentEntry *Manifest::article(int index) const
{
    return rowAt(articles, index);
}
const DocumentEntry *Manifest::interview(int index) const
{
    return rowAt(interviews, index);
}
const DocumentEntry *Manifest::magazine(int index) const
{
    return rowAt(magazines, index);
}
const VideoEntry *Manifest::video(int index) const
{
    return rowAt(videos, index);
}
const SoundEntry *Manifest::sound(int index) const
{
    return rowAt(sounds, index);
}
const DrawingEntry *Manifest::drawing(int index) const
{
    return rowAt(series.drawings, index);
}

bool Manifest::isEmpty() const
{
    return about.productName.isEmpty() && about.edition.isEmpty() && about.publicationNumber.isEmpty() &&
           about.rightsNotice.isEmpty() && about.trademarkNotice.isEmpty() && about.makerName.isEmpty() &&
           about.makerAddress.isEmpty() && webSites.isEmpty() && collections.isEmpty() &&
           specialtyMenu.isEmpty() && museumMenu.isEmpty() && insigniaTag.isEmpty() &&
           booklet.caption.isEmpty() && booklet.key.isEmpty() && advertisingTabs.isEmpty() &&
           pressReleases.isEmpty() && articles.isEmpty() && interviews.isEmpty() && magazines.isEmpty() &&
           videos.isEmpty() && sounds.isEmpty() && series.name.isEmpty() && series.creditLine.isEmpty() &&
           series.illustrator.isEmpty() && series.drawings.isEmpty();
}

} // namespace quelvarium
