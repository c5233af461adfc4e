#include "check/contentcheck.h"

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
#include "platform/rtf/rtfreader.h"
#include "platform/waveformat.h"
#include "printing/bookletrules.h"
#include "screensaver/saverrules.h"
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

QString titleLabel(const QString &title, const Manifest &manifest)
{
    const QString code = manifest.codeForTitle(title);
    if (code.isEmpty())
        return title;
    return QStringLiteral("collection %1 \"%2\"").arg(code, title.trimmed());
}

struct TextViewRow
{
    YearTextView view;
    ViewButton button;
    const char *name;
};
constexpr std::array<TextViewRow, 4> kTextViews = {{
    {YearTextView::Description, ViewButton::Desc, "Description"},
    {YearTextView::Options, ViewButton::Options, "Options"},
    {YearTextView::Statistics, ViewButton::Stats, "Statistics"},
    {YearTextView::Colors, ViewButton::Colors, "Colors"},
}};

struct PictureRow
{
    PicturePanel panel;
    ViewButton button;
    const char *name;
};
constexpr std::array<PictureRow, 5> kPictures = {{
    {PicturePanel::Script, ViewButton::Script, "Script picture"},
    {PicturePanel::Nose, ViewButton::Emblem, "Nose emblem"},
    {PicturePanel::Rear, ViewButton::EmbRear, "Rear emblem"},
    {PicturePanel::Side, ViewButton::EmbSide, "Side emblem"},
    {PicturePanel::ClipArt, ViewButton::ClipArt, "Clip art"},
}};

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
    return int(std::count_if(findings.begin(), findings.end(), [](const CheckFinding &f) { return !f.expected; }));
}

int CheckReport::expectedCount() const
{
    return int(findings.size()) - problemCount();
}

ContentCheck::ContentCheck(QString root) : m_root(QDir::cleanPath(std::move(root)))
{
}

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

    QStringList titles;
    for (int i = 1; i <= YearButtonCount; ++i)
        titles << YearButtonTitle(i);
    for (const CollectionEntry &entry : m_manifest.collections) {
        if (!entry.title.isEmpty() && !titles.contains(entry.title))
            titles << entry.title;
    }
    for (int i = 0; i < titles.size(); ++i) {
        progress(QStringLiteral("years and collections"), i, int(titles.size()));
        checkTitle(titles.at(i));
    }
    checkMenus();
    checkBooklet();
    checkSeries();
    checkMedia();
    checkGraphics();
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
        report(FindingKind::Manifest, name, problem.path.isEmpty() ? problem.message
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
        report(FindingKind::Photo, QStringLiteral("quelvanes"), QStringLiteral("the photo folder cannot be listed"),
               QStringLiteral("every photo"));
        return;
    }
    if (folder.isEmpty()) {
        report(FindingKind::Photo, QStringLiteral("quelvanes"), QStringLiteral("there is no photo folder"),
               QStringLiteral("every photo"));
        return;
    }
    m_photos = state.catalog.Photos;

    // What the file system holds, byte for byte: the catalogue upper-cases names, so it cannot tell these.
    const FolderListing listing = ListFiles(folder);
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
        knownCodes << CodeOfTitle(YearButtonTitle(i), m_manifest);
    for (const CollectionEntry &entry : m_manifest.collections)
        knownCodes << entry.code;
    for (const CodeCount &count : state.catalog.CodeCounts) {
        if (!knownCodes.contains(count.code)) {
            report(FindingKind::Photo, QStringLiteral("quelvanes/%1*").arg(count.code),
                   QStringLiteral("%1 photo(s) with code %2, which is no model year and no collection: no view shows them")
                       .arg(count.count)
                       .arg(count.code),
                   QStringLiteral("photo view"));
        }
        if (count.count >= 100) {
            report(FindingKind::Photo, QStringLiteral("quelvanes/%1*").arg(count.code),
                   QStringLiteral("%1 photos with code %2: the counter shows at most 99").arg(count.count).arg(count.code),
                   QStringLiteral("photo counter"));
        }
    }

    for (const QString &photo : m_photos)
        m_photosByCode[PhotoCode(photo)] << photo;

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
                report(FindingKind::Photo, QStringLiteral("quelvanes/") + PhotoFileName(photo), problems.at(i),
                       QStringLiteral("photo view"));
            }
        }
    }
}

