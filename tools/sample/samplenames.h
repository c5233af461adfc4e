#pragma once

#include <QString>
#include <cstdint>

namespace quelvarium {

// The file names the program derives from a title or a year. The generator uses the same rules so that
// every name the program can ask for exists in the tree (or is missing on purpose).
class SampleNames
{
public:
    static QString yearCode(int year);                         // 1957 -> "57", 2005 -> "A5", 2012 -> "AC"
    static QString photoFile(const QString &code, int number); // "57003.jpg"

    // Text views, by the rules for a title that matched no collection row.
    static QString descriptionDoc(const QString &title);
    static QString optionsDoc(const QString &title);
    static QString statisticsDoc(const QString &title);
    static QString colorsDoc(const QString &title);
    static QString nostalgiaDoc(const QString &title); // below nostalgia/

    // Pictures, as paths below the content root, by the same rules.
    static QString scriptPicture(const QString &title);
    static QString nosePicture(const QString &title);
    static QString rearPicture(const QString &title);
    static QString sidePicture(const QString &title);
    static QString clipArtPicture(const QString &title);
    static QString brochurePicture(const QString &title);

    // The per-year insignia files of the slide show, by two-digit number ("05" for 2005).
    static QString insigniaRear(const QString &nn);
    static QString insigniaSide(const QString &nn);
    static QString insigniaFront(const QString &nn);
    static QString insigniaScript(const QString &nn);

    // A stable seed for the pictures and texts of one name: the output must not change between runs.
    static std::uint32_t seed(const QString &text);
};

} // namespace quelvarium
