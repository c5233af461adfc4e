#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace quelvarium {

// Makes the short sample films with ffmpeg: a test pattern with the film's title on a coloured band and a
// tone, as WMV (wmv2 in ASF) or as AVI (MPEG-4) by the file's extension.
class VideoMaker
{
public:
    struct Job
    {
        QString path;  // target file; the extension picks the format
        QString title; // shown in the picture
        unsigned colour = 0x336699;
        double frequency = 440;
    };

    // ffmpeg from PATH; empty when there is none.
    static QString findFfmpeg();

    explicit VideoMaker(QString ffmpeg);
    bool available() const { return !m_ffmpeg.isEmpty(); }

    // Runs the jobs, in batches of one ffmpeg run each; returns the paths that failed.
    QStringList run(const QList<Job> &jobs, const std::function<void(const QString &)> &progress) const;

    // Arguments of one ffmpeg run that writes every film of the batch. Titles and file names are read
    // from the text files given for them: content text never becomes filter syntax.
    QStringList arguments(const QList<Job> &batch, const QStringList &titleFiles,
                          const QStringList &nameFiles) const;

private:
    QString m_ffmpeg;
    QString m_font;
};

} // namespace quelvarium
