#include "videomaker.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace quelvarium {

namespace {

// A path inside a filter-graph option: the option level and the graph level both treat these as syntax.
// Only our own temporary paths and the font path get here, never content text.
QString filterEscaped(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c == u'\\' || c == u':' || c == u'\'' || c == u',' || c == u';' || c == u'[' || c == u']' ||
            c == u'%' || c == u'=')
            out += QStringLiteral("\\\\");
        out += c;
    }
    return out;
}

bool writeText(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

} // namespace

QString VideoMaker::findFfmpeg()
{
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

VideoMaker::VideoMaker(QString ffmpeg) : m_ffmpeg(std::move(ffmpeg))
{
    for (const char *candidate : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                  "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        if (QFileInfo::exists(QString::fromLatin1(candidate))) {
            m_font = QString::fromLatin1(candidate);
            break;
        }
    }
}

QStringList VideoMaker::arguments(const Job &job, const QString &titleFile, const QString &nameFile) const
{
    const double seconds = 2;
    QStringList args = {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                        QStringLiteral("-nostdin"), QStringLiteral("-y")};
    args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
         << QStringLiteral("testsrc2=size=320x240:rate=15:duration=%1").arg(seconds);
    args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
         << QStringLiteral("sine=frequency=%1:duration=%2").arg(job.frequency).arg(seconds);
    QString filter = QStringLiteral("drawbox=x=0:y=150:w=iw:h=90:color=0x%1@0.9:t=fill")
                         .arg(job.colour & 0xffffff, 6, 16, QLatin1Char('0'));
    if (!m_font.isEmpty()) {
        filter +=
            QStringLiteral(",drawtext=fontfile=%1:textfile=%2:expansion=none:fontcolor=white:fontsize=17:"
                           "x=(w-tw)/2:y=170")
                .arg(filterEscaped(m_font), filterEscaped(titleFile));
        filter +=
            QStringLiteral(",drawtext=fontfile=%1:textfile=%2:expansion=none:fontcolor=white@0.8:fontsize=13:"
                           "x=(w-tw)/2:y=205")
                .arg(filterEscaped(m_font), filterEscaped(nameFile));
    }
    args << QStringLiteral("-vf") << filter;
    if (job.path.endsWith(QLatin1String(".avi"), Qt::CaseInsensitive)) {
        args << QStringLiteral("-c:v") << QStringLiteral("mpeg4") << QStringLiteral("-q:v")
             << QStringLiteral("6") << QStringLiteral("-c:a") << QStringLiteral("pcm_s16le")
             << QStringLiteral("-f") << QStringLiteral("avi");
    } else {
        args << QStringLiteral("-c:v") << QStringLiteral("wmv2") << QStringLiteral("-b:v")
             << QStringLiteral("300k") << QStringLiteral("-c:a") << QStringLiteral("wmav2")
             << QStringLiteral("-b:a") << QStringLiteral("64k") << QStringLiteral("-f")
             << QStringLiteral("asf");
    }
    // Same input, same bytes: keep encoder versions and time stamps out of the files.
    args << QStringLiteral("-fflags") << QStringLiteral("+bitexact") << QStringLiteral("-flags:v")
         << QStringLiteral("+bitexact") << QStringLiteral("-flags:a") << QStringLiteral("+bitexact")
         << QStringLiteral("-map_metadata") << QStringLiteral("-1") << job.path;
    return args;
}

QStringList VideoMaker::run(const QList<Job> &jobs,
                            const std::function<void(const QString &)> &progress) const
{
    QStringList failed;
    if (!available()) {
        for (const Job &job : jobs)
            failed << job.path;
        return failed;
    }
    const QTemporaryDir texts;
    if (!texts.isValid())
        return failed << QStringLiteral("(no temporary folder for the titles)");
    QStringList titleFiles, nameFiles;
    for (qsizetype i = 0; i < jobs.size(); ++i) {
        titleFiles << texts.filePath(QStringLiteral("title%1.txt").arg(i));
        nameFiles << texts.filePath(QStringLiteral("name%1.txt").arg(i));
        if (!writeText(titleFiles.last(), jobs[i].title) ||
            !writeText(nameFiles.last(), QFileInfo(jobs[i].path).fileName()))
            return failed << QStringLiteral("(cannot write %1)").arg(titleFiles.last());
    }
    constexpr qsizetype parallel = 2;
    for (qsizetype first = 0; first < jobs.size(); first += parallel) {
        std::vector<std::unique_ptr<QProcess>> running;
        for (qsizetype i = first; i < std::min(first + parallel, jobs.size()); ++i) {
            auto process = std::make_unique<QProcess>();
            process->setProcessChannelMode(QProcess::MergedChannels);
            process->start(m_ffmpeg, arguments(jobs[i], titleFiles[i], nameFiles[i]));
            running.push_back(std::move(process));
        }
        for (qsizetype k = 0; k < qsizetype(running.size()); ++k) {
            QProcess &process = *running[size_t(k)];
            const Job &job = jobs[first + k];
            const bool ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
                            process.exitCode() == 0;
            if (!ok) {
                failed << job.path;
                if (progress)
                    progress(QStringLiteral("ffmpeg failed for %1: %2")
                                 .arg(job.path, QString::fromLocal8Bit(process.readAll()).trimmed()));
            }
        }
    }
    return failed;
}

} // namespace quelvarium
