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

    // Runs the jobs, two at a time; returns the paths that failed.
    QStringList run(const QList<Job> &jobs, const std::function<void(const QString &)> &progress) const;

    // The title and the file name are read from text files: content text never becomes filter syntax.
    QStringList arguments(const Job &job, const QString &titleFile, const QString &nameFile) const;

private:
    QString m_ffmpeg;
    QString m_font;
};

} // namespace quelvarium
