/*
 * Turns photo codes, clip-art file names and insignia years into the captions and content paths
 * the slide show displays. Two-character year codes are decoded here, and every other code goes to
 * the manifest's titles. Insignia sets follow one path pattern per folder, with a few years
 * lacking a picture or sharing one.
 */
#include "slideshow/slidetitles.h"

#include "catalog/photocatalog.h"
#include "content/manifest.h"
#include "slideshow/slidesteps.h"

namespace quelvarium {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QString insigniaFile(const char *folder, const QString &tag, const char *suffix)
{
    return QLatin1String(folder) + tag + QLatin1String(suffix);
}

} // namespace

QString slideTitleForCode(const QString &code, const Manifest &manifest)
{
    // Only two-character codes are read as years: "68" gives "1968", "A0" gives "2000" and "AE"
    // gives "2014"; "AF" or a longer code goes to the manifest.
    if (code.size() == 2) {
        const QChar first = code[0];
        const QChar second = code[1];
        if (isDigit(first) && isDigit(second))
            return QStringLiteral("19") + code;
        if (first == u'A' && isDigit(second))
            return QStringLiteral("200") + second;
        if (first == u'A' && second >= u'A' && second <= u'E')
            return QString::number(2010 + (second.unicode() - u'A'));
    }
    return manifest.titleForCode(code);
}

QString SlideTitleForPhoto(const QString &photoPath, const Manifest &manifest)
{
    return slideTitleForCode(photoCode(photoPath), manifest);
}

QString ClipArtCaption(const QString &fileName, const Manifest &manifest)
{
    static constexpr struct
    {
        const char *prefix;
        const char *collection;
    } Captions[] = {{"SK", "ES"}, {"CW", "CC"}, {"ZR", "AZ"}, {"BA", "BA"}};
    // Upper-cased first, so "sk" and "SK" name the same collection; a name shorter than two
    // characters matches no prefix.
    const QString prefix = fileName.left(2).toUpper();
    for (const auto &caption : Captions) {
        if (prefix == QLatin1String(caption.prefix))
            return manifest.titleForCode(QString::fromLatin1(caption.collection));
    }
    return fileName.left(4);
}

QString insigniaDigits(int year)
{
    // year % 100 wraps the 2000s: 105 gives "05", 114 gives "14".
    return QStringLiteral("%1").arg(year % 100, 2, 10, QLatin1Char('0'));
}

InsigniaFiles insigniaFilesOf(int year, const QString &specialTag)
{
    // The special set puts the manifest's tag in place of the two digits and keeps all four files.
    const QString nn = year >= SpecialInsigniaSet ? specialTag : insigniaDigits(year);
    InsigniaFiles files{insigniaFile("/embrear/emb", nn, "r.jpg"), insigniaFile("/embside/emb", nn, "s.jpg"),
                        insigniaFile("/embfront/emb", nn, "f.jpg"),
                        insigniaFile("/scripts/scri", nn, ".jpg")};
    if (year >= SpecialInsigniaSet)
        return files;
    // These years have no rear picture, 81 has no side picture, and 91, 92, 94 and 95 share the
    // side picture of 91. For example, year 74 gets an empty rear path and "/embside/emb74s.jpg".
    if (year == 53 || year == 54 || year == 55 || year == 74)
        files.rear.clear();
    if (year == 81)
        files.side.clear();
    if (year == 91 || year == 92 || year == 94 || year == 95)
        files.side = QStringLiteral("/embside/emb91s.jpg");
    return files;
}

QString insigniaCaption(int year)
{
    return (year < 100 ? QStringLiteral("19") : QStringLiteral("20")) + insigniaDigits(year) +
           QLatin1Char(' ');
}

} // namespace quelvarium
