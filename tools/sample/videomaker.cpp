#include "videomaker.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <memory>
#include <vector>

namespace quelvarium {

namespace {

// Text inside a filter-graph option: the option level and the graph level both treat these as syntax.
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

QStringList VideoMaker::arguments(const Job &job) const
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
        filter += QStringLiteral(",drawtext=fontfile=%1:text=%2:fontcolor=white:fontsize=17:x=(w-tw)/2:y=170")
                      .arg(filterEscaped(m_font), filterEscaped(job.title));
        filter +=
            QStringLiteral(",drawtext=fontfile=%1:text=%2:fontcolor=white@0.8:fontsize=13:x=(w-tw)/2:y=205")
                .arg(filterEscaped(m_font), filterEscaped(QFileInfo(job.path).fileName()));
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
    constexpr qsizetype parallel = 2;
    for (qsizetype first = 0; first < jobs.size(); first += parallel) {
        std::vector<std::unique_ptr<QProcess>> running;
        for (qsizetype i = first; i < std::min(first + parallel, jobs.size()); ++i) {
            auto process = std::make_unique<QProcess>();
            process->setProcessChannelMode(QProcess::MergedChannels);
            process->start(m_ffmpeg, arguments(jobs[i]));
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
