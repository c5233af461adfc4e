#pragma once

#include <cstdlib>
#include <cstring>

namespace quelvarium {

// The photo count a bench was asked for with "--photos=N", taken out of argv before Google Benchmark
// sees it; fallback when not given.
inline int photoCountArgument(int &argc, char **argv, int fallback)
{
    int count = fallback;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--photos=", 9) == 0)
            count = std::atoi(argv[i] + 9);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return count;
}

} // namespace quelvarium
