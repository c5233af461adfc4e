#pragma once

#include "content/manifest.h"
#include "samplecatalogue.h"

#include <QByteArray>

namespace quelvarium {

// The manifest of the sample content: the catalogue's titles, captions and names in the form the program
// reads. It lists every collection, video and drawing also in the small tree, whose files are a subset.
class SampleManifest
{
public:
    explicit SampleManifest(const SampleCatalogue &catalogue);

    const Manifest &manifest() const { return m_manifest; }
    QByteArray toJson() const;

private:
    void addWebSites();
    void addCollections();
    void addMenus();
    void addLibrary();
    void addMedia();

    const SampleCatalogue &m_catalogue;
    Manifest m_manifest;
};

} // namespace quelvarium
