#pragma once

#include "content/manifestreader.h"

#include <QString>
#include <future>
#include <optional>

namespace quelvarium {

// The content manifest read and checked on a second core from the first line of main, while the
// application connects to the window system: milliseconds of JSON the start no longer waits for. The start
// takes the result only for the very file it reads; for any other it reads as before.
class ManifestPrefetch
{
public:
    explicit ManifestPrefetch(const QString &path);
    ~ManifestPrefetch();
    ManifestPrefetch(const ManifestPrefetch &) = delete;
    ManifestPrefetch &operator=(const ManifestPrefetch &) = delete;

    // The load of path when it is the file read ahead, once (waiting for the read to end); nothing for
    // any other path or a second time.
    std::optional<ManifestLoad> take(const QString &path);

private:
    QString m_path;
    std::future<ManifestLoad> m_load;
};

} // namespace quelvarium
