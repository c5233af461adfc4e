#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quelvarium {

// One model year of the sample: 1957 has the code "57", 2005 "A5", 2012 "AC".
struct SampleYear
{
    int year = 0;
    QString code;
    QString text() const { return QString::number(year); }
    // Characters 3 and 4 of the four-digit year ("57", "05"): emblem, script and nostalgia names use them.
    QString yy() const { return text().mid(2, 2); }
    int photoCount = 0;
};

// The views a collection enables on the main window.
enum SampleView : unsigned
{
    ViewDesc = 1u << 0,
    ViewOpt = 1u << 1,
    ViewStat = 1u << 2,
    ViewCol = 1u << 3,
    ViewScr = 1u << 4,
    ViewRear = 1u << 5,
    ViewSide = 1u << 6,
    ViewNose = 1u << 7,
    ViewClip = 1u << 8,
    ViewBroc = 1u << 9,
    ViewNost = 1u << 10,
    ViewAll = (1u << 11) - 1,
};

// One special collection: its code, title and the content files the program looks up by table rather than
// by rule. Empty file names mean the program derives the name from the title (see SampleNames).
struct SampleCollection
{
    QString code;
    QString title;       // compared exactly by the program, trailing blank included
    QString kind;        // what the collection shows, for the texts on its pictures and documents
    QString menuCaption; // caption of its menu entry, where it has one
    QString entry;       // "specialty N", "literature", "miscellaneous", "museum N", "slide show"
    QString statCaption; // "Statistics", "Details" or "Features"
    QString webCaption;  // own caption of the web-link button, empty for the default
    QString webAddress;  // address behind the own caption
    unsigned views = 0;
    bool allPicturesHidden = false;
    bool detailsCollection = false;
    int photoCount = 0;

    QString descDoc;     // Description row document, empty when the collection has no row
    QString descCaption; // caption after "The Quelvarium     " in the Description window title
    QString optsDoc;     // own Options / Statistics / Colors documents (the nine collections)
    QString statsDoc;
    QString colorsDoc;
    bool chartEnabled = true;

    QString scriptFile; // own pictures, as paths below the content root ("SCRIPTS/SCRIsk.jpg")
    QString noseFile;
    QString rearFile;
    QString sideFile;
    QString clipFile;
};

struct SampleDocumentEntry
{
    QString caption; // menu caption
    QString file;    // below Text/
    QString title;   // after "The Quelvarium     "
    QString headline;
    QString date;
};

struct SampleVideo
{
    QString caption;
    QString file;
    QString kind;
};

struct SampleSound
{
    QString caption;
    QString file;
    QString kind;
    double frequency = 440.0;
    double seconds = 1.0;
    int shape = 0; // 0 engine rumble, 1 horn, 2 siren, 3 chirp, 4 noise burst
};

struct SampleDrawing
{
    int number = 0;
    QString title;
    QString file() const { return QStringLiteral("st%1.jpg").arg(number, 3, 10, QLatin1Char('0')); }
};

struct SampleWebLink
{
    QString caption;
    QString address;
};

// Everything the sample content is made of: the years, the collections, the menu documents, sounds,
// videos and drawings, with the names and captions that also go into the manifest.
class SampleCatalogue
{
public:
    // The complete content, or the small tree for tests: a handful of years and collections, fewer photos
    // and drawings. The small tree keeps every name of the complete one it has.
    static SampleCatalogue make(bool small);

    bool small = false;
    QList<SampleYear> years;
    QList<SampleCollection> collections;      // the photo collections present in this tree
    QList<SampleCollection> allCollections;   // every collection, also in the small tree (for the manifest)
    QList<SampleDocumentEntry> pressReleases; // 27
    QList<SampleDocumentEntry> articles;      // indices 1..7 (index 0 unused)
    QList<SampleDocumentEntry> magazines;     // indices 1..13 (index 9 unused)
    QList<SampleDocumentEntry> menuDocuments; // the single-entry menu documents
    SampleDocumentEntry interview1;
    SampleDocumentEntry interview2;
    QStringList advertisingTabs;      // names of tabs 1..3 ("Roadmaster", ...)
    QList<SampleSound> sounds;        // 29
    QList<SampleVideo> videos;        // 72
    QList<SampleDrawing> drawings;    // numbers present in this tree
    QList<SampleDrawing> allDrawings; // every drawing of the series (for the manifest)
    int drawingCount = 224;

    // Special emblem set of the insignia slide show (the high-performance model).
    QString insigniaTag = QStringLiteral("zrs");
    // Two-letter key of the high-performance model in the booklet.
    QString bookletKey = QStringLiteral("ZR");
    QString bookletCaption = QStringLiteral("ZR 1990-95");

    QString seriesName = QStringLiteral("The Marrick Quelvane Series");
    QString illustrator = QStringLiteral("Sandor Marrick");
    QString seriesCredit = QStringLiteral("Illustrations by Sandor Marrick");
    QList<SampleWebLink> seriesLinks; // the series, the studio, the art sales

    QString officialSite = QStringLiteral("https://www.example.com/quelvane");
    QString makerSite = QStringLiteral("https://www.example.com/orlemby");
    QString makerName = QStringLiteral("Orlemby Software");
    QStringList makerAddress;
    QString museumSite = QStringLiteral("https://www.example.org/quelvane-museum");
    QString racingSite = QStringLiteral("https://www.example.org/quelvane-racing");
    QList<SampleWebLink> tuners; // the seven tuners of the Help menu

    const SampleCollection *collection(const QString &code) const;
};

} // namespace quelvarium
