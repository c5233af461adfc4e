/*
 * Maps years and collection titles to the file names of the content tree, so the generator, the
 * documents and the manifest agree on each name. Most names are derived from the title's first
 * four characters, with two-character year forms up to 1999 and letter forms from 2000 on. seed
 * hashes text into a 32-bit value that is the same in every run, so everything painted from it
 * comes out the same.
 */
#include "samplenames.h"

namespace quelvarium {

namespace {

QString yyOf(const QString &title)
{
    // Characters 2 and 3 of the title, e.g. "1978" gives "78".
    return title.mid(2, 2);
}

// "aa" for 2010 up to "ae" for 2014: the fourth character picks the second letter.
QString letterKey(const QString &title)
{
    // "2012" has '2' as fourth character, giving "ac"; a title shorter than four characters gives
    // "aa".
    const QChar digit = title.size() > 3 ? title.at(3) : QLatin1Char('0');
    return QStringLiteral("a") + QChar(u'a' + (digit.unicode() - u'0'));
}

QString yearColumnDoc(const QString &title, const QString &suffix, bool statistics)
{
    // "2012" gives "acOPTS.rtf", "2005" gives "a5OPTS.rtf" and "1978" gives "78OPTS.rtf".
    if (title.startsWith(QLatin1String("201")))
        return letterKey(title) + suffix;
    // The statistics flag differs only for titles that start "20" but neither "200" nor "201";
    // those take the "a" form for statistics and the two-character form otherwise.
    if (statistics ? title.startsWith(QLatin1String("20")) : title.startsWith(QLatin1String("200")))
        return QStringLiteral("a") + title.mid(3, 1) + suffix;
    return yyOf(title) + suffix;
}

} // namespace

// 1978 gives "78", 2005 gives "A5" and 2012 gives "AC".
QString SampleNames::yearCode(int year)
{
    if (year < 2000)
        return QString::number(year % 100);
    if (year < 2010)
        return QStringLiteral("A") + QString::number(year % 10);
    return QStringLiteral("A") + QChar(u'A' + (year - 2010));
}

QString SampleNames::photoFile(const QString &code, int number)
{
    // The number is padded to three digits: code "78" and 3 give "78003.jpg".
    return code + QStringLiteral("%1.jpg").arg(number, 3, 10, QLatin1Char('0'));
}

QString SampleNames::descriptionDoc(const QString &title)
{
    // "2005" gives "2005 Description.rtf", while "1978" gives "78desc.rtf".
    if (title.startsWith(QLatin1Char('2')))
        return title.left(4) + QStringLiteral(" Description.rtf");
    return yyOf(title) + QStringLiteral("desc.rtf");
}

QString SampleNames::optionsDoc(const QString &title)
{
    return yearColumnDoc(title, QStringLiteral("OPTS.rtf"), false);
}

QString SampleNames::statisticsDoc(const QString &title)
{
    return yearColumnDoc(title, QStringLiteral("stats.rtf"), true);
}

QString SampleNames::colorsDoc(const QString &title)
{
    return yearColumnDoc(title, QStringLiteral("colors.rtf"), false);
}

QString SampleNames::nostalgiaDoc(const QString &title)
{
    return QStringLiteral("nostalgia") + yyOf(title) + ".rtf";
}

QString SampleNames::scriptPicture(const QString &title)
{
    return insigniaScript(yyOf(title));
}

QString SampleNames::nosePicture(const QString &title)
{
    return insigniaFront(yyOf(title));
}

QString SampleNames::rearPicture(const QString &title)
{
    // Compares whole titles as strings, so "1954 Pace" falls in the range but "1955 Pace" sorts
    // after "1955" and does not.
    if ((title >= QLatin1String("1953") && title <= QLatin1String("1955")) || title == QLatin1String("1974"))
        return QStringLiteral("graphics/norear.jpg");
    return insigniaRear(yyOf(title));
}

QString SampleNames::sidePicture(const QString &title)
{
    if (title == QLatin1String("1981"))
        return QStringLiteral("graphics/noside.jpg");
    // 1993 is not in this list and so falls through to its own emblem.
    if ((title >= QLatin1String("1991") && title <= QLatin1String("1992")) ||
        title == QLatin1String("1994") || title == QLatin1String("1995"))
        return insigniaSide(QStringLiteral("91"));
    return insigniaSide(yyOf(title));
}

QString SampleNames::clipArtPicture(const QString &title)
{
    return QStringLiteral("clipart/") + title.left(4) + ".jpg";
}

QString SampleNames::brochurePicture(const QString &title)
{
    return QStringLiteral("Brochures/br") + title.left(4) + ".jpg";
}

QString SampleNames::insigniaRear(const QString &nn)
{
    return QStringLiteral("embrear/emb") + nn + "r.jpg";
}

QString SampleNames::insigniaSide(const QString &nn)
{
    return QStringLiteral("embside/emb") + nn + "s.jpg";
}

QString SampleNames::insigniaFront(const QString &nn)
{
    return QStringLiteral("embfront/emb") + nn + "f.jpg";
}

QString SampleNames::insigniaScript(const QString &nn)
{
    return QStringLiteral("SCRIPTS/scri") + nn + ".jpg";
}

std::uint32_t SampleNames::seed(const QString &text)
{
    // FNV-1a: qHash is seeded per process, which would make the output differ from run to run.
    std::uint32_t hash = 2166136261u;
    // Each UTF-16 unit is mixed in by XOR and then multiplied by the FNV prime, so equal texts
    // always give equal seeds, and an empty text gives the start value.
    for (const QChar c : text) {
        hash ^= c.unicode();
        hash *= 16777619u;
    }
    return hash;
}

} // namespace quelvarium
