/*
 * Lists a folder's regular files through std::filesystem as raw bytes and tells a missing folder
 * (empty, ok) from an unreadable one (empty, not ok). A case-folding suffix test is used to filter
 * those names by extension.
 */
#include "catalog/folderlisting.h"

#include <QFile>
#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace quelvarium {

namespace {

fs::path toPath(const QString &path)
{
    // Local 8-bit encoding of the path, so the std path names the same file on disk.
    return fs::path(QFile::encodeName(path).toStdString());
}

} // namespace

FolderListing listFiles(const QString &folder)
{
    FolderListing listing;
    if (folder.isEmpty())
        return listing;
    const fs::path dir = toPath(folder);
    std::error_code ec;
    const fs::file_status status = fs::status(dir, ec);
    // Checked before ec, so a missing folder counts as an empty listing, not a failure.
    if (status.type() == fs::file_type::not_found)
        return listing;
    if (ec || status.type() != fs::file_type::directory) {
        listing.ok = false;
        return listing;
    }
    fs::directory_iterator it(dir, ec);
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().native();
        if (name.empty() || name.front() == '.')
            continue;
        // A separate error code: an entry whose type cannot be read is skipped rather than failing
        // the whole listing.
        std::error_code typeError;
        if (it->is_regular_file(typeError))
            listing.names.push_back(std::move(name));
    }
    // A failed step mid-listing discards what was gathered, so a partial listing is never handed
    // out as complete.
    if (ec) {
        listing.ok = false;
        listing.names.clear();
    }
    return listing;
}

bool hasExtension(const std::string &name, std::string_view extension)
{
    if (name.size() < extension.size())
        return false;
    // Compares the name's tail, folding only ASCII A-Z: "IMG.JPG" matches ".jpg", but an
    // upper-case extension argument never matches a lower-case name.
    return std::equal(
        extension.begin(), extension.end(), name.end() - qsizetype(extension.size()),
        [](char lower, char c) { return lower == (c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c); });
}

} // namespace quelvarium
