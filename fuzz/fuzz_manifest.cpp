// Any bytes, read as a manifest. Whatever the reader keeps must be a manifest the writer writes and the
// reader reads back unchanged and without complaint: a field the reader lets through but the writer cannot
// express, or one it checks only on the way in, shows up here.
#include "content/manifestreader.h"
#include "content/manifestwriter.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace quelvarium;
    const QString name = QStringLiteral("manifest.json");
    const ManifestLoad first =
        ManifestReader::fromJson(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), name);
    if (!first.usable)
        return 0;
    const ManifestLoad second = ManifestReader::fromJson(manifestToJson(first.manifest), name);
    if (!second.usable || !second.problems.isEmpty() || !(second.manifest == first.manifest)) {
        std::fprintf(stderr, "manifest changes when written and read back (%lld problems)\n",
                     static_cast<long long>(second.problems.size()));
        for (const ManifestProblem &problem : second.problems)
            std::fprintf(stderr, "  %s\n", qPrintable(problem.text()));
        std::abort();
    }
    return 0;
}
