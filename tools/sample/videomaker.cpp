/*
 * Writes short test films by running ffmpeg, about two seconds each, in a colour band with a title
 * and the file name. run writes each title and file name to a temporary text file, cuts the jobs
 * into batches of twelve, and starts two ffmpeg processes at a time. Each process gets its whole
 * command line from arguments. One test pattern and one tone are split into one output per job in
 * the batch. run returns the paths that were not written, and every path when ffmpeg or the
 * temporary files are unavailable.
 */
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
    // Each special character gets two backslashes, because the option parser and the graph parser
    // each remove one level. For example, a colon in a path is passed as two backslashes followed
    // by the colon.
    QString out;
    for (const QChar c : text) {
        if (c == u'\\' || c == u':' || c == u'\'' || c == u',' || c == u';' || c == u'[' || c == u']' ||
            c == u'%' || c == u'=')
            out += QStringLiteral("\\\\");
        out += c;
    }
    return out;
}

// Fails if the file cannot be opened or the write returns -1. An empty text still gives an empty
// file.
bool writeText(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

} // namespace

// QStandardPaths gives an empty string when no ffmpeg is on the search path.
QString VideoMaker::findFfmpeg()
{
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

// Takes the first of the two font files that exists. If neither does, m_font stays empty and the
// films get only their colour band, with no text.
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

QStringList VideoMaker::arguments(const QList<Job> &batch, const QStringList &titleFiles,
                                  const QStringList &nameFiles) const
{
    // Both inputs last the same two seconds, so video and audio end together. Input 0 is a 320 by
    // 240 test pattern at 15 frames per second and input 1 is a tone.
    const double seconds = 2;
    QStringList args = {QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                        QStringLiteral("-nostdin"), QStringLiteral("-y")};
    args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
         << QStringLiteral("testsrc2=size=320x240:rate=15:duration=%1").arg(seconds);
    // The tone frequency of the batch's first job is used for every film in the batch.
    args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
         << QStringLiteral("sine=frequency=%1:duration=%2").arg(batch.value(0).frequency).arg(seconds);
    // One test pattern, split into one branch per film: each branch gets its colour band and titles.
    QString graph = QStringLiteral("[0:v]split=%1").arg(batch.size());
    // Labels s0 to sN-1 name the split's branches. For two jobs: [0:v]split=2[s0][s1].
    for (qsizetype i = 0; i < batch.size(); ++i)
        graph += QStringLiteral("[s%1]").arg(i);
    for (qsizetype i = 0; i < batch.size(); ++i) {
        // A 90-pixel band from y = 150 to the bottom of the 240-pixel frame, filled with the job's
        // colour at 90 percent opacity. The colour is written as six lowercase hex digits with
        // leading zeros, and any high byte is dropped.
        graph += QStringLiteral(";[s%1]drawbox=x=0:y=150:w=iw:h=90:color=0x%2@0.9:t=fill")
                     .arg(i)
                     .arg(batch[i].colour & 0xffffff, 6, 16, QLatin1Char('0'));
        // Text is read from files with expansion off, so titles need no escaping and their percent
        // signs are printed as they are. Only the paths are escaped.
        if (!m_font.isEmpty()) {
            graph += QStringLiteral(",drawtext=fontfile=%1:textfile=%2:expansion=none:fontcolor=white:"
                                    "fontsize=17:x=(w-tw)/2:y=170")
                         .arg(filterEscaped(m_font), filterEscaped(titleFiles.value(i)));
            graph += QStringLiteral(",drawtext=fontfile=%1:textfile=%2:expansion=none:fontcolor=white@0.8:"
                                    "fontsize=13:x=(w-tw)/2:y=205")
                         .arg(filterEscaped(m_font), filterEscaped(nameFiles.value(i)));
        }
        // Each branch ends in its own label, o0, o1 and so on, which the matching output's -map
        // uses.
        graph += QStringLiteral("[o%1]").arg(i);
    }
    args << QStringLiteral("-filter_complex") << graph;
    // Output options go before each output path, so each path gets its own video branch and a copy
    // of the shared tone.
    for (qsizetype i = 0; i < batch.size(); ++i) {
        args << QStringLiteral("-map") << QStringLiteral("[o%1]").arg(i) << QStringLiteral("-map")
             << QStringLiteral("1:a");
        // The extension picks the format. .avi in any case gets MPEG-4 video with PCM sound in
        // AVI. Any other path gets WMV2 and WMA2 in ASF.
        if (batch[i].path.endsWith(QLatin1String(".avi"), Qt::CaseInsensitive)) {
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
             << QStringLiteral("-map_metadata") << QStringLiteral("-1") << batch[i].path;
    }
    return args;
}

// Returns the paths of jobs whose films were not written. progress, if set, gets one message per
// failed batch.
QStringList VideoMaker::run(const QList<Job> &jobs,
                            const std::function<void(const QString &)> &progress) const
{
    // Every path, in job order. Both the early returns and the failed list are taken from it, so
    // indexes match the jobs.
    QStringList all;
    for (const Job &job : jobs)
        all << job.path;
    // The temporary directory and its text files last until run returns. The processes that read
    // them are all waited for and destroyed inside the loop before then.
    const QTemporaryDir texts;
    if (!available() || !texts.isValid())
        return all;
    QStringList titleFiles, nameFiles;
    // File names are numbered by job index across all jobs, so the slices mid(start, count) below
    // line up with the same jobs.
    for (qsizetype i = 0; i < jobs.size(); ++i) {
        titleFiles << texts.filePath(QStringLiteral("title%1.txt").arg(i));
        nameFiles << texts.filePath(QStringLiteral("name%1.txt").arg(i));
        if (!writeText(titleFiles.last(), jobs[i].title) ||
            !writeText(nameFiles.last(), QFileInfo(jobs[i].path).fileName()))
            return all;
    }
    // Starting ffmpeg costs more than encoding a short film: one run writes a batch of films, and two
    // runs share the cores.
    constexpr qsizetype batchSize = 12;
    constexpr qsizetype parallel = 2;
    QStringList failed;
    // Each round starts up to two processes of up to 12 films each. For example, 30 jobs give a
    // round with starts 0 and 12 (12 films each) and a round with start 24 (6 films).
    for (qsizetype first = 0; first < jobs.size(); first += batchSize * parallel) {
        std::vector<std::unique_ptr<QProcess>> running;
        std::vector<qsizetype> starts;
        for (qsizetype start = first; start < std::min(first + batchSize * parallel, jobs.size());
             start += batchSize) {
            // Only the last batch can be shorter than 12.
            const qsizetype count = std::min(batchSize, jobs.size() - start);
            auto process = std::make_unique<QProcess>();
            // Merging stderr into stdout lets readAll below return ffmpeg's error text.
            process->setProcessChannelMode(QProcess::MergedChannels);
            process->start(m_ffmpeg, arguments(jobs.mid(start, count), titleFiles.mid(start, count),
                                               nameFiles.mid(start, count)));
            running.push_back(std::move(process));
            starts.push_back(start);
        }
        // Processes are waited for in start order, each for up to two minutes, so a later one may
        // already be done when its turn comes.
        for (size_t k = 0; k < running.size(); ++k) {
            QProcess &process = *running[k];
            const bool ok = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
                            process.exitCode() == 0;
            if (ok)
                continue;
            // A failed process marks its whole batch, since one ffmpeg run writes all of its
            // films.
            const qsizetype count = std::min(batchSize, jobs.size() - starts[k]);
            failed << all.mid(starts[k], count);
            if (progress)
                progress(QStringLiteral("ffmpeg failed for %1 and the %2 films after it: %3")
                             .arg(all[starts[k]])
                             .arg(count - 1)
                             .arg(QString::fromLocal8Bit(process.readAll()).trimmed()));
        }
    }
    // Empty when every batch exited normally with code 0.
    return failed;
}

} // namespace quelvarium
