#include "largetree.h"

#include "sample/samplegenerator.h"

#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace quelvarium {

QString largePhotoTree(int photoCount)
{
    static QTemporaryDir dir;
    static const bool made = [photoCount] {
        SampleGenerator::Options options;
        options.small = true;
        options.videos = false;
        SampleGenerator generator(options);
        if (!generator.generate(dir.path()))
            return false;
        namespace fs = std::filesystem;
        const fs::path photos = fs::path(dir.path().toStdString()) / "quelvanes";
        const fs::path source = photos / "53001.jpg";
        std::vector<std::string> codes;
        for (int year = 53; year <= 99; ++year)
            codes.push_back(std::to_string(year));
        for (const char *code : {"A0", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "AA",
                                 "AB", "AC", "AD", "AE", "GS", "EM", "MA", "B0", "B1", "TT", "ZZ"})
            codes.push_back(code);
        int existing = 0;
        for ([[maybe_unused]] const auto &entry : fs::directory_iterator(photos))
            ++existing;
        std::error_code error;
        for (int i = 0; existing < photoCount; ++i) {
            const std::string &code = codes[size_t(i) % codes.size()];
            char number[8];
            std::snprintf(number, sizeof number, "%03d", 101 + int(i / codes.size()) % 899);
            const fs::path target = photos / (code + (i / codes.size() >= 899 ? "x" : "") + number + ".jpg");
            fs::create_hard_link(source, target, error);
            if (!error)
                ++existing;
        }
        return existing == photoCount;
    }();
    return made ? dir.path() : QString();
}

} // namespace quelvarium
