#include "catalog/photocatalog.h"

#include <algorithm>

namespace quelvarium {

PhotoCatalog BuildPhotoCatalog(const QString &photoFolder, const std::vector<std::string> &names)
{
    // Names are sorted and counted as the program holds them: a name that is not UTF-8 gets a
    // replacement character for each bad byte, so two such names can come out the same. Sorting the raw
    // bytes instead would split a code into runs apart from each other, counted twice.
    struct Entry
    {
        std::string key; // the upper-cased name in UTF-8: its byte order is the catalogue's
        QString fileName;
    };
    std::vector<Entry> entries;
    entries.reserve(names.size());
    for (const std::string &name : names) {
        QString fileName = QString::fromUtf8(name).toUpper();
        entries.push_back({fileName.toUtf8().toStdString(), std::move(fileName)});
    }
    // Equal keys are equal texts, so any sort gives the order of a plain exchange sort.
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.key < b.key; });

    PhotoCatalog catalog;
    catalog.Photos.reserve(qsizetype(entries.size()));
    catalog.PhotoOrdinals.reserve(qsizetype(entries.size()));
    for (const Entry &entry : entries) {
        const QString code = entry.fileName.left(2);
        if (catalog.CodeCounts.empty() || catalog.CodeCounts.back().code != code)
            catalog.CodeCounts.push_back({code, 0});
        const int ordinal = ++catalog.CodeCounts.back().count;
        catalog.PhotoOrdinals.append(QString::number(ordinal));
        catalog.Photos.append(photoFolder + entry.fileName);
    }
    return catalog;
}

QString PhotoFileName(const QString &photoPath)
{
    return photoPath.mid(photoPath.lastIndexOf(QLatin1Char('/')) + 1);
}

QString PhotoCode(const QString &photoPath)
{
    return PhotoFileName(photoPath).left(2);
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
