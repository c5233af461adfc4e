#include "catalog/photocatalog.h"

#include <algorithm>

namespace quelvarium {

PhotoCatalog buildPhotoCatalog(const QString &photoFolder, const std::vector<std::string> &names)
{
    // Names are sorted and counted as the program holds them: a name that is not UTF-8 gets a
    // replacement character for each bad byte, so two such names can come out the same. Sorting the raw
    // bytes instead would split a code into runs apart from each other, counted twice.
    // The key is the upper-cased name in UTF-8: its byte order is the catalogue's. Equal keys are equal
    // texts, so any sort gives the order of a plain exchange sort.
    std::vector<std::string> keys;
    keys.reserve(names.size());
    for (const std::string &name : names) {
        // The program's photo paths split at either separator; a name holding a backslash (which no
        // name on the disc can) would lose its first part and count under a code it does not have.
        if (name.find('\\') != std::string::npos)
            continue;
        const bool ascii = std::all_of(name.begin(), name.end(),
                                       [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; });
        if (ascii) {
            // Nearly every name: upper-cased byte by byte, as QString would, without the detour.
            std::string key = name;
            for (char &c : key) {
                if (c >= 'a' && c <= 'z')
                    c = char(c - 'a' + 'A');
            }
            keys.push_back(std::move(key));
        } else {
            keys.push_back(QString::fromUtf8(name).toUpper().toUtf8().toStdString());
        }
    }
    std::sort(keys.begin(), keys.end());

    PhotoCatalog catalog;
    catalog.Photos.reserve(qsizetype(keys.size()));
    for (const std::string &key : keys) {
        const QString fileName = QString::fromUtf8(key);
        const QStringView code = QStringView(fileName).left(2);
        if (catalog.CodeCounts.empty() || catalog.CodeCounts.back().code != code)
            catalog.CodeCounts.push_back({code.toString(), 0, int(catalog.Photos.size()) + 1});
        ++catalog.CodeCounts.back().count;
        catalog.Photos.append(photoFolder + fileName);
    }
    return catalog;
}

QString photoFileName(const QString &photoPath)
{
    // Either separator: paths typed in the content's own texts use backslashes.
    const qsizetype slash = std::max(photoPath.lastIndexOf(u'/'), photoPath.lastIndexOf(u'\\'));
    return photoPath.mid(slash + 1);
}

QString fileNameBoxText(const QString &photoPath)
{
    constexpr int boxLength = 12;
    return photoFileName(photoPath).left(boxLength);
}

QString photoCode(const QString &photoPath)
{
    return photoFileName(photoPath).left(2);
}

namespace {

// A UTF-16 unit's place in code point order: surrogates, which stand for characters beyond the basic plane,
// go after all of it. A code can end in half a pair (its first two units), which keeps its place too.
uint codePointRank(QChar unit)
{
    return unit.isSurrogate() ? unit.unicode() + 0x10000u : unit.unicode();
}

bool codeBefore(QStringView a, QStringView b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](QChar x, QChar y) { return codePointRank(x) < codePointRank(y); });
}

} // namespace

const CodeCount *findCode(const PhotoCatalog &catalog, QStringView code)
{
    const auto &codes = catalog.CodeCounts;
    const auto it =
        std::lower_bound(codes.begin(), codes.end(), code,
                         [](const CodeCount &entry, QStringView c) { return codeBefore(entry.code, c); });
    return it != codes.end() && it->code == code ? &*it : nullptr;
}

const CodeCount *codeOfPhoto(const PhotoCatalog &catalog, int index)
{
    if (index < 1 || index > catalog.PhotoCount())
        return nullptr;
    const auto &codes = catalog.CodeCounts;
    const auto after = std::upper_bound(codes.begin(), codes.end(), index,
                                        [](int i, const CodeCount &entry) { return i < entry.first; });
    return after == codes.begin() ? nullptr : &*std::prev(after);
}

QString PhotoCatalog::ordinal(int index) const
{
    const CodeCount *code = codeOfPhoto(*this, index);
    return code ? QString::number(index - code->first + 1) : QString();
}

int firstPhotoOfCode(const PhotoCatalog &catalog, const QString &code)
{
    const CodeCount *entry = findCode(catalog, code);
    return entry ? entry->first : 0;
}

QStringList neighbourPhotos(const PhotoCatalog &catalog, int index, bool forward)
{
    const int count = catalog.PhotoCount();
    if (index < 1 || index > count)
        return {};
    // The catalogue is sorted by name, so the photos of a code stand together: the run around index.
    const CodeCount *code = codeOfPhoto(catalog, index);
    if (!code)
        return {};
    const int first = code->first;
    const int last = code->first + code->count - 1;
    const int next = index < last ? index + 1 : first;
    const int previous = index > first ? index - 1 : last;
    const int ahead = forward ? next : previous;
    const int behind = forward ? previous : next;
    QStringList paths;
    for (int j : {ahead, behind}) {
        if (j != index && !paths.contains(catalog.photo(j)))
            paths.append(catalog.photo(j));
    }
    return paths;
}

void LookupCodeCount(const PhotoCatalog &catalog, const QString &code, QString &codeCountText)
{
    if (const CodeCount *entry = findCode(catalog, code))
        codeCountText = entry->text();
}

} // namespace quelvarium
