/*
 * Lists the files a photo or video copy moves to the hard drive, and copies one file in chunks
 * while reporting progress through callbacks. photoCopyItems and videoCopyItems both turn names
 * into source and target pairs through itemFor, which asks ContentFiles for the real file.
 * BuildVideoList fills CopyState::VideoList, which videoCopyItems then reads. CopyFileInChunks
 * draws down CopyState::BytesLeft, which is shared by every file of one copy, so it must be set to
 * the kind's estimate before the first file.
 */
#include "copyjob.h"

#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "catalog/folderlisting.h"
#include "harddrive/copystate.h"
#include "platform/contentfiles.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace quelvarium {

namespace {

QString rootOf(const QString &folder)
{
    // An empty folder becomes "/" so that resolve always gets a root.
    return folder.isEmpty() ? QStringLiteral("/") : folder;
}

// The item for one content file: the real file when it exists, its real name for the target.
CopyItem itemFor(const ContentFiles &files, const QString &root, const QString &path, const QString &name,
                 const QString &targetFolder)
{
    const QString found = files.resolve(root, path);
    // Nothing was found, so the cleaned spelled path becomes the source; the copy then fails on it
    // and reports it, and the target keeps the catalogue name.
    if (found.isEmpty())
        return {QDir::cleanPath(root + path), targetFolder + name};
    // The target takes the found file's name as it is spelled on disk, not the catalogue's
    // upper-cased spelling.
    return {found, targetFolder + QFileInfo(found).fileName()};
}

} // namespace

double overallPercent(qint64 bytesLeft, qint64 sizeEstimate)
{
    // A zero or negative estimate counts as finished, which also avoids dividing by zero.
    if (sizeEstimate <= 0)
        return 100;
    // For example, 235,500,000 bytes left of 471,000,000 gives 50; once more bytes are copied than
    // estimated, BytesLeft goes negative and the value is clamped to 100.
    return std::clamp(100.0 - double(bytesLeft) / double(sizeEstimate) * 100.0, 0.0, 100.0);
}

CopyOutcome CopyFileInChunks(const QString &source, const QString &target, CopyState &state,
                             const CopyGauges &gauges)
{
    const qint64 estimate = copyKindInfo(state.kind).sizeEstimate;
    const CopyOutcome outcome = copyFileChunked(
        source, target, kCopyPanelChunk,
        [&](qint64 chunk, qint64 length) {
            if (gauges.showFile)
                gauges.showFile(source);
            if (gauges.perFile)
                gauges.perFile(double(kCopyPanelChunk * chunk) / double(length) * 100.0);
            // A whole chunk is taken off each time, and the count carries over from one file to
            // the next.
            state.BytesLeft -= kCopyPanelChunk;
            if (gauges.overall)
                gauges.overall(overallPercent(state.BytesLeft, estimate));
            // Lets the windows repaint, and lets other handlers run, between chunks.
            if (gauges.processEvents)
                gauges.processEvents();
        },
        gauges.carryOn);
    // The final part, smaller than a chunk, never reaches the callback, so the gauge is set to 100
    // here.
    if (outcome.ok && gauges.perFile)
        gauges.perFile(100);
    return outcome;
}

QList<CopyItem> photoCopyItems(const QStringList &photos, const ContentFiles &files,
                               const QString &targetFolder)
{
    static const QString marker = QStringLiteral("/quelvanes/");
    QList<CopyItem> items;
    for (const QString &photo : photos) {
        // The marker is matched without regard to case, and only its first occurrence counts.
        const qsizetype at = photo.indexOf(marker, 0, Qt::CaseInsensitive);
        // Photos whose path has no marker are left out of the copy.
        if (at < 0)
            continue;
        const QString name = photo.mid(at + marker.size());
        if (!ContentFiles::isPlainName(name))
            continue; // a name with a folder in it could write outside the target folder
        // Photo paths are resolved from the root "/", whereas video names are resolved under the
        // program folder.
        items << itemFor(files, QStringLiteral("/"), photo, name, targetFolder);
    }
    return items;
}

bool BuildVideoList(CopyState &copy, CatalogState &state, const ContentFiles &files, ErrorReporter &reporter)
{
    // The code is set before the listing is tried, so that the reporter shows ER055 if the listing
    // fails.
    state.browser.PendingErrorCode = QStringLiteral("ER055");
    // Cleared first so that a repeated run does not append to the names of an earlier one.
    copy.VideoList.clear();
    for (;;) {
        const FolderListing listing =
            listFiles(files.resolve(rootOf(state.paths.ProgramFolder), QStringLiteral("/Videos")));
        if (listing.ok) {
            for (const std::string &name : listing.names)
                copy.VideoList << QString::fromStdString(name).toUpper();
            return true;
        }
        // Any answer other than Retry ends the loop with false and leaves VideoList empty.
        if (reporter.report(true) != ErrorChoice::Retry)
            return false;
    }
}

QList<CopyItem> videoCopyItems(const QStringList &videos, const QString &programFolder,
                               const ContentFiles &files, const QString &targetFolder)
{
    QList<CopyItem> items;
    for (const QString &name : videos) {
        // Names that contain a folder are skipped, as photo names are, so that no target lands
        // outside targetFolder.
        if (ContentFiles::isPlainName(name))
            items << itemFor(files, rootOf(programFolder), QStringLiteral("/Videos/") + name, name,
                             targetFolder);
    }
    return items;
}

} // namespace quelvarium
