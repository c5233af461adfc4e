/*
 * Turns the catalogue into the Manifest the program reads and serialises it to JSON. The
 * constructor fills the about block and then runs the add steps in order: web sites, collections,
 * menus, library, media. Each step reads only the catalogue and appends to m_manifest;
 * addCollections refers to web sites by the same id that addWebSites derives from each address.
 * Fixed code lists decide which collections name their own documents and pictures and which
 * entries carry file names at all; an empty string means the program's own rule for that name
 * applies. toJson only serialises the finished manifest.
 */
#include "samplemanifest.h"

#include "content/manifestwriter.h"

#include <QFileInfo>
#include <algorithm>

namespace quelvarium {

namespace {

// Manifest picture names are relative to their kind's folder.
QString fileNameOnly(const QString &path)
{
    // An empty path stays empty, so a missing picture stays unset instead of becoming a name.
    return path.isEmpty() ? QString() : QFileInfo(path).fileName();
}

QString siteId(const QString &address)
{
    // The id is the text after the last slash, or the whole address when it has no slash.
    return address.section(QLatin1Char('/'), -1);
}

// Exact, case-sensitive match against a short list of collection codes.
bool oneOf(const QString &code, std::initializer_list<const char *> codes)
{
    for (const char *c : codes)
        if (code == QLatin1String(c))
            return true;
    return false;
}

} // namespace

SampleManifest::SampleManifest(const SampleCatalogue &catalogue) : m_catalogue(catalogue)
{
    AboutInfo &about = m_manifest.about;
    about.productName = QStringLiteral("The Quelvarium");
    about.edition = QStringLiteral("2014");
    about.publicationNumber = QStringLiteral("QV-2014-01");
    about.rightsNotice = QStringLiteral("Copyright 1994-2014 Orlemby Software.\nAll rights reserved.");
    about.trademarkNotice = QStringLiteral("Quelvane is a trademark of its maker, used here by permission.");
    about.makerName = catalogue.makerName;
    about.makerAddress = catalogue.makerAddress;

    addWebSites();
    addCollections();
    addMenus();
    addLibrary();
    addMedia();
}

QByteArray SampleManifest::toJson() const
{
    return manifestToJson(m_manifest);
}

void SampleManifest::addWebSites()
{
    QList<WebSite> &sites = m_manifest.webSites;
    // Fixed sites come first, then tuners with ids numbered from 1.
    sites.append({QStringLiteral("official"), QStringLiteral("Quelvane Website"), m_catalogue.officialSite});
    sites.append({QStringLiteral("maker"), QStringLiteral("www.example.com/orlemby"), m_catalogue.makerSite});
    sites.append(
        {QStringLiteral("museum"), QStringLiteral("National Quelvane Museum"), m_catalogue.museumSite});
    sites.append({QStringLiteral("racingTeam"), QStringLiteral("Quelvane Racing"), m_catalogue.racingSite});
    for (qsizetype i = 0; i < m_catalogue.tuners.size(); ++i)
        sites.append({QStringLiteral("tuner%1").arg(i + 1), m_catalogue.tuners[i].caption,
                      m_catalogue.tuners[i].address});
    const char *const seriesIds[] = {"series", "illustratorStudio", "illustratorArtSales"};
    // Ids come from the three-entry seriesIds table, so seriesLinks must hold at most three links.
    for (qsizetype i = 0; i < m_catalogue.seriesLinks.size(); ++i)
        sites.append({QString::fromLatin1(seriesIds[i]), m_catalogue.seriesLinks[i].caption,
                      m_catalogue.seriesLinks[i].address});
    // The collections' own sites; several collections share one.
    for (const SampleCollection &c : m_catalogue.allCollections) {
        if (c.webAddress.isEmpty())
            continue;
        const QString id = siteId(c.webAddress);
        // Collections whose addresses end in the same id share one site entry; the first
        // collection's caption is kept.
        if (!m_manifest.webSite(id))
            sites.append({id, c.webCaption, c.webAddress});
    }
}

void SampleManifest::addCollections()
{
    for (const SampleCollection &c : m_catalogue.allCollections) {
        CollectionEntry e;
        e.code = c.code;
        e.title = c.title;
        // Uses the same id rule as addWebSites, so each non-empty address points at a site listed
        // there.
        e.webSite = c.webAddress.isEmpty() ? QString() : siteId(c.webAddress);
        if (!c.descDoc.isEmpty())
            e.descriptionCaption = c.descCaption;
        // Only the names the program does not fix itself (a fixed one would be reported as ignored).
        if (!c.descDoc.isEmpty() &&
            !oneOf(c.code, {"MS", "TT", "ZZ", "ZY", "MA", "AI", "DP", "DR", "TE", "TP", "XP", "ES"}))
            e.documents.description = c.descDoc;
        if (oneOf(c.code, {"FS", "BC", "CC", "GS", "FL", "FM", "AZ"})) {
            e.documents.options = c.optsDoc;
            e.documents.colors = c.colorsDoc;
        }
        // BA adds statistics only; the other codes here also give options and colours.
        if (oneOf(c.code, {"FS", "BC", "CC", "GS", "FL", "FM", "AZ", "BA"}))
            e.documents.statistics = c.statsDoc;
        // Picture names lose their folders because the program looks them up in the folder of each
        // kind.
        if (oneOf(c.code, {"AZ", "BB", "BC"})) {
            e.pictures.script = fileNameOnly(c.scriptFile);
            e.pictures.noseEmblem = fileNameOnly(c.noseFile);
            e.pictures.rearEmblem = fileNameOnly(c.rearFile);
        }
        if (oneOf(c.code, {"AZ", "BB", "BC", "FM", "DM"}))
            e.pictures.sideEmblem = fileNameOnly(c.sideFile);
        if (oneOf(c.code, {"ES", "CC", "AZ"}))
            e.pictures.clipArt = fileNameOnly(c.clipFile);
        m_manifest.collections.append(e);
    }
}

void SampleManifest::addMenus()
{
    // Specialty entries 4, 6 and 7 (the slide-show-only tuner collections) are hidden.
    for (const SampleCollection &c : m_catalogue.allCollections) {
        // An entry like "specialty 3" becomes menu index 3, shown.
        if (!c.entry.startsWith(QLatin1String("specialty ")))
            continue;
        m_manifest.specialtyMenu.append({c.entry.section(QLatin1Char(' '), 1).toInt(), c.menuCaption, false});
    }
    const struct
    {
        int index;
        const char *code;
    } hidden[] = {{4, "DM"}, {6, "GS"}, {7, "GU"}};
    for (const auto &h : hidden)
        if (const SampleCollection *c = m_catalogue.collection(QString::fromLatin1(h.code)))
            m_manifest.specialtyMenu.append({h.index, c->menuCaption, true});
    // Sorting by index merges the shown and hidden entries into menu order.
    std::sort(m_manifest.specialtyMenu.begin(), m_manifest.specialtyMenu.end(),
              [](const MenuEntry &a, const MenuEntry &b) { return a.index < b.index; });

    // The third field marks the entry hidden, so the museum menu hides entry 2.
    m_manifest.museumMenu = {{1, QStringLiteral("National Quelvane &Museum"), false},
                             {2, QStringLiteral("Pellham Vintage Museum"), true},
                             {3, QStringLiteral("Quelvane &Americana Hall of Fame"), false}};
    m_manifest.insigniaTag = m_catalogue.insigniaTag;
    m_manifest.booklet = {m_catalogue.bookletCaption, m_catalogue.bookletKey};
    // Tabs are numbered from 1, and each one's document name is built from its text.
    for (qsizetype i = 0; i < m_catalogue.advertisingTabs.size(); ++i)
        m_manifest.advertisingTabs.append(
            {int(i + 1), m_catalogue.advertisingTabs[i],
             QStringLiteral("QuelvaneWith%1.rtf").arg(m_catalogue.advertisingTabs[i])});
}

void SampleManifest::addLibrary()
{
    for (qsizetype i = 0; i < m_catalogue.pressReleases.size(); ++i) {
        const SampleDocumentEntry &e = m_catalogue.pressReleases[i];
        // Only releases 0, 4 and 5 give a file name, which is the part after the first slash, e.g.
        // "Press Releases/x.rtf" becomes "x.rtf".
        const bool ownName = i == 0 || i == 4 || i == 5;
        m_manifest.pressReleases.append(
            {int(i), e.caption, e.title, ownName ? e.file.section(QLatin1Char('/'), 1) : QString()});
    }
    // Articles start at index 1, so entry 0 is never listed; only 2 and 7 name their files.
    for (qsizetype i = 1; i < m_catalogue.articles.size(); ++i) {
        const SampleDocumentEntry &e = m_catalogue.articles[i];
        m_manifest.articles.append({int(i), e.caption, e.title, (i == 2 || i == 7) ? e.file : QString()});
    }
    m_manifest.interviews = {
        {1, m_catalogue.interview1.caption, m_catalogue.interview1.title, m_catalogue.interview1.file},
        {2, m_catalogue.interview2.caption, m_catalogue.interview2.title, m_catalogue.interview2.file}};
    // Magazines also skip entry 0, and entries without a file are left out; the title stays empty.
    for (qsizetype i = 1; i < m_catalogue.magazines.size(); ++i) {
        const SampleDocumentEntry &e = m_catalogue.magazines[i];
        if (!e.file.isEmpty())
            m_manifest.magazines.append({int(i), e.caption, QString(), e.file});
    }
}

void SampleManifest::addMedia()
{
    // Videos are numbered from 0 in catalogue order, whether or not their files were made.
    for (qsizetype i = 0; i < m_catalogue.videos.size(); ++i) {
        const SampleVideo &v = m_catalogue.videos[i];
        m_manifest.videos.append({int(i), v.caption, v.file, v.kind});
    }
    // Only sounds at these indexes give their file names; the others leave it to the program.
    const QList<int> ownSoundNames = {10, 12, 14, 17, 20, 24, 25};
    for (qsizetype i = 0; i < m_catalogue.sounds.size(); ++i) {
        const SampleSound &s = m_catalogue.sounds[i];
        m_manifest.sounds.append({int(i), s.caption, ownSoundNames.contains(int(i)) ? s.file : QString()});
    }
    SeriesInfo &series = m_manifest.series;
    series.name = m_catalogue.seriesName;
    series.creditLine = m_catalogue.seriesCredit;
    series.illustrator = m_catalogue.illustrator;
    // Captions of every drawing button, also where the small tree has no file for it.
    for (const SampleDrawing &d : m_catalogue.allDrawings)
        series.drawings.append({d.number, QStringLiteral("%1  %2").arg(d.number).arg(d.title)});
}

} // namespace quelvarium
