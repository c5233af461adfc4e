/*
 * Finds a photo's 1-based index by file name alone, case-insensitively, by a linear scan.
 */
#include "catalog/photobyname.h"

#include "catalog/photocatalog.h"

namespace quelvarium {

int photoIndexByName(const PhotoCatalog &catalog, const QString &photo)
{
    const QString name = photoFileName(photo);
    // A path ending in a separator has no name and gives 0.
    if (name.isEmpty())
        return 0;
    for (int j = 1; j <= catalog.PhotoCount(); ++j) {
        if (photoFileName(catalog.photo(j)).compare(name, Qt::CaseInsensitive) == 0)
            return j;
    }
    return 0;
}

} // namespace quelvarium