void ContentCheck::checkTitle(const QString &title)
{
    const CollectionInfo &row = RowOfTitle(title, m_manifest);
    const QString label = titleLabel(title, m_manifest);
    const QString code = CodeOfTitle(title, m_manifest);
    const bool details = isDetailsCollection(title, m_manifest);

    // A selection shows its first photo; without one it reports ER023.
    const QStringList photos = m_photosByCode.value(code);
    if (photos.isEmpty()) {
        report(FindingKind::Photo, QStringLiteral("quelvanes/%1*").arg(code),
               QStringLiteral("no photo with code %1").arg(code), QStringLiteral("photo view of ") + label);
    }

    const bool textsExpectedMissing = yearTextFailureCode(title) != yearTextFailureCode(QStringLiteral("1953"));
    for (const TextViewRow &view : kTextViews) {
        if (!(row.views & bit(view.button)))
            continue;
        const QString neededBy = QString::fromLatin1(view.name) + QStringLiteral(" of ") + label;
        if (view.view == YearTextView::Statistics && details) {
            for (const QString &photo : photos) {
                need({FileKind::Document, detailsDocument(code, photo),
                          QStringLiteral("details box of ") + label + QStringLiteral(", photo ") + PhotoFileName(photo),
                          textsExpectedMissing});
            }
            continue;
        }
        const std::optional<YearTextDocument> document = yearTextDocument(view.view, title, m_manifest);
        if (!document)
            continue;
        need({FileKind::Document,
              document->document.isEmpty() ? QString() : QStringLiteral("Text/") + document->document, neededBy,
              textsExpectedMissing});
        if (document->chart == ChartMode::Enabled)
            // Reached through the Colors document, so it is as expected to be missing as that one.
            need({FileKind::Picture, colorChartPicture(code), QStringLiteral("colour chart of ") + label,
                  textsExpectedMissing});
    }

    for (const PictureRow &picture : kPictures) {
        if (!(row.views & bit(picture.button)) || (row.hidden & bit(picture.panel)))
            continue;
        need({FileKind::Picture, pictureFile(picture.panel, title, m_manifest),
              QString::fromLatin1(picture.name) + QStringLiteral(" of ") + label});
    }
    if (row.views & bit(ViewButton::Brochure)) {
        need({FileKind::Picture, brochureFile(title), QStringLiteral("Brochure of ") + label,
              brochureMissingIsExpected(title)});
    }
    if (row.views & bit(ViewButton::Nostalgia)) {
        need({FileKind::Document, nostalgiaDocument(title), QStringLiteral("Nostalgia of ") + label,
              textsExpectedMissing});
    }
}

void ContentCheck::checkMenus()
{
    for (const MenuDocument &entry : documentMenuEntries(m_manifest)) {
        if (!entry.shown || entry.caption.isEmpty())
            continue;
        QString menu = entry.menu;
        menu.remove(QLatin1Char('&'));
        QString caption = entry.caption;
        caption.remove(QLatin1Char('&'));
        const QString neededBy = QStringLiteral("menu %1: %2").arg(menu, caption);
        if (entry.kind == MenuDocument::Kind::AdvertisingList) {
            for (int tab = 0; tab < 4; ++tab) {
                if (tab > 0 && !m_manifest.advertisingTab(tab))
                    continue;
                need({FileKind::Document, advertisingTabDocument(tab, m_manifest),
                      neededBy + QStringLiteral(", tab %1").arg(tab + 1)});
            }
            continue;
        }
        need({FileKind::Document, entry.file.isEmpty() ? QString() : QStringLiteral("Text/") + entry.file, neededBy});
    }
}

