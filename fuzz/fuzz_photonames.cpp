// Any bytes, split at '/' into the file names of a photo folder (the one byte besides NUL a name cannot
// hold). The catalogue built from them must keep every photo, count each code once, and number the
// photos of a code 1, 2, 3... in a row, since the counter shows "ordinal of count" from these lists.
#include "catalog/photocatalog.h"

#include <QHash>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "photo catalogue: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace quelvarium;
    std::vector<std::string> names;
    std::string name;
    for (std::size_t i = 0; i <= size; ++i) {
        if (i == size || data[i] == '/') {
            // The folder listing leaves out dot files.
            if (!name.empty() && name.front() != '.')
                names.push_back(name);
            name.clear();
        } else if (data[i] != 0) {
            name.push_back(char(data[i]));
        }
    }
    const QString folder = QStringLiteral("/content/quelvanes/");
    const PhotoCatalog catalog = buildPhotoCatalog(folder, names);

    // Names holding a backslash are left out: the program's paths split there.
    const auto photos = std::count_if(names.begin(), names.end(),
                                      [](const std::string &n) { return n.find('\\') == std::string::npos; });
    check(catalog.PhotoCount() == int(photos), "a photo was lost or added");
    QHash<QString, int> counts;
    for (const CodeCount &entry : catalog.CodeCounts) {
        check(!counts.contains(entry.code), "a code is counted twice");
        check(entry.count > 0, "a code without photos is counted");
        counts.insert(entry.code, entry.count);
    }
    QHash<QString, int> seen;
    for (int i = 1; i <= catalog.PhotoCount(); ++i) {
        const QString &path = catalog.photo(i);
        check(path.startsWith(folder) && photoFileName(path).size() == path.size() - folder.size(),
              "a photo path leaves its folder");
        const QString code = photoCode(path);
        check(counts.contains(code), "a photo's code is not counted");
        // The code's entry, found by its text, is the run the photo stands in.
        const CodeCount *entry = findCode(catalog, code);
        check(entry && codeOfPhoto(catalog, i) == entry, "a photo stands outside its code's run");
        const int ordinal = ++seen[code];
        check(catalog.ordinal(i) == QString::number(ordinal),
              "the photos of a code are not numbered in a row");
        check(ordinal <= counts.value(code), "a code has more photos than its count");
        QString countText;
        LookupCodeCount(catalog, code, countText);
        check(countText == CodeCount{code, counts.value(code)}.text(), "the count of a code is not found");
    }
    return 0;
}
