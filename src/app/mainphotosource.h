#pragma once

#include "catalog/photosource.h"

#include <QHash>

#include <memory>
#include <utility>

namespace quelvarium {

class ContentFiles;
class PhotoDecodeCache;

// The main window's photos: found on disk (the catalogue keeps names upper-cased), read through the
// guarded picture reader, and the neighbours of each step decoded ahead by a PhotoDecodeCache.
class MainPhotoSource : public PhotoSource
{
public:
    explicit MainPhotoSource(const ContentFiles &files);
    ~MainPhotoSource() override;

    QImage read(const QString &path) override;
    // Before startReadingAhead only the last list is remembered: the worker would take the core the
    // first screen is drawn on.
    void readAhead(const QStringList &photoPaths) override;

    // The browser is about to select a year or collection only to step to path (going Back, a favourite, a
    // search result's photo): the selection's first photo is drawn as path straight away, so path is
    // decoded once and the first photo not at all. Ends with the step to path, or with endLanding().
    void landOn(const QString &path);
    void endLanding();

    // The first photo, decoded at once while the main window is built: the first paint waits for it.
    void readFirstPhoto(const QString &path);
    // The main window has been painted once: the photos named since are decoded now, and later ones
    // as they are named.
    void startReadingAhead();

    // The photos decoded ahead of the steps; off, every step reads its photo itself.
    PhotoDecodeCache &decodeCache() const { return *m_decodeCache; }
    void setDecodeAheadEnabled(bool enabled);

private:
    QImage readFile(const QString &path);
    // Finds the files of these catalogue paths and remembers them for the steps; the real paths.
    QStringList rememberAhead(const QStringList &photoPaths);

    const ContentFiles &m_files;
    std::unique_ptr<PhotoDecodeCache> m_decodeCache;
    // Where the photos decoded ahead, and the one last read, were found on disk (catalogue path to real).
    QHash<QString, QString> m_aheadRealPaths;
    std::pair<QString, QString> m_shownRealPath;
    QStringList m_aheadAfterFirstPaint; // real paths
    bool m_started = false;
    bool m_decodeAhead = true;
    QString m_landing;     // the photo the next selection steps to
    QImage m_landingPhoto; // drawn already, for that step
};

} // namespace quelvarium
