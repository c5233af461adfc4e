#include "catalog/photocatalog.h"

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

} // namespace

PhotoCatalog BuildPhotoCatalog(const QString &photoFolder, std::vector<std::string> names)
{
    for (std::string &name : names)
        name = upperCased(name);
    // Byte-wise order of the upper-cased names; equal keys are equal texts, so any sort gives the
    // order of a plain exchange sort.
    std::sort(names.begin(), names.end());

    PhotoCatalog catalog;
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
