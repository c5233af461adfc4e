#pragma once

// The content manifest: every name the content supplies and the program does not fix
// (docs/manifest.md). A default-constructed Manifest is the empty, valid manifest the program runs on
// when the file is missing.

#include "content/manifestentries.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace quelvarium {

struct Manifest
{
    static constexpr int FormatVersion = 1;

    AboutInfo about;
    QList<WebSite> webSites;
    QList<CollectionEntry> collections;
    QList<MenuEntry> specialtyMenu; // index 0 to 21
    QList<MenuEntry> museumMenu;    // index 1 to 3
    QString insigniaTag;            // three characters; empty when not given
    BookletEntry booklet;
    QList<AdvertisingTab> advertisingTabs;
    QList<DocumentEntry> pressReleases; // index 0 to 26
    QList<DocumentEntry> articles;      // index 1 to 7
    QList<DocumentEntry> interviews;    // index 1 to 2
    QList<DocumentEntry> magazines;     // index 1 to 8, 10 to 13
    QList<VideoEntry> videos;
    QList<SoundEntry> sounds;
    SeriesInfo series;

    // Look-ups; each returns nullptr when the manifest has no such row.
    const CollectionEntry *collection(QStringView code) const;
    // Exact comparison, trailing blanks included: "Prototypes" does not find "Prototypes ".
    const CollectionEntry *collectionByTitle(QStringView title) const;
    QString codeForTitle(QStringView title) const; // empty when no collection has the title
    QString titleForCode(QStringView code) const;  // empty when unknown
    const WebSite *webSite(QStringView id) const;
    // The site the web button opens for a title: the collection's own, else "official".
    const WebSite *webSiteForTitle(QStringView title) const;

    const MenuEntry *specialtyEntry(int index) const;
    const MenuEntry *museumEntry(int index) const;
    const AdvertisingTab *advertisingTab(int index) const;
    const DocumentEntry *pressRelease(int index) const;
    const DocumentEntry *article(int index) const;
    const DocumentEntry *interview(int index) const;
    const DocumentEntry *magazine(int index) const;
    const VideoEntry *video(int index) const;
    const SoundEntry *sound(int index) const;
    const DrawingEntry *drawing(int index) const;

    bool isEmpty() const;

    bool operator==(const Manifest &) const = default;
};

} // namespace quelvarium
