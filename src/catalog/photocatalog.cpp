#include "catalog/photocatalog.h"

namespace quelvarium {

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
