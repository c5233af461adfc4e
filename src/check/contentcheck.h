#pragma once

#include "check/checkreport.h"
#include "content/manifest.h"
#include "platform/contentfiles.h"

#include <QHash>
#include <QString>
#include <functional>

namespace quelvarium {

class ContentWalk;
struct WalkNeed;

// Walks everything the program can open in a content tree, by the program's own rules (the functions the
// windows call to name their files), and opens each file the way the program does: pictures decoded,
// documents read by the RTF reader, sounds by their header. Each file is opened once however many views
// need it; a finding lists all of them.
class ContentCheck
{
public:
    // Called now and then on long work: what is being checked, and how far it has come (done of total).
    using Progress = std::function<void(const QString &stage, int done, int total)>;

    // Opens a film through the media stack and says what is wrong with it (empty: it has a video stream).
    using VideoProbe = std::function<QString(const QString &realPath)>;

    explicit ContentCheck(QString root);
    void setProgress(Progress progress) { m_progress = std::move(progress); }
    // Without a probe, a film only has to be there and not empty.
    void setVideoProbe(VideoProbe probe) { m_videoProbe = std::move(probe); }

    CheckReport run();

private:
    void checkManifest();
    void checkPhotos();
    void checkTitle(const ContentWalk &walk, const QString &title);

    // A file the program opens; `path` empty means the content names no file where the program needs one.
    void need(const WalkNeed &need);
    // A problem the rules find without opening a file.
    void report(FindingKind kind, const QString &path, const QString &problem, const QString &neededBy,
                bool expected = false);
    void progress(const QString &stage, int done, int total);

    QString m_root;
    ContentFiles m_files;
    Manifest m_manifest;
    CheckReport m_report;
    Progress m_progress;
    VideoProbe m_videoProbe;
    // Findings by file already opened (real path, or the content path of a missing file); -1: no problem.
    QHash<QString, int> m_opened;
    QStringList m_photos; // the catalogue's photo paths
    QHash<QString, QStringList> m_photosByCode;
};

} // namespace quelvarium
