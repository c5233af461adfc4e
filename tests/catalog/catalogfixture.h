#pragma once

#include "catalog/catalogstate.h"
#include "content/manifest.h"

#include <QStringList>
#include <QTemporaryDir>

namespace quelvarium {

// A content tree in a temporary folder, with the catalogue state pointing at it.
class CatalogFixture
{
public:
    CatalogFixture();

    QString root() const { return m_dir.path(); }
    // Creates empty files in a folder below the root (created as needed).
    void addFiles(const QString &folder, const QStringList &names) const;
    // Photo names for a code: code + "001.jpg" ... in the content's fixed-width form.
    static QStringList photoNames(const QString &code, int count);

    CatalogState state;

private:
    QTemporaryDir m_dir;
};

// A manifest with a title for every collection ("Title BB " and so on, one trailing blank) and own web
// sites for some of them.
Manifest collectionManifest();
QString collectionTitle(const QString &code);

} // namespace quelvarium
