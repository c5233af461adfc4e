#pragma once

#include <QString>

namespace quelvarium {

struct Manifest;

// Title of a photo code in the slide show: "1999" for "99", "2005" for "A5", "2012" for "AC", the
// collection's title (from the manifest) for a collection code; empty for a code the manifest lacks.
QString slideTitleForCode(const QString &code, const Manifest &manifest);
// The same for a photo path, by the code at the start of its file name.
QString SlideTitleForPhoto(const QString &photoPath, const Manifest &manifest);

// Caption of a clip-art picture by the first two letters of its file name: four prefixes name a
// collection, all other pictures show the first four characters of their name (the year).
QString ClipArtCaption(const QString &fileName, const Manifest &manifest);

// The four pictures of an insignia set, content paths below the program folder; empty where the year has
// no such picture.
struct InsigniaFiles
{
    QString rear;   // Image1
    QString side;   // Picture2
    QString front;  // Picture3
    QString script; // Picture4
};

// Two digits of an insignia year number: "53".."99", "00".."14".
QString insigniaDigits(int year);
// The set of year 53..114, or of the special set (115) under the manifest's tag.
InsigniaFiles insigniaFilesOf(int year, const QString &specialTag);
// "1953 ", "2005 ": the insignia caption, with its trailing blank.
QString insigniaCaption(int year);

} // namespace quelvarium
