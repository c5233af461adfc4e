/*
 * Lists what a parsed manifest still lacks, each gap as a ManifestProblem with the message
 * "missing" and a path that names the row by its key. findManifestGaps goes through the sections
 * in a fixed order, and the gaps come out in that order: about, web sites, collections, menus,
 * insignia and booklet, advertising tabs, the four document sections, videos, sounds and series.
 * GapFinder holds a reference to the caller's list and appends to it. A row that is absent gives
 * one gap for the whole row, and a row that is present gives one gap for each empty required
 * field. The manifest itself is only read, never changed.
 */
#include "content/manifestgaps.h"

#include <functional>

namespace quelvarium {

namespace {

// Splits on blanks and drops empty parts, so "BB  BC" or a doubled blank where a literal is
// wrapped still gives exactly two codes.
QStringList codes(const char *spaceSeparated)
{
    return QString::fromLatin1(spaceSeparated).split(u' ', Qt::SkipEmptyParts);
}

class GapFinder
{
public:
    // Keeps a reference to the caller's list, which must outlive the finder; every gap goes
    // straight into that list.
    GapFinder(const QString &fileName, QList<ManifestProblem> &gaps) : m_file(fileName), m_gaps(gaps) {}

    void missing(const QString &path) { m_gaps.append({m_file, path, QStringLiteral("missing")}); }

    // An empty text counts as not given, so a field the reader refused and emptied is reported
    // here too, as missing.
    void text(const QString &value, const QString &path)
    {
        if (value.isEmpty())
            missing(path);
    }

