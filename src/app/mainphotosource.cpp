/*
 * Reads the main window's photos, trying two shortcuts first. A landing photo set by landOn() is
 * decoded in place of the selection's first photo and handed out again at the step to it;
 * otherwise the real path rememberAhead() found for a photo is taken from the PhotoDecodeCache,
 * and failing that the name is resolved on disk and read at once.
 */
#include "app/mainphotosource.h"

#include "app/photodecodecache.h"
#include "platform/contentfiles.h"
#include "views/picturefiles.h"

namespace quelvarium {

// files is held by reference and must outlive this source.
MainPhotoSource::MainPhotoSource(const ContentFiles &files)
    : m_files(files), m_decodeCache(std::make_unique<PhotoDecodeCache>())
{
}

MainPhotoSource::~MainPhotoSource() = default;

void MainPhotoSource::landOn(const QString &path)
{
    m_landing = path;
    m_landingPhoto = QImage();
}

void MainPhotoSource::endLanding()
{
    m_landing.clear();
    m_landingPhoto = QImage();
}

QImage MainPhotoSource::read(const QString &path)
{
    // Example: landOn(B), then the selection reads its first photo A: B is decoded and returned
    // for A, and the step to B takes the held picture below and ends the landing. If B fails to
    // decode, A is read as usual.
    if (!m_landing.isEmpty() && path != m_landing && m_landingPhoto.isNull()) {
        m_landingPhoto = readFile(m_landing);
        if (!m_landingPhoto.isNull())
            return m_landingPhoto;
    }
    if (!m_landing.isEmpty() && path == m_landing && !m_landingPhoto.isNull()) {
        m_landing.clear();
        return std::exchange(m_landingPhoto, QImage());
    }
    return readFile(path);
}

QImage MainPhotoSource::readFile(const QString &path)
{
    if (path.isEmpty())
        return {};
    // A photo decoded ahead was found on disk when it was asked for; its file is checked unchanged.
    QString real = m_aheadRealPaths.value(path);
    QImage image = real.isEmpty() ? QImage() : m_decodeCache->take(real);
    if (image.isNull()) {
        // The catalogue keeps names upper-cased; the file on disk may be written otherwise.
        real = m_files.resolve(QStringLiteral("/"), path);
        image = readPicture(real);
    }
    // Remembered even when the picture came from the cache, so rememberAhead() can reuse this real
    // path without resolving it again.
    m_shownRealPath = {path, real};
    return image;
}

QStringList MainPhotoSource::rememberAhead(const QStringList &photoPaths)
{
    QStringList real;
    QHash<QString, QString> found;
    // With decoding ahead off, the list and the map both end empty, so readFile() always reads
    // from disk.
    if (m_decodeAhead) {
        // The photo behind was the current one, already found: each step looks up only the new one.
        for (const QString &path : photoPaths) {
            QString realPath =
                path == m_shownRealPath.first ? m_shownRealPath.second : m_aheadRealPaths.value(path);
            if (realPath.isEmpty())
                realPath = m_files.resolve(QStringLiteral("/"), path);
            found.insert(path, realPath);
            real.append(realPath);
        }
    }
    m_aheadRealPaths = found;
    return real;
}

void MainPhotoSource::readAhead(const QStringList &photoPaths)
{
    const QStringList real = rememberAhead(photoPaths);
    if (!m_started) {
        m_aheadAfterFirstPaint = real;
        return;
    }
    m_decodeCache->decodeAhead(real);
}

void MainPhotoSource::readFirstPhoto(const QString &path)
{
    if (!path.isEmpty())
        m_decodeCache->decodeAhead(rememberAhead({path}));
}

void MainPhotoSource::startReadingAhead()
{
    if (std::exchange(m_started, true))
        return;
    if (!m_aheadAfterFirstPaint.isEmpty())
        m_decodeCache->decodeAhead(std::exchange(m_aheadAfterFirstPaint, {}));
}

void MainPhotoSource::setDecodeAheadEnabled(bool enabled)
{
    m_decodeAhead = enabled;
    if (!enabled) {
        m_aheadAfterFirstPaint.clear();
        m_decodeCache->clear();
    }
}

} // namespace quelvarium