void ContentCheck::checkBooklet()
{
    // Every piece a booklet of all years can print: the cover, the introduction, both documents of each year.
    BookletChoice all{true, true, true, true, 0, kBookletYearRows - 1};
    const QString neededBy = QStringLiteral("Print Booklet");
    for (const BookletJob &job : PlanBooklet(all, m_manifest.booklet.key).jobs) {
        if (job.kind == BookletJob::Kind::Text)
            need({FileKind::Document, job.document, neededBy});
    }
    for (const CoverPicture &picture : kCoverPictures)
        need({FileKind::Picture, QString::fromLatin1(picture.path), QStringLiteral("cover of Print Booklet")});
}

void ContentCheck::checkSeries()
{
    const QString series = m_manifest.series.name.isEmpty() ? QStringLiteral("the illustrated series")
                                                            : m_manifest.series.name;
    need({FileKind::Document, seriesCreditsDocument(), QStringLiteral("biography of ") + series});
    for (int index = kFirstShownDrawing; index <= kLastShownDrawing; ++index) {
        if (isShownDrawing(index))
            need({FileKind::Picture, seriesPictureFile(index), QStringLiteral("drawing %1 of %2").arg(index).arg(series)});
    }
}

void ContentCheck::checkMedia()
{
    const QList<VideoTitle> videos = VideoTitleTable(m_manifest.videos);
    for (int i = 0; i < videos.size(); ++i) {
        const VideoTitle &title = videos.at(i);
        if (title.caption.isEmpty() && title.file.isEmpty())
            continue; // an unused button; the manifest check names the missing row
        need({FileKind::Video, title.file.isEmpty() ? QString() : QStringLiteral("Videos/") + title.file,
              QStringLiteral("video %1 \"%2\"").arg(i).arg(title.caption)});
    }
    const QList<SoundRow> sounds = SoundTable(m_manifest.sounds);
    for (int i = 0; i < sounds.size(); ++i) {
        const SoundRow &row = sounds.at(i);
        need({FileKind::Sound, row.file.isEmpty() ? QString() : QStringLiteral("wav/") + row.file,
              QStringLiteral("sound %1 \"%2\"").arg(i).arg(row.caption)});
    }
}

void ContentCheck::checkGraphics()
{
    ContentPaths paths;
    paths.ProgramFolder = m_root;
    const QString opening = OpeningPicturePath(paths).mid(m_root.size());
    need({FileKind::Picture, opening, QStringLiteral("photo tools and screen saver, when no photo is chosen")});
    need({FileKind::Picture, paths.lowResEmblemPicture().mid(m_root.size()),
          QStringLiteral("main window on screens up to 800 pixels high")});
}

void ContentCheck::need(const Need &need)
{
    const FindingKind kind = need.kind == FileKind::Picture   ? FindingKind::Picture
                             : need.kind == FileKind::Document ? FindingKind::Document
                             : need.kind == FileKind::Video    ? FindingKind::Video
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
        problem = ContentFiles::isSafeRelativePath(need.path) ? QStringLiteral("missing")
                                                              : QStringLiteral("the name leaves the content tree");
    } else {
        ++m_report.filesChecked;
        switch (need.kind) {
        case FileKind::Picture:
            problem = pictureProblem(realPath);
            break;
        case FileKind::Document:
            problem = documentProblem(realPath);
            break;
        case FileKind::Video:
            problem = videoProblem(realPath);
            if (problem.isEmpty() && m_videoProbe)
                problem = m_videoProbe(realPath);
            break;
        case FileKind::Sound:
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

void ContentCheck::report(FindingKind kind, const QString &path, const QString &problem, const QString &neededBy,
                          bool expected)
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
