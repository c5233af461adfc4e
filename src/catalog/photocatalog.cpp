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
    catalog.PhotoOrdinals.reserve(qsizetype(keys.size()));
    for (const std::string &key : keys) {
        const QString fileName = QString::fromUtf8(key);
        const QStringView code = QStringView(fileName).left(2);
        if (catalog.CodeCounts.empty() || catalog.CodeCounts.back().code != code)
            catalog.CodeCounts.push_back({code.toString(), 0});
        const int ordinal = ++catalog.CodeCounts.back().count;
        catalog.PhotoOrdinals.append(QString::number(ordinal));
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

int firstPhotoOfCode(const PhotoCatalog &catalog, const QString &code)
{
    for (int j = 1; j <= catalog.PhotoCount(); ++j) {
        if (photoCode(catalog.photo(j)) == code)
            return j;
    }
    return 0;
}

QStringList neighbourPhotos(const PhotoCatalog &catalog, int index, bool forward)
{
    const int count = catalog.PhotoCount();
    if (index < 1 || index > count)
        return {};
    // The catalogue is sorted by name, so the photos of a code stand together: the run around index.
    const QString code = photoCode(catalog.photo(index));
    auto inCode = [&](int j) { return j >= 1 && j <= count && photoCode(catalog.photo(j)) == code; };
    int first = index;
    int last = index;
    const auto nextOf = [&](int j) {
        if (inCode(j + 1))
            return j + 1;
        while (inCode(first - 1))
            --first;
        return first;
    };
    const auto previousOf = [&](int j) {
        if (inCode(j - 1))
            return j - 1;
        while (inCode(last + 1))
            ++last;
        return last;
    };
    const int ahead = forward ? nextOf(index) : previousOf(index);
    const int behind = forward ? previousOf(index) : nextOf(index);
    QStringList paths;
    for (int j : {ahead, behind}) {
        if (j != index && !paths.contains(catalog.photo(j)))
            paths.append(catalog.photo(j));
    }
    return paths;
}

void LookupCodeCount(const PhotoCatalog &catalog, const QString &code, QString &codeCountText)
{
    for (const CodeCount &entry : catalog.CodeCounts) {
        if (entry.code == code) {
            codeCountText = entry.text();
            return;
        }
    }
}

} // namespace quelvarium
