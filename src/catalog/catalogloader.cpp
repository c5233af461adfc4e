#include "catalog/catalogloader.h"

#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "catalog/folderlisting.h"
#include "platform/contentfiles.h"

#include <QString>
#include <algorithm>

namespace quelvarium {

namespace {

bool isAscii(const std::string &bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The sort key of a photo name: its upper-cased bytes. Names that are not UTF-8 have only their ASCII
// letters upper-cased, so they still sort, count and show, byte for byte.
std::string upperCased(const std::string &name)
{
    if (!isAscii(name)) {
        const QByteArray bytes = QByteArray::fromStdString(name);
        const QString text = QString::fromUtf8(bytes);
        if (text.toUtf8() == bytes)
            return text.toUpper().toUtf8().toStdString();
    }
    std::string upper = name;
    for (char &c : upper) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    }
    return upper;
}

// Lists a folder, reporting a folder that cannot be listed until it can be or the person gives up.
bool listWithRetry(const ContentFiles &files, const QString &root, const QString &folder,
                   ErrorReporter &reporter, FolderListing &listing)
{
    for (;;) {
        listing = ListFiles(files.resolve(root.isEmpty() ? QStringLiteral("/") : root, folder));
        if (listing.ok)
            return true;
        if (reporter.report(true) != ErrorChoice::Retry)
            return false;
    }
}

void buildPhotos(PhotoCatalog &catalog, const QString &photoFolder, std::vector<std::string> names)
{
    for (std::string &name : names)
        name = upperCased(name);
    // Byte-wise order of the upper-cased names; equal keys are equal texts, so any sort gives the
    // order of a plain exchange sort.
    std::sort(names.begin(), names.end());

    catalog = PhotoCatalog{};
    catalog.Photos.reserve(qsizetype(names.size()));
    catalog.PhotoOrdinals.reserve(qsizetype(names.size()));
    for (const std::string &name : names) {
        const QString fileName = QString::fromUtf8(name);
        const QString code = fileName.left(2);
        if (catalog.CodeCounts.empty() || catalog.CodeCounts.back().code != code)
            catalog.CodeCounts.push_back({code, 0});
        const int ordinal = ++catalog.CodeCounts.back().count;
        catalog.PhotoOrdinals.append(QString::number(ordinal));
        catalog.Photos.append(photoFolder + fileName);
    }
}

} // namespace

bool LoadPhotoCatalog(CatalogState &state, const ContentFiles &files, ErrorReporter &reporter)
{
    state.browser.PendingErrorCode = QStringLiteral("ER037");

    FolderListing photos;
    const QString photoFolder = state.paths.photoFolder();
    if (!listWithRetry(files, state.paths.ContentRoot, QStringLiteral("quelvanes"), reporter, photos))
        return false;
    buildPhotos(state.catalog, photoFolder, std::move(photos.names));

    FolderListing clipArt;
    const QString clipArtFolder = state.paths.clipArtFolder();
    if (!listWithRetry(files, state.paths.ProgramFolder, QStringLiteral("clipart"), reporter, clipArt))
        return false;
    std::vector<std::string> names;
    std::copy_if(clipArt.names.begin(), clipArt.names.end(), std::back_inserter(names),
                 [](const std::string &name) { return HasExtension(name, ".jpg"); });
    std::sort(names.begin(), names.end());
    state.clipArt.Paths.clear();
    state.clipArt.Paths.reserve(qsizetype(names.size()));
    for (const std::string &name : names)
        state.clipArt.Paths.append(clipArtFolder + QString::fromUtf8(name));
    return true;
}

} // namespace quelvarium
