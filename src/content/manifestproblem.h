#pragma once

#include <QString>

namespace quelvarium {

// One thing wrong in a manifest: the file, where in it (a JSON path such as "videos[3].file", empty for
// the file as a whole) and what is wrong.
struct ManifestProblem
{
    QString file;
    QString path;
    QString message;

    QString text() const
    {
        return path.isEmpty() ? file + QLatin1String(": ") + message
                              : file + QLatin1String(": ") + path + QLatin1String(": ") + message;
    }
    bool operator==(const ManifestProblem &) const = default;
};

} // namespace quelvarium