    // Every index of `indices` must have a row; `check` looks at the fields of the rows present.
    template <typename Row>
    void rows(const QList<Row> &list, const QString &section, const QList<int> &indices,
              const std::function<void(const Row &, const QString &)> &check)
    {
        // Loops over the required indices, not over the rows, so a row whose index is not in
        // `indices` is neither reported nor checked.
        for (int i : indices) {
            // For example, section "videos" and index 5 give "videos(index 5)", and the check
            // appends ".file" or ".caption".
            const QString path = section + QStringLiteral("(index %1)").arg(i);
            // A linear search for each index; the reader has already dropped duplicate indices, so
            // at most one row matches.
            const auto it =
                std::find_if(list.cbegin(), list.cend(), [i](const Row &r) { return r.index == i; });
            if (it == list.cend())
                missing(path);
            else
                check(*it, path);
        }
    }

private:
    QString m_file;
    QList<ManifestProblem> &m_gaps;
};

// Both ends are included: range(0, 21) holds 22 indices and range(10, 13) holds 4.
QList<int> range(int first, int last)
{
    QList<int> r;
    for (int i = first; i <= last; ++i)
        r.append(i);
    return r;
}

void collectionGaps(const Manifest &m, GapFinder &g)
{
    // Every code the program needs. A missing code gives one gap, and the fields of that code are
    // not looked at.
    static const QStringList all =
        codes("BB BC CC CV DM GG GS GU FL FM ES FS DP DR GT AZ BA AR AI AY B0 B1 TT EM "
              "MS MN MA PV ZZ TC TX US TD TR TE TF TI TW TP VM XP ZY ZW ZX ZV GB GD "
              "GH GL VR CA");
    static const QStringList ownWeb =
        codes("BB BC CC DM GG GS GU FL FM ES FS MN TC TX US TD TR TE TF TI TW TP VM GB GH VR");
    static const QStringList describedRows =
        codes("B0 B1 AR AI ZY ZW ZZ MS TT VR MA PV MN TC TX US ZV ZX TE TP TF TI TW TD TR VM XP ES FS DP DR "
              "DM GT BC BB CC GG GS GU FL FM AY AZ BA GB GH GL");
    // Fixed by the program, or shared with a lead row (TI with TF, TR with TD, BA with AZ).
    static const QStringList fixedDescriptions = codes("MS TT ZZ ZY MA AI DP DR TE TP XP ES TI TR BA");
    static const QStringList optionRows = codes("FS BC CC GS FL FM AZ");
    static const QStringList statisticsRows = codes("FS BC CC GS FL FM AZ BA");
    static const QStringList frontAndRear = codes("AZ BB BC");
    static const QStringList sides = codes("AZ BB BC FM DM");
    static const QStringList clipArts = codes("ES CC AZ");

    // Membership in the lists above decides which fields must be non-empty. For DP: it is in
    // describedRows, so descriptionCaption is required, but it is also in fixedDescriptions, so
    // documents.description is not.
    for (const QString &code : all) {
        const QString path = QStringLiteral("collections(code %1)").arg(code);
        const CollectionEntry *c = m.collection(code);
        if (!c) {
            g.missing(path);
            continue;
        }
        // Only presence is checked. The reader has already cleared a webSite that names no known
        // site, so such a collection shows up here as a gap.
        if (ownWeb.contains(code))
            g.text(c->webSite, path + QLatin1String(".webSite"));
        if (describedRows.contains(code)) {
            g.text(c->descriptionCaption, path + QLatin1String(".descriptionCaption"));
            if (!fixedDescriptions.contains(code))
                g.text(c->documents.description, path + QLatin1String(".documents.description"));
        }
        // Options and colors are required together, for the same seven codes.
        if (optionRows.contains(code)) {
            g.text(c->documents.options, path + QLatin1String(".documents.options"));
            g.text(c->documents.colors, path + QLatin1String(".documents.colors"));
        }
        if (statisticsRows.contains(code))
            g.text(c->documents.statistics, path + QLatin1String(".documents.statistics"));
        if (frontAndRear.contains(code)) {
            g.text(c->pictures.script, path + QLatin1String(".pictures.script"));
            g.text(c->pictures.noseEmblem, path + QLatin1String(".pictures.noseEmblem"));
            g.text(c->pictures.rearEmblem, path + QLatin1String(".pictures.rearEmblem"));
        }
        if (sides.contains(code))
            g.text(c->pictures.sideEmblem, path + QLatin1String(".pictures.sideEmblem"));
        if (clipArts.contains(code))
            g.text(c->pictures.clipArt, path + QLatin1String(".pictures.clipArt"));
    }
}

void siteGaps(const Manifest &m, GapFinder &g)
{
    // Seven named ids plus tuner1 to tuner7 make fourteen required sites; each absent one is
    // reported once.
    QStringList ids = codes("official maker museum racingTeam series illustratorStudio illustratorArtSales");
    for (int i = 1; i <= 7; ++i)
        ids << QStringLiteral("tuner%1").arg(i);
    for (const QString &id : ids) {
        const QString path = QStringLiteral("webSites(id %1)").arg(id);
        const WebSite *site = m.webSite(id);
        if (!site)
            g.missing(path);
        else if (id != u"official")
            g.text(site->caption, path + QLatin1String(".caption"));
    }
}

} // namespace

QList<ManifestProblem> findManifestGaps(const Manifest &m, const QString &fileName)
{
    QList<ManifestProblem> gaps;
    GapFinder g(fileName, gaps);

    const AboutInfo &a = m.about;
    g.text(a.productName, QStringLiteral("about.productName"));
    g.text(a.edition, QStringLiteral("about.edition"));
    g.text(a.publicationNumber, QStringLiteral("about.publicationNumber"));
    g.text(a.rightsNotice, QStringLiteral("about.rightsNotice"));
    g.text(a.trademarkNotice, QStringLiteral("about.trademarkNotice"));
    g.text(a.makerName, QStringLiteral("about.makerName"));
    // The reader leaves makerAddress empty unless all three lines passed, so a single refused line
    // shows up here as one gap.
    if (a.makerAddress.size() != 3)
        g.missing(QStringLiteral("about.makerAddress"));

    siteGaps(m, g);
    collectionGaps(m, g);

    // One check shared by both menus: only the caption is required, and hidden is never demanded.
    const auto caption = [&g](const MenuEntry &e, const QString &path) {
        g.text(e.caption, path + QLatin1String(".caption"));
    };
    g.rows<MenuEntry>(m.specialtyMenu, QStringLiteral("menus.specialty"), range(0, 21), caption);
    g.rows<MenuEntry>(m.museumMenu, QStringLiteral("menus.museums"), range(1, 3), caption);

    g.text(m.insigniaTag, QStringLiteral("insignia.specialSetTag"));
    g.text(m.booklet.caption, QStringLiteral("booklet.caption"));
    g.text(m.booklet.key, QStringLiteral("booklet.key"));

    g.rows<AdvertisingTab>(m.advertisingTabs, QStringLiteral("advertisingTabs"), range(1, 3),
                           [&g](const AdvertisingTab &t, const QString &path) {
                               g.text(t.name, path + QLatin1String(".name"));
                               g.text(t.document, path + QLatin1String(".document"));
                           });

    // Returns a row check that holds its own copy of withFile, so each section keeps its own list.
    // When withTitle is false, as for magazines, the title is not required.
    const auto documents = [&g](QList<int> withFile, bool withTitle) {
        return [&g, withFile, withTitle](const DocumentEntry &d, const QString &path) {
            g.text(d.caption, path + QLatin1String(".caption"));
            if (withTitle)
                g.text(d.title, path + QLatin1String(".title"));
            if (withFile.contains(d.index))
                g.text(d.file, path + QLatin1String(".file"));
        };
    };
    // Press releases 0 to 26 each need a caption and a title. Only rows 0, 4 and 5 also need a
    // file, the same rows whose file name the reader accepts.
    g.rows<DocumentEntry>(m.pressReleases, QStringLiteral("pressReleases"), range(0, 26),
                          documents({0, 4, 5}, true));
    g.rows<DocumentEntry>(m.articles, QStringLiteral("articles"), range(1, 7), documents({2, 7}, true));
    g.rows<DocumentEntry>(m.interviews, QStringLiteral("interviews"), range(1, 2), documents({1, 2}, true));
    // List concatenation gives 12 indices, 1 to 8 and 10 to 13, and every magazine row among them
    // needs a file.
    const QList<int> magazines = range(1, 8) + range(10, 13);
    g.rows<DocumentEntry>(m.magazines, QStringLiteral("magazines"), magazines, documents(magazines, false));

    g.rows<VideoEntry>(m.videos, QStringLiteral("videos"), range(0, 71),
                       [&g](const VideoEntry &v, const QString &path) {
                           g.text(v.caption, path + QLatin1String(".caption"));
                           g.text(v.file, path + QLatin1String(".file"));
                       });
    g.rows<SoundEntry>(m.sounds, QStringLiteral("sounds"), range(0, 28),
                       [&g](const SoundEntry &s, const QString &path) {
                           g.text(s.caption, path + QLatin1String(".caption"));
                           // These seven sounds are the only ones that take their file name from
                           // the manifest, so only they need one.
                           if (QList<int>{10, 12, 14, 17, 20, 24, 25}.contains(s.index))
                               g.text(s.file, path + QLatin1String(".file"));
                       });

    g.text(m.series.name, QStringLiteral("series.name"));
    g.text(m.series.creditLine, QStringLiteral("series.creditLine"));
    g.text(m.series.illustrator, QStringLiteral("series.illustrator"));
    // Requires drawings 1 to 224, each with a non-empty caption.
    g.rows<DrawingEntry>(m.series.drawings, QStringLiteral("series.drawings"), range(1, 224),
                         [&g](const DrawingEntry &d, const QString &path) {
                             g.text(d.caption, path + QLatin1String(".caption"));
                         });
    return gaps;
}

} // namespace quelvarium
