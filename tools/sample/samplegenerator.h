#pragma once

#include "samplecatalogue.h"

#include <QDir>
#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

namespace quelvarium {

// Writes the sample content tree: photos, documents, pictures, sounds, videos and manifest.json.
// The same catalogue always gives the same files; nothing depends on the clock or on random seeds.
class SampleGenerator
{
public:
    struct Options
    {
        bool small = false;                            // a handful of years and collections, no videos
        bool videos = true;                            // make the films when ffmpeg is on PATH
        std::function<void(const QString &)> progress; // one line per step
    };

    explicit SampleGenerator(Options options);

    // Writes the tree into root (created when missing). False when a file could not be written;
    // errors() then names the files.
    bool generate(const QString &root);

    const SampleCatalogue &catalogue() const { return m_catalogue; }
    const QStringList &errors() const { return m_errors; }
    int fileCount() const { return int(m_written.size()); }

    // The folders of the tree, in the letter case they have on disk.
    static QStringList folders();

private:
    void report(const QString &line) const;
    bool writeImage(const QString &relative, const QImage &image, const char *format = "JPG");
    bool writeFile(const QString &relative, const QByteArray &bytes);
    void makePhotos();
    void makeYearPictures();
    void makeCollectionPictures();
    void makeGraphics();
    void makeDrawings();
    void makeSounds();
    void makeVideos();
    void makeDocuments();
    void makeManifest();

    Options m_options;
    SampleCatalogue m_catalogue;
    QDir m_root;
    QSet<QString> m_written; // lower-cased relative paths, so one name is never written in two cases
    QStringList m_errors;
};

} // namespace quelvarium
