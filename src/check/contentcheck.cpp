#include "check/contentcheck.h"

#include "walk/contentwalk.h"

#include "catalog/catalogloader.h"
#include "catalog/catalogstate.h"
#include "catalog/collectiontable.h"
#include "catalog/errorreporter.h"
#include "catalog/folderlisting.h"
#include "catalog/photocatalog.h"
#include "catalog/yearbuttons.h"
#include "content/manifestgaps.h"
#include "content/manifestreader.h"
#include "library/documentmenu.h"
#include "library/seriesrules.h"
#include "media/soundtable.h"
#include "media/videotitles.h"
#include "platform/waveformat.h"
#include "printing/bookletrules.h"
#include "rtf/rtfreader.h"
#include "views/picturefiles.h"
#include "views/viewerrules.h"
#include "views/yearmaterial.h"
#include "views/yeartextdocuments.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTextDocument>
#include <QtConcurrent/QtConcurrentMap>

#include <array>

namespace quelvarium {

namespace {

// The catalogue reports a folder it cannot list through the error routine; the check only needs to know.
class SilentReporter : public ErrorReporter
{
public:
    ErrorChoice report(bool) override
    {
        failed = true;
        return ErrorChoice::Ok;
    }
    bool failed = false;
};

// Content paths come in the content's own spelling ("\embrear\emb56r.jpg"); findings show them the way a
// person finds them in the tree.
QString displayPath(const QString &contentPath)
{
    QString path = contentPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    return path;
}

QString documentProblem(const QString &realPath)
{
    const RtfResult result = loadRtfFile(realPath);
    if (!result.ok())
        return result.error.isEmpty() ? QStringLiteral("cannot be read as a document") : result.error;
    if (result.document->isEmpty() || result.document->toPlainText().trimmed().isEmpty())
        return QStringLiteral("the document has no text");
    return {};
}

QString videoProblem(const QString &realPath)
{
    const QFileInfo info(realPath);
    if (info.size() == 0)
        return QStringLiteral("the film is an empty file");
    QFile file(realPath);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot be opened: %1").arg(file.errorString());
    return {};
}

QString soundProblem(const QString &realPath)
{
    if (!WaveFormat::read(realPath).valid)
        return QStringLiteral("not a sound the player takes (a RIFF WAVE file of 8- or 16-bit PCM)");
    return {};
}

bool isUtf8(const std::string &name)
{
    const QByteArray bytes = QByteArray::fromStdString(name);
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

} // namespace

QString findingKindName(FindingKind kind)
{
    switch (kind) {
    case FindingKind::Manifest:
        return QStringLiteral("manifest");
    case FindingKind::Photo:
        return QStringLiteral("photos");
    case FindingKind::Document:
        return QStringLiteral("documents");
    case FindingKind::Picture:
        return QStringLiteral("pictures");
    case FindingKind::Video:
        return QStringLiteral("videos");
    case FindingKind::Sound:
        return QStringLiteral("sounds");
    }
    return {};
}

int CheckReport::problemCount() const
{
    return int(
        std::count_if(findings.begin(), findings.end(), [](const CheckFinding &f) { return !f.expected; }));
}

int CheckReport::expectedCount() const
{
    return int(findings.size()) - problemCount();
}

ContentCheck::ContentCheck(QString root) : m_root(QDir::cleanPath(std::move(root))) {}

CheckReport ContentCheck::run()
{
    m_report = CheckReport{};
    m_opened.clear();
    m_photos.clear();
    m_photosByCode.clear();
    if (!QFileInfo(m_root).isDir()) {
        m_report.readable = false;
        m_report.fatal = QStringLiteral("%1: not a folder that can be read").arg(m_root);
        return m_report;
    }
    checkManifest();
    if (!m_report.readable)
        return m_report;
    checkPhotos();

    const ContentWalk walk(m_manifest, m_photosByCode);
    const QStringList titles = walk.titles();
    const ContentWalk::Sink sink = [this](const WalkNeed &item) { need(item); };
    for (int i = 0; i < titles.size(); ++i) {
        progress(QStringLiteral("years and collections"), i, int(titles.size()));
        checkTitle(walk, titles.at(i));
    }
    walk.menus(sink);
    walk.booklet(sink);
    walk.series(sink);
    walk.media(sink);
    walk.graphics(m_root, sink);
    progress(QStringLiteral("done"), 1, 1);
    return m_report;
}

void ContentCheck::checkManifest()
{
    const QString name = QStringLiteral("manifest.json");
    const QString path = m_files.resolve(m_root, name);
    if (path.isEmpty()) {
        m_report.readable = false;
        m_report.fatal = QStringLiteral("%1: the tree has no manifest.json").arg(m_root);
        return;
    }
    const ManifestLoad load = ManifestReader::fromFile(path);
    ++m_report.filesChecked;
    if (!load.usable) {
        m_report.readable = false;
        m_report.fatal = load.problems.isEmpty() ? QStringLiteral("%1: cannot be read").arg(path)
                                                 : load.problems.first().text();
        return;
    }
    m_manifest = load.manifest;
    for (const ManifestProblem &problem : load.problems)
        report(FindingKind::Manifest, name,
               problem.path.isEmpty() ? problem.message
                                      : problem.path + QLatin1String(": ") + problem.message,
               {});
    for (const ManifestProblem &gap : findManifestGaps(m_manifest, name))
        report(FindingKind::Manifest, name, gap.path + QLatin1String(": ") + gap.message, {});
}

void ContentCheck::checkPhotos()
{
    CatalogState state;
    state.paths.StartFolder = m_root;
    state.paths.ProgramFolder = m_root;
    state.paths.ContentRoot = m_root;
    state.paths.DiscRoot = m_root;
    SilentReporter reporter;
    LoadPhotoCatalog(state, m_files, reporter);
    const QString folder = m_files.resolve(m_root, QStringLiteral("quelvanes"));
    if (reporter.failed) {
        report(FindingKind::Photo, QStringLiteral("quelvanes"),
               QStringLiteral("the photo folder cannot be listed"), QStringLiteral("every photo"));
        return;
    }
    if (folder.isEmpty()) {
        report(FindingKind::Photo, QStringLiteral("quelvanes"), QStringLiteral("there is no photo folder"),
               QStringLiteral("every photo"));
        return;
    }
    m_photos = state.catalog.Photos;

    // What the file system holds, byte for byte: the catalogue upper-cases names, so it cannot tell these.
    const FolderListing listing = listFiles(folder);
    QHash<QString, QString> byFoldedName;
    for (const std::string &name : listing.names) {
        if (!isUtf8(name)) {
            report(FindingKind::Photo, QStringLiteral("quelvanes/") + QString::fromUtf8(name.c_str()),
                   QStringLiteral("the name is not valid UTF-8: the program cannot open the photo"),
                   QStringLiteral("photo view"));
            continue;
        }
        const QString text = QString::fromStdString(name);
        const QString folded = text.toCaseFolded();
        if (byFoldedName.contains(folded)) {
            report(FindingKind::Photo, QStringLiteral("quelvanes/") + text,
                   QStringLiteral("differs from %1 only by letter case: only one of them can be shown")
                       .arg(byFoldedName.value(folded)),
                   QStringLiteral("photo view"));
        } else {
            byFoldedName.insert(folded, text);
        }
    }

    QSet<QString> knownCodes;
    for (int i = 1; i <= YearButtonCount; ++i)
        knownCodes << codeOfTitle(yearButtonTitle(i), m_manifest);
    for (const CollectionEntry &entry : m_manifest.collections)
        knownCodes << entry.code;
    for (const CodeCount &count : state.catalog.CodeCounts) {
        if (!knownCodes.contains(count.code)) {
            report(
                FindingKind::Photo, QStringLiteral("quelvanes/%1*").arg(count.code),
                QStringLiteral(
                    "%1 photo(s) with code %2, which is no model year and no collection: no view shows them")
                    .arg(count.count)
                    .arg(count.code),
                QStringLiteral("photo view"));
        }
        if (count.count >= 100) {
            report(FindingKind::Photo, QStringLiteral("quelvanes/%1*").arg(count.code),
                   QStringLiteral("%1 photos with code %2: the counter shows at most 99")
                       .arg(count.count)
                       .arg(count.code),
                   QStringLiteral("photo counter"));
        }
    }

    for (const QString &photo : m_photos)
        m_photosByCode[photoCode(photo)] << photo;

    // Decoding is most of the work on a large tree: both cores share it, a slice at a time so that the
    // progress moves.
    const int total = int(m_photos.size());
    constexpr int kSlice = 256;
    for (int first = 0; first < total; first += kSlice) {
        progress(QStringLiteral("photos"), first, total);
        // The resolver caches folder listings and is not shared between threads: names first, here.
        QStringList realPaths;
        for (int i = first; i < std::min(total, first + kSlice); ++i)
            realPaths << m_files.resolve(QStringLiteral("/"), m_photos.at(i));
        const QStringList problems = QtConcurrent::blockingMapped(realPaths, pictureProblem);
        for (int i = 0; i < realPaths.size(); ++i) {
            ++m_report.photosChecked;
            if (!problems.at(i).isEmpty()) {
                const QString &photo = realPaths.at(i).isEmpty() ? m_photos.at(first + i) : realPaths.at(i);
                report(FindingKind::Photo, QStringLiteral("quelvanes/") + photoFileName(photo),
                       problems.at(i), QStringLiteral("photo view"));
            }
        }
    }
}

void ContentCheck::checkTitle(const ContentWalk &walk, const QString &title)
{
    // A selection shows its first photo; without one it reports ER023.
    const QString code = codeOfTitle(title, m_manifest);
    if (m_photosByCode.value(code).isEmpty()) {
        report(FindingKind::Photo, QStringLiteral("quelvanes/%1*").arg(code),
               QStringLiteral("no photo with code %1").arg(code),
               QStringLiteral("photo view of ") + walk.titleLabel(title));
    }
    walk.title(title, [this](const WalkNeed &item) { need(item); });
}

void ContentCheck::need(const WalkNeed &need)
{
    const FindingKind kind = need.kind == WalkNeed::Kind::Picture    ? FindingKind::Picture
                             : need.kind == WalkNeed::Kind::Document ? FindingKind::Document
                             : need.kind == WalkNeed::Kind::Video    ? FindingKind::Video
                                                                     : FindingKind::Sound;
    if (need.path.isEmpty()) {
        report(kind, QStringLiteral("manifest.json"), QStringLiteral("names no file here"), need.neededBy,
               need.missingIsExpected);
        return;
    }
    const QString shown = displayPath(need.path);
    // Names from the content stay inside the tree, as they do for the program.
    const QString realPath = m_files.resolve(m_root, need.path);
    const QString key = realPath.isEmpty() ? shown.toCaseFolded() : realPath;
    const auto known = m_opened.constFind(key);
    if (known != m_opened.constEnd()) {
        if (*known >= 0)
            m_report.findings[*known].neededBy << need.neededBy;
        return;
    }

    QString problem;
    if (realPath.isEmpty() || !QFileInfo(realPath).isFile()) {
        problem = ContentFiles::isSafeRelativePath(need.path)
                      ? QStringLiteral("missing")
                      : QStringLiteral("the name leaves the content tree");
    } else {
        ++m_report.filesChecked;
        switch (need.kind) {
        case WalkNeed::Kind::Picture:
            problem = pictureProblem(realPath);
            break;
        case WalkNeed::Kind::Document:
            problem = documentProblem(realPath);
            break;
        case WalkNeed::Kind::Video:
            problem = videoProblem(realPath);
            if (problem.isEmpty() && m_videoProbe)
                problem = m_videoProbe(realPath);
            break;
        case WalkNeed::Kind::Sound:
            problem = soundProblem(realPath);
            break;
        }
    }
    if (problem.isEmpty()) {
        m_opened.insert(key, -1);
        return;
    }
    m_opened.insert(key, int(m_report.findings.size()));
    report(kind, shown, problem, need.neededBy, need.missingIsExpected && realPath.isEmpty());
}

void ContentCheck::report(FindingKind kind, const QString &path, const QString &problem,
                          const QString &neededBy, bool expected)
{
    CheckFinding finding{kind, path, problem, {}, expected};
    if (!neededBy.isEmpty())
        finding.neededBy << neededBy;
    m_report.findings.append(finding);
}

void ContentCheck::progress(const QString &stage, int done, int total)
{
    if (m_progress)
        m_progress(stage, done, total);
}

} // namespace quelvarium
