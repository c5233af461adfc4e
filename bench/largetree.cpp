#include "largetree.h"

#include "sample/samplegenerator.h"

#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quelvarium {

namespace {

namespace fs = std::filesystem;

// File systems cap the links to one file (ext4 at 65,000); a fresh copy of the photo takes over well
// before that.
constexpr int kLinksPerSource = 50000;

// The n-th extra name of a code, never one of the sample's own ("001" up to a hundred or so) and never
// the same twice: three digits from 101, then an 'x' and six digits.
std::string extraName(const std::string &code, size_t n)
{
    char number[16];
    if (n < 899)
        std::snprintf(number, sizeof number, "%03d", int(101 + n));
    else
        std::snprintf(number, sizeof number, "x%06d", int(n - 899));
    return code + number + ".jpg";
}

// The copies the links point to lie beside the content root, out of the content checker's way.
bool fillPhotoFolder(const fs::path &root, const fs::path &sources, int photoCount)
{
    const fs::path photos = root / "quelvanes";
    std::error_code error;
    fs::create_directory(sources, error);
    if (error) {
        std::fprintf(stderr, "largetree: cannot create %s: %s\n", sources.c_str(), error.message().c_str());
        return false;
    }
    std::vector<std::string> codes;
    for (int year = 53; year <= 99; ++year)
        codes.push_back(std::to_string(year));
    for (const char *code : {"A0", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "AA",
                             "AB", "AC", "AD", "AE", "GS", "EM", "MA", "B0", "B1", "TT", "ZZ"})
        codes.push_back(code);

    int existing = 0;
    for ([[maybe_unused]] const auto &entry : fs::directory_iterator(photos, error))
        ++existing;
    if (error)
        return false;

    fs::path source;
    int linksToSource = kLinksPerSource;
    for (size_t i = 0; existing < photoCount; ++i) {
        if (linksToSource >= kLinksPerSource) {
            source = sources / (std::to_string(i) + ".jpg");
            if (!fs::copy_file(photos / "53001.jpg", source, error)) {
                std::fprintf(stderr, "largetree: cannot copy the photo: %s\n", error.message().c_str());
                return false;
            }
            linksToSource = 0;
        }
        const fs::path target = photos / extraName(codes[i % codes.size()], i / codes.size());
        fs::create_hard_link(source, target, error);
        if (!error) {
            ++existing;
            ++linksToSource;
        } else if (error != std::errc::file_exists) {
            std::fprintf(stderr, "largetree: cannot link %s: %s\n", target.c_str(), error.message().c_str());
            return false;
        }
        // A name of the sample's own is only skipped; since no extra name repeats, the loop ends.
    }
    return existing == photoCount;
}

} // namespace

QString largePhotoTree(int photoCount)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> trees;
    auto found = trees.find(photoCount);
    if (found == trees.end()) {
        auto dir = std::make_unique<QTemporaryDir>();
        SampleGenerator::Options options;
        options.small = true;
        options.videos = false;
        const QString root = dir->filePath(QStringLiteral("content"));
        const bool made =
            dir->isValid() && SampleGenerator(options).generate(root) &&
            fillPhotoFolder(fs::path(root.toStdString()),
                            fs::path(dir->filePath(QStringLiteral("sources")).toStdString()), photoCount);
        if (!made)
            std::fprintf(stderr, "largetree: could not build a tree of %d photos\n", photoCount);
        found = trees.emplace(photoCount, made ? std::move(dir) : nullptr).first;
    }
    return found->second ? found->second->filePath(QStringLiteral("content")) : QString();
}

} // namespace quelvarium
