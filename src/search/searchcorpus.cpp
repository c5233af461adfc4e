/*
 * Builds the search's list of entries from a content tree. readSearchContent loads the manifest,
 * then runs the program's catalogue loader on a CatalogState whose folders all point at the root,
 * with a reporter that stays silent. searchCorpus groups the photos by photoCode and walks the
 * manifest with ContentWalk: first an entry for each title, then the documents reached through
 * titles, menus and series. A shared set of keys keeps only the first entry for each key.
 */
#include "search/searchcorpus.h"

#include "catalog/catalogloader.h"
#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "catalog/photocatalog.h"
#include "content/manifestreader.h"
#include "platform/contentfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace quelvarium {

namespace {

// Answers Ok to every report without showing anything, because no one is at the screen during a
// search build.
class SilentReporter : public ErrorReporter
{
public:
    ErrorChoice report(bool) override { return ErrorChoice::Ok; }
};

} // namespace

// Joins size, time and the opening's fields with '|', so any change to one of them gives a
// different string. A year button 3 with button 2 appears as "3/2", and the entry's index and tab
// follow its name, as in "Name(1)0".
QString SearchEntry::signature() const
{
    const OpenCommand &command = opening.command;
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
        .arg(size)
        .arg(modified)
        .arg(int(command.kind))
        .arg(command.title,
             QString::number(command.yearButton) + QLatin1Char('/') + QString::number(int(command.button)),
             command.photo,
             command.entry + QLatin1Char('(') + QString::number(command.entryIndex) + QLatin1Char(')') +
                 QString::number(opening.tab),
             opening.windowTitle, opening.place);
}

SearchContent readSearchContent(const QString &root)
{
    SearchContent content;
    // A cleaned root keeps the relative paths, and so the "doc:" keys, the same however the root
    // was typed.
    content.root = QDir::cleanPath(root);
    ContentFiles files;
    const QString manifestPath = files.resolve(content.root, QStringLiteral("manifest.json"));
    // Without a usable manifest, the content stays unreadable and searchCorpus returns nothing for
    // it.
    if (manifestPath.isEmpty())
        return content;
    ManifestLoad load = ManifestReader::fromFile(manifestPath);
    if (!load.usable)
        return content;
    content.manifest = std::move(load.manifest);
    CatalogState state;
    // With every folder at the root, the loader finds the catalogue the way the program would from
    // that tree.
    state.paths.StartFolder = content.root;
    state.paths.ProgramFolder = content.root;
    state.paths.ContentRoot = content.root;
    state.paths.DiscRoot = content.root;
    SilentReporter reporter;
    LoadPhotoCatalog(state, files, reporter);
    content.photos = state.catalog.Photos;
    content.readable = true;
    return content;
}

QList<SearchEntry> searchCorpus(const SearchContent &content, ContentFiles &files,
                                const std::atomic_bool *cancel)
{
    QList<SearchEntry> entries;
    // An unreadable tree yields an empty list, not titles alone.
    if (!content.readable)
        return entries;
    QHash<QString, QStringList> photosByCode;
    for (const QString &photo : content.photos)
        photosByCode[photoCode(photo)] << photo;
    const ContentWalk walk(content.manifest, photosByCode);
    const QDir root(content.root);
    QSet<QString> seen;

    // Called by the walk for each need; only existing files reached by a command become entries.
    const ContentWalk::Sink document = [&](const WalkNeed &need) {
        // Each need costs a look at the disc, which can be slow: a cancel skips the rest.
        if (cancel && cancel->load(std::memory_order_relaxed))
            return;
        // Skips anything that is not a document, that opens nothing, or that has no path.
        if (need.kind != WalkNeed::Kind::Document || need.opening.command.kind == OpenCommand::Kind::None ||
            need.path.isEmpty())
            return;
        // Names from the content stay inside the tree, as they do for the program.
        const QString realPath = files.resolve(content.root, need.path);
        if (realPath.isEmpty())
            return;
        const QFileInfo info(realPath);
        if (!info.isFile())
            return;
        SearchEntry entry;
        entry.realPath = realPath;
        // The key is the real path relative to the root, so a file reached from several entry
        // points gets one key, and the first need to reach it supplies its opening.
        entry.key = QStringLiteral("doc:") + root.relativeFilePath(realPath);
        if (seen.contains(entry.key))
            return;
        seen.insert(entry.key);
        entry.size = info.size();
        entry.modified = info.lastModified().toMSecsSinceEpoch();
        entry.opening = need.opening;
        entries << entry;
    };

    const QStringList titles = walk.titles();
    for (const QString &title : titles) {
        SearchEntry entry;
        entry.key = QStringLiteral("title:") + title;
        entry.opening.command = walk.selecting(title);
        entry.opening.windowTitle = title.trimmed();
        const QString code = content.manifest.codeForTitle(title);
        // "Collection" and its code when the manifest gives the title a code; otherwise the title
        // is a model year.
        entry.opening.place =
            code.isEmpty() ? QStringLiteral("Model year") : QStringLiteral("Collection ") + code;
        if (!seen.contains(entry.key)) {
            seen.insert(entry.key);
            entries << entry;
        }
    }
    // Titles are walked before menus and series, so a document reachable from both is named by its
    // title's entry point.
    for (const QString &title : titles)
        walk.title(title, document);
    walk.menus(document);
    walk.series(document);
    return entries;
}

} // namespace quelvarium
