#include "overview/overviewlist.h"

#include "catalog/catalogstate.h"
#include "platform/contentfiles.h"

namespace quelvarium {

OverviewList OverviewList::ofSelection(const CatalogState &state, const ContentFiles &files)
{
    OverviewList list;
    const BrowserState &browser = state.browser;
    list.title = browser.Title.trimmed();
    const PhotoCatalog &catalog = state.catalog;
    const QString &code = browser.CollectionCode;
    // Before the first selection there is no code, and no photo belongs to it.
    if (code.isEmpty() || browser.Title == QLatin1String("panYear"))
        return list;
    const CodeCount *entry = findCode(catalog, code);
    if (!entry)
        return list;
    list.items.reserve(entry->count);
    for (int index = entry->first; index < entry->first + entry->count; ++index) {
        const QString &path = catalog.photo(index);
        // The catalogue keeps names upper-cased; the file on disk may be written otherwise.
        list.items.append({index, path, files.resolve(QStringLiteral("/"), path)});
        if (index == browser.ShownPhotoIndex)
            list.currentRow = int(list.items.size()) - 1;
    }
    return list;
}

QString OverviewList::caption(int row, bool withFileName) const
{
    QString text = QStringLiteral("%1 of %2").arg(row + 1).arg(count());
    if (withFileName)
        text += QLatin1Char('\n') + photoFileName(items.at(row).photoPath);
    return text;
}

QString OverviewList::accessibleName(int row) const
{
    return QStringLiteral("Photo of %1, %2 of %3").arg(title).arg(row + 1).arg(count());
}

int OverviewList::rowOf(int catalogIndex) const
{
    for (int row = 0; row < count(); ++row) {
        if (items.at(row).catalogIndex == catalogIndex)
            return row;
    }
    return -1;
}

} // namespace quelvarium
