/*
 * Maps a picture panel and a collection title to a picture path inside the content, picks the
 * error code of each panel, places a picture of a given size in the main window and reads picture
 * files. pictureFile looks the title up in the manifest, folds BA into AZ for all panels but the
 * side emblem, and hands the code to one function per panel. Each of these returns a fixed path
 * for some codes, a manifest name for others, and otherwise a name built from the title's digits.
 * readPicture and pictureProblem both go through readGuarded, which wraps PictureReader.
 */
#include "views/picturefiles.h"

#include "content/manifest.h"
#include "platform/contentfiles.h"
#include "platform/picturereader.h"

namespace quelvarium {

namespace {

// field is a pointer to the member of CollectionPictures to read, so one function serves every
// panel; a missing entry, an empty name or a name that is not plain gives an empty path.
QString manifestPicture(const Manifest &manifest, QStringView code, QString CollectionPictures::*field,
                        const QString &folder)
{
    const CollectionEntry *entry = manifest.collection(code);
    if (!entry)
        return {};
    const QString name = entry->pictures.*field;
    // A manifest name stays inside its folder.
    if (name.isEmpty() || !ContentFiles::isPlainName(name))
        return {};
    // For example "\\scripts\\" and a manifest name "x.jpg" give "\\scripts\\x.jpg".
    return folder + name;
}

QString yy(const QString &title)
{
    // The third and fourth characters: "1962" gives "62", so the fallback script is
    // "\\scripts\\scri62.jpg".
    return title.mid(2, 2);
}

// AZ and BA share one set of pictures, kept in AZ's row.
QString sharedCode(const QString &code)
{
    return code == u"BA" ? QStringLiteral("AZ") : code;
}

QString scriptFile(const QString &code, const QString &title, const Manifest &manifest)
{
    static constexpr auto field = &CollectionPictures::script;
    const QString folder = QStringLiteral("\\scripts\\");
    // Only these three codes read their name from the manifest; BA arrives here already turned
    // into AZ.
    if (code == u"AZ" || code == u"BB" || code == u"BC")
        return manifestPicture(manifest, code, field, folder);
    if (code == u"ES")
        return QStringLiteral("\\SCRIPTS\\SCRIsk.jpg");
    if (code == u"CC")
        return QStringLiteral("\\SCRIPTS\\SCRIcw.jpg");
    if (code == u"GS")
        return QStringLiteral("\\SCRIPTS\\SCRIgs.jpg");
    if (code == u"GU")
        return QStringLiteral("\\SCRIPTS\\SCRIGU.jpg");
    if (code == u"FL")
        return QStringLiteral("\\SCRIPTS\\SCRIfl.jpg");
    if (code == u"FM")
        return QStringLiteral("\\SCRIPTS\\SCRIfm.jpg");
    if (code == u"DR")
        return QStringLiteral("\\SCRIPTS\\SCRIRace.jpg");
    // Any code not listed above, including an empty one, falls back to the name built from the
    // title.
    return QStringLiteral("\\scripts\\scri") + yy(title) + QStringLiteral(".jpg");
}

QString noseFile(const QString &code, const QString &title, const Manifest &manifest)
{
    const QString folder = QStringLiteral("\\embfront\\");
    if (code == u"AZ" || code == u"BB" || code == u"BC")
        return manifestPicture(manifest, code, &CollectionPictures::noseEmblem, folder);
    if (code == u"ES")
        return QStringLiteral("\\embfront\\EMB96f.jpg");
    if (code == u"CC")
        return QStringLiteral("\\embfront\\EMBcwf.jpg");
    if (code == u"GS")
        return QStringLiteral("\\graphics\\nonose.jpg");
    if (code == u"GU")
        return QStringLiteral("\\embfront\\emb03f.jpg");
    // FL and FM share one nose picture.
    if (code == u"FL" || code == u"FM")
        return QStringLiteral("\\embfront\\EMB99f.jpg");
    if (code == u"DR")
        return QStringLiteral("\\embfront\\EMBRacef.jpg");
    return QStringLiteral("\\embfront\\emb") + yy(title) + QStringLiteral("f.jpg");
}

QString rearFile(const QString &code, const QString &title, const Manifest &manifest)
{
    // A text comparison of the whole title, so "1954 anything" falls in the range as well.
    if ((title >= u"1953" && title <= u"1955") || title == u"1974")
        return QStringLiteral("\\graphics\\norear.jpg");
    const QString folder = QStringLiteral("\\embrear\\");
    if (code == u"AZ" || code == u"BB" || code == u"BC")
        return manifestPicture(manifest, code, &CollectionPictures::rearEmblem, folder);
    if (code == u"ES")
        return QStringLiteral("\\embrear\\emb96r.jpg");
    if (code == u"CC")
        return QStringLiteral("\\embrear\\embcwr.jpg");
    if (code == u"GS")
        return QStringLiteral("\\graphics\\norear.jpg");
    if (code == u"GU")
        return QStringLiteral("\\embrear\\emb03r.jpg");
    if (code == u"FL" || code == u"FM")
        return QStringLiteral("\\embrear\\emb99r.jpg");
    return QStringLiteral("\\embrear\\emb") + yy(title) + QStringLiteral("r.jpg");
}

QString sideFile(const QString &code, const QString &title, const Manifest &manifest)
{
    // sideFile gets the code straight from the manifest, so BA is never turned into AZ here.
    if (title == u"1981")
        return QStringLiteral("\\graphics\\noside.jpg");
    // Whole-title text comparison: a collection title beginning "1991" lands here too.
    if ((title >= u"1991" && title <= u"1992") || title == u"1994" || title == u"1995")
        return QStringLiteral("\\embside\\emb91s.jpg");
    const QString folder = QStringLiteral("\\embside\\");
    // FM and DM read their side emblem from the manifest, unlike their handling in the other
    // panels.
    if (code == u"AZ" || code == u"BB" || code == u"BC" || code == u"FM" || code == u"DM")
        return manifestPicture(manifest, code, &CollectionPictures::sideEmblem, folder);
    if (code == u"ES" || code == u"CC" || code == u"GS" || code == u"FL")
        return QStringLiteral("\\graphics\\noside.jpg");
    if (code == u"GU")
        return QStringLiteral("\\embside\\emb03s.jpg");
    // "1993" is outside the ranges and, with no listed code, gives "\\embside\\emb93s.jpg".
    return QStringLiteral("\\embside\\emb") + yy(title) + QStringLiteral("s.jpg");
}

QString clipArtFile(const QString &code, const QString &title, const Manifest &manifest)
{
    const QString folder = QStringLiteral("\\ClipArt\\");
    if (code == u"ES" || code == u"CC" || code == u"AZ")
        return manifestPicture(manifest, code, &CollectionPictures::clipArt, folder);
    // The first four characters name the file: "1957" gives "\\ClipArt\\1957.jpg".
    return folder + title.left(4) + QStringLiteral(".jpg");
}

} // namespace

QString pictureFile(PicturePanel panel, const QString &title, const Manifest &manifest)
{
    // Only a title that is exactly a collection's title names that collection.
    const QString code = title.isEmpty() ? QString() : sharedCode(manifest.codeForTitle(title));
    switch (panel) {
    case PicturePanel::Script:
        return scriptFile(code, title, manifest);
    case PicturePanel::Nose:
        return noseFile(code, title, manifest);
    case PicturePanel::Rear:
        return rearFile(code, title, manifest);
    case PicturePanel::Side:
        // The side emblem has no shared row: BA's title is caught by the 1991 range above it.
        return sideFile(manifest.codeForTitle(title), title, manifest);
    case PicturePanel::ClipArt:
        return clipArtFile(code, title, manifest);
    }
    // Reached only with a value outside the enum, which gives an empty path.
    return {};
}

QString pictureErrorCode(PicturePanel panel, bool clipArtRefresh)
{
    switch (panel) {
    case PicturePanel::Script:
        return QStringLiteral("ER021");
    case PicturePanel::Nose:
        return QStringLiteral("ER022");
    case PicturePanel::Rear:
        return QStringLiteral("ER041");
    case PicturePanel::Side:
        return QStringLiteral("ER042");
    case PicturePanel::ClipArt:
        // Clip art is the only panel whose code depends on whether the call is a refresh.
        return clipArtRefresh ? QStringLiteral("ER024") : QStringLiteral("ER035");
    }
    return {};
}

QPoint picturePosition(PicturePanel panel, QSize picture, const PictureLayoutGeometry &g)
{
    const int w = picture.width();
    const int h = picture.height();
    if (g.lowResMode) {
        // The row of year buttons is the base line: with the first year button's top at 400 and a
        // picture 60 high, the top is 400 - 60 - 8 = 332.
        const int yearTop = g.firstYearButton.top() - h - 8;
        switch (panel) {
        case PicturePanel::Script:
            return {g.descButton.width() + 16, g.photo.top() + 2};
        case PicturePanel::Nose:
            return {g.windowWidth - w - 32, yearTop};
        case PicturePanel::Rear:
            return {g.descButton.width() + 16, yearTop};
        case PicturePanel::Side:
            // Centred: a 200-wide picture in an 800-wide window goes to x = 300.
            return {(g.windowWidth - w) / 2, yearTop};
        case PicturePanel::ClipArt:
            return {g.windowWidth - w - 32, g.photo.top() + 2};
        }
        return {};
    }
    switch (panel) {
    case PicturePanel::Script:
        return {g.descButton.left() + 8, g.firstMenuButton.top() + g.firstMenuButton.height() + 8};
    case PicturePanel::Nose:
        // The right edge stays 8 pixels inside the nostalgia button's right edge and the bottom 8
        // pixels above its top.
        return {g.nostalgiaButton.left() + g.nostalgiaButton.width() - w - 8,
                g.nostalgiaButton.top() - h - 8};
    case PicturePanel::Rear:
        return {g.descButton.left() + 8, g.advanceButton.top() - h - 4};
    case PicturePanel::Side:
        return {(g.windowWidth - w) / 2, g.rearButton.top() - h - 8};
    case PicturePanel::ClipArt:
        // Right-aligned to the photo's width, 4 pixels past it.
        return {g.photo.width() - w + 4, g.photo.top()};
    }
    return {};
}

namespace {

// `scaleDivisor` above 1 decodes at a fraction of the size (a JPEG then decodes much faster), which is
// enough to know whether the whole file decodes.
QImage readGuarded(const QString &realPath, int scaleDivisor, QString *problem)
{
    // An empty path, as resolving gives for a missing file, is reported as "missing" without
    // opening anything.
    if (realPath.isEmpty()) {
        if (problem)
            *problem = QStringLiteral("missing");
        return {};
    }
    PictureReader reader(realPath);
    // The cover size is set only when the reader knows the full size: 1600 x 1200 with divisor 8
    // decodes at 200 x 150.
    if (scaleDivisor > 1 && reader.size().isValid())
        reader.setCoverSize(reader.size() / scaleDivisor);
    QImage image = reader.read();
    // The problem is copied even when the read worked, so the caller always gets the reader's
    // answer.
    if (problem)
        *problem = reader.problem();
    return image;
}

} // namespace

QImage readPicture(const QString &realPath)
{
    // Full size, and the problem text is dropped.
    return readGuarded(realPath, 1, nullptr);
}

QString pictureProblem(const QString &realPath)
{
    QString problem;
    // Decodes at an eighth of the size and keeps only the problem, throwing away the picture.
    readGuarded(realPath, 8, &problem);
    return problem;
}

} // namespace quelvarium
