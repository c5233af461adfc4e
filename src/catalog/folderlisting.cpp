#include "catalog/folderlisting.h"

#include <QFile>
#include <QStringList>
#include <filesystem>

namespace fs = std::filesystem;

namespace quelvarium {

namespace {

fs::path toPath(const QString &path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

QString fromPath(const fs::path &path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

} // namespace

QString ResolveCaseInsensitive(const QString &path)
{
    std::error_code ec;
    if (path.isEmpty() || fs::exists(toPath(path), ec))
        return path;

    const QStringList parts = path.split(QLatin1Char('/'));
    QString resolved = parts.first(); // "" for an absolute path
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        const QString exact = resolved + QLatin1Char('/') + part;
        if (part.isEmpty() || fs::exists(toPath(exact), ec)) {
            resolved = exact;
            continue;
        }
        QString match;
        const QString parent = resolved.isEmpty() ? QStringLiteral("/") : resolved;
        for (fs::directory_iterator it(toPath(parent), ec), end; !ec && it != end; it.increment(ec)) {
            const QString name = fromPath(it->path().filename());
            if (name.compare(part, Qt::CaseInsensitive) == 0) {
                match = name;
                break;
            }
        }
        if (match.isEmpty())
            return path;
        resolved += QLatin1Char('/') + match;
    }
    return resolved;
}

FolderListing ListFiles(const QString &folder)
{
    FolderListing listing;
    const fs::path dir = toPath(ResolveCaseInsensitive(folder));
    std::error_code ec;
    const fs::file_status status = fs::status(dir, ec);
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
        std::error_code typeError;
        if (it->is_regular_file(typeError))
            listing.names.push_back(std::move(name));
    }
    if (ec) {
        listing.ok = false;
        listing.names.clear();
    }
    return listing;
}

} // namespace quelvarium
