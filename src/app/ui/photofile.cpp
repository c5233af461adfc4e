#include "photofile.h"

#include "platform/contentfiles.h"
#include "views/picturefiles.h"

namespace quelvarium {

QImage PhotoFile::load(const QString &path, const ContentFiles &files)
{
    if (path.isEmpty())
        return {};
    // The catalogue keeps names upper-cased; the file on disk may be written otherwise.
    // The same guarded reader as the picture panels: cut-off JPEGs and oversized pictures fail.
    return readPicture(files.resolve(QStringLiteral("/"), path));
}

} // namespace quelvarium
