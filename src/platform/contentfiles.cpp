#include "contentfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace quelvarium {

namespace {

std::string toNative(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

QString fromNative(const std::string &path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// The name as text, or a null string for bytes that are not UTF-8 and so cannot be named from the program.
QString decodeName(const std::string &native)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString name = decoder(QByteArrayView(native.data(), qsizetype(native.size())));
    if (decoder.hasError())
        return {};
    return name;
}

std::string cleanRoot(const QString &root)
{
    return toNative(QDir::cleanPath(root));
}

bool isAscii(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; });
}

// The key two names share when they differ only in letter case. Plain ASCII names, nearly all of the
// content, fold without a detour through QString.
std::string foldedKey(std::string_view utf8, const QString &text)
{
    if (isAscii(utf8)) {
        std::string key(utf8);
        for (char &c : key) {
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
        }
        return key;
    }
    return text.toCaseFolded().toUtf8().toStdString();
}

bool isSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

} // namespace

QStringList ContentFiles::components(const QString &path)
{
    static const QRegularExpression separators(QStringLiteral("[/\\\\]+"));
    QStringList parts = path.split(separators, Qt::SkipEmptyParts);
    parts.removeAll(QStringLiteral("."));
    return parts;
}

bool ContentFiles::isSafeRelativePath(const QString &path)
{
    if (path.contains(QChar(0)))
        return false;
    // A drive letter ("C:") names another root.
    if (path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter())
        return false;
    const QStringList parts = components(path);
    return std::none_of(parts.cbegin(), parts.cend(),
                        [](const QString &p) { return p == QLatin1String(".."); });
}

bool ContentFiles::isPlainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           std::none_of(name.cbegin(), name.cend(), [](QChar c) { return isSeparator(c) || c.isNull(); }) &&
           isSafeRelativePath(name);
}

QRegularExpression ContentFiles::patternExpression(const QString &pattern)
{
    // The old wildcard "*.*" meant every file, dot or no dot.
    const QString wildcard = pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern;
    return QRegularExpression(QRegularExpression::wildcardToRegularExpression(wildcard),
                              QRegularExpression::CaseInsensitiveOption);
}

bool ContentFiles::matchesPattern(const QString &name, const QString &pattern)
{
    return patternExpression(pattern).match(name).hasMatch();
}

void ContentFiles::addName(Listing &listing, std::string native)
{
    QString text;
    if (!isAscii(native)) {
        text = decodeName(native);
        if (text.isNull())
            return;
    }
    auto [place, added] = listing.byFolded.try_emplace(foldedKey(native, text), native);
    if (!added && native < place->second)
        place->second = std::move(native);
}

const ContentFiles::Listing &ContentFiles::listing(const std::string &folder) const
{
    auto found = m_listings.find(folder);
    if (found != m_listings.end() && found->second.complete)
        return found->second;
    Listing entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        addName(entries, it->path().filename().native());
    return m_listings.insert_or_assign(folder, std::move(entries)).first->second;
}

void ContentFiles::adoptListing(const QString &folder, const std::vector<std::string> &names) const
{
    Listing entries;
    entries.complete = false;
    entries.byFolded.reserve(names.size());
    for (const std::string &name : names)
        addName(entries, name);
    m_listings.insert_or_assign(cleanRoot(folder), std::move(entries));
}

std::string ContentFiles::findComponent(const std::string &folder, const QString &component) const
{
    const std::string exact = toNative(component);
    std::error_code error;
    if (fs::exists(fs::path(folder) / exact, error))
        return exact;
    const std::string key = foldedKey(exact, component);
    auto cached = m_listings.find(folder);
    if (cached != m_listings.end()) {
        const auto hit = cached->second.byFolded.find(key);
        if (hit != cached->second.byFolded.end())
            return hit->second;
        if (cached->second.complete)
            return {};
    }
    const Listing &entries = listing(folder);
    const auto hit = entries.byFolded.find(key);
    return hit != entries.byFolded.end() ? hit->second : std::string();
}

std::string ContentFiles::resolveNative(const QString &root, const QStringList &parts, int count) const
{
    std::string current = cleanRoot(root);
    for (int i = 0; i < count; ++i) {
        const std::string name = findComponent(current, parts.at(i));
        if (name.empty())
            return {};
        current = (fs::path(current) / name).native();
    }
    return current;
}

QString ContentFiles::resolve(const QString &root, const QString &path) const
{
    if (root.isEmpty() || !isSafeRelativePath(path))
        return {};
    const QStringList parts = components(path);
    const std::string found = resolveNative(root, parts, int(parts.size()));
    if (found.empty())
        return {};
    std::error_code error;
    if (!fs::exists(found, error))
        return {};
    return fromNative(found);
}

QStringList ContentFiles::list(const QString &root, const QString &folder, const QString &pattern) const
{
    if (pattern.isEmpty() || std::any_of(pattern.cbegin(), pattern.cend(), isSeparator))
        return {};
    const QString dir = resolve(root, folder);
    if (dir.isEmpty())
        return {};
    const QRegularExpression matcher = patternExpression(pattern);
    const std::string native = toNative(dir);
    // The listing is read fresh, so it also renews the cached one.
    m_listings.erase(native);
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(native, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError))
            continue;
        std::string name = it->path().filename().native();
        const QString decoded = decodeName(name);
        if (!decoded.isNull() && matcher.match(decoded).hasMatch())
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    QStringList result;
    result.reserve(qsizetype(names.size()));
    for (const std::string &name : names)
        result.append(decodeName(name));
    return result;
}

QString ContentFiles::pathForWriting(const QString &root, const QString &path)
{
    if (root.isEmpty() || !isSafeRelativePath(path))
        return {};
    const QStringList parts = components(path);
    if (parts.isEmpty())
        return {};
    std::string current = cleanRoot(root);
    int i = 0;
    for (; i < parts.size(); ++i) {
        const std::string name = findComponent(current, parts.at(i));
        if (name.empty())
            break;
        current = (fs::path(current) / name).native();
    }
    // The write changes the listing of the last folder that exists, and of every folder it creates.
    invalidate(fromNative(current));
    QString result = fromNative(current);
    for (; i < parts.size(); ++i) {
        result += QLatin1Char('/') + parts.at(i);
        invalidate(result);
    }
    return result;
}

void ContentFiles::invalidate(const QString &folder)
{
    m_listings.erase(cleanRoot(folder));
}

} // namespace quelvarium
