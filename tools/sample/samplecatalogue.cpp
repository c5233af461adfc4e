/*
 * Builds the fixed sample catalogue from static tables: model years, collections, press releases,
 * library documents, sounds, videos, drawings and link lists. make() walks each table and copies
 * rows into SampleCatalogue fields. In small mode, years, collections and drawings are cut to
 * listed subsets, while allCollections and allDrawings always hold every row. Collections pick up
 * extra documents and picture paths by matching their code against nineRows and pictureRows.
 * collection() searches allCollections by code and returns a pointer into that list.
 */
#include "samplecatalogue.h"

#include "samplenames.h"

#include <algorithm>

namespace quelvarium {

namespace {

// View masks shared by several rows: every view except the named ones.
constexpr unsigned AllButBrocNost = ViewAll & ~(ViewBroc | ViewNost);
constexpr unsigned AllButBroc = ViewAll & ~ViewBroc;

// One row per collection. views is a bit set of View flags (0 means none), allHidden becomes
// allPicturesHidden, and an empty descDoc means the collection has no description document.
struct CollectionRow
{
    const char *code;
    const char *title;
    const char *kind;
    const char *entry;
    const char *statCaption;
    unsigned views;
    bool allHidden;
    const char *descDoc;
    const char *web; // own web caption; empty for the default
};

// The collections in the order of the program's collection table. Titles end with one blank, except the
// custom cars (the program compares them exactly).
const CollectionRow collectionRows[] = {
    {"BB", "Velkor Q-Sport ", "a tuner's first model", "specialty 0", "Statistics",
     ViewDesc | ViewScr | ViewRear | ViewSide | ViewNose, false, "bbdesc.rtf", "Velkor Website"},
    {"BC", "Velkor Q-Sport II ", "the same tuner's second model", "specialty 1", "Statistics",
     ViewDesc | ViewStat | ViewScr | ViewRear | ViewSide | ViewNose, false, "bcdesc.rtf", "Velkor Website"},
    {"CC", "Velkor Twin Turbo ", "the same tuner's twin-turbo model", "specialty 2", "Statistics",
     AllButBrocNost, false, "ccdesc.rtf", "Velkor Website"},
    {"CV", "Custom Quelvanes", "custom cars", "specialty 3", "Details", 0, true, "", ""},
    {"DM", "Darmond Quelvanes ", "a tuning firm's cars", "slide show", "Statistics", ViewDesc | ViewSide,
     false, "dmdesc.rtf", "Darmond Website"},
    {"GG", "Grennard GT Twin Turbo ", "a tuner's twin-turbo car", "specialty 5", "Statistics", ViewDesc, true,
     "ggdesc.rtf", "Grennard Website"},
    {"GS", "Gessler Concept Cars ", "a tuner's concept cars", "slide show", "Statistics",
     ViewDesc | ViewOpt | ViewStat | ViewCol | ViewScr, false, "gsdesc.rtf", "Gessler Website"},
    {"GU", "Hartwell Anniversary Edition ", "a tuner's anniversary edition", "slide show", "Statistics",
     ViewDesc | ViewScr | ViewRear | ViewSide | ViewNose, false, "gudesc.rtf", "Hartwell Website"},
    {"FL", "Fallon Quelvanes ", "a tuner's cars", "specialty 8", "Statistics",
     ViewDesc | ViewScr | ViewRear | ViewSide | ViewNose, false, "fldesc.rtf", "Fallon Website"},
    {"FM", "Fermont Coachworks ", "a coachbuilder's cars", "specialty 9", "Features",
     ViewDesc | ViewStat | ViewScr | ViewRear | ViewSide | ViewNose, false, "fmdesc.rtf", "Fermont Website"},
    {"ES", "Marlowe Ski Boat 1997 ", "a 1997 ski boat", "specialty 10", "Statistics", AllButBrocNost, false,
     "skdesc.rtf", "Marlowe Boats Website"},
    {"FS", "Marlowe Ski Boat 2008 ", "a 2008 ski boat", "specialty 11", "Statistics",
     ViewDesc | ViewOpt | ViewStat | ViewCol, true, "fsdesc.rtf", "Marlowe Boats Website"},
    {"DP", "Prototypes ", "prototypes", "specialty 12", "Details", 0, true, "ptdesc.rtf", ""},
    {"DR", "Quelvane Race Cars ", "race cars", "specialty 13", "Statistics", ViewScr | ViewNose, false,
     "ptdesc.rtf", ""},
    {"GT", "Torvald Roadster ", "a coachbuilder's roadster", "specialty 14", "Details", ViewDesc, true,
     "gtdesc.rtf", ""},
    {"AZ", "1990-1995 Quelvane ZR ", "the 1990-1995 high-performance model", "specialty 15", "Statistics",
     AllButBrocNost, false, "ZRdesc.rtf", ""},
    {"BA", "1991-1995 Quelvane ZR Right-Hand Drive ", "the right-hand-drive high-performance model",
     "specialty 16", "Statistics", AllButBrocNost, false, "ZRdesc.rtf", ""},
    {"AR", "Hollis Driver Edition ", "a driver's limited edition", "specialty 17", "Statistics", ViewDesc,
     true, "ardesc.rtf", ""},
    {"AI", "Quelvane Pace Cars ", "the pace cars of a 500-mile race", "specialty 18", "Statistics", ViewDesc,
     true, "PaceCars.rtf", ""},
    {"AY", "Aerion Styling Car 1964 ", "a 1964 styling car", "specialty 19", "Statistics", ViewDesc, true,
     "aydesc.rtf", ""},
    {"B0", "Quelvane Concept 2009 ", "a 2009 concept car", "specialty 20", "Statistics", ViewDesc, true,
     "b0desc.rtf", ""},
    {"B1", "Quelvane Racing Prototype 2012 ", "a 2012 racing prototype", "specialty 21", "Statistics",
     ViewDesc, true, "b1desc.rtf", ""},
    {"TT", "Top Ten Quelvane People ", "ten notable people", "literature", "Statistics", ViewDesc, true,
     "ttdesc.rtf", ""},
    {"EM", "Quelvane Emblems ", "the line's emblems", "miscellaneous", "Details", 0, true, "", ""},
    {"MS", "Quelvane Miscellany ", "miscellany", "miscellaneous", "Statistics", 0, true, "msdesc.rtf", ""},
    {"MN", "National Quelvane Museum ", "the line's national museum", "museum 1", "Details", ViewDesc, true,
     "mndesc.rtf", "Quelvane Museum Website"},
    {"MA", "Quelvane Americana Hall of Fame ", "a second museum", "museum 3", "Details", ViewDesc | ViewStat,
     true, "Quelvane Americana.rtf", ""},
    {"PV", "Pellham Vintage Museum ", "a former museum", "slide show", "Statistics", ViewDesc, true,
     "pvdesc.rtf", ""},
    {"ZZ", "Quelvane Philately ", "postage stamps", "miscellaneous", "Details", ViewDesc, true, "stamps.rtf",
     ""},
    {"TC", "Cardboard Quelvanes ", "cardboard models", "slide show", "Statistics", ViewDesc, true,
     "tcdesc.rtf", "Paper Garage Website"},
    {"TX", "Holiday Cards ", "holiday cards", "slide show", "Statistics", AllButBroc, true, "txdesc.rtf",
     "Dealer Website"},
    {"US", "Quelvane Board Game ", "a board game", "slide show", "Statistics", ViewDesc, true, "usdesc.rtf",
     "Board Game Website"},
    {"TD", "Diecast Models of Ashcroft Mint ", "die-cast models of a mint", "slide show", "Statistics",
     AllButBroc, true, "ashcroft.rtf", "Ashcroft Mint Website"},
    {"TR", "Ring of Ashcroft Mint ", "a ring of the same mint", "slide show", "Statistics", AllButBroc, true,
     "ashcroft.rtf", "Ashcroft Mint Website"},
    {"TE", "Collector Knives of Brannock Mint ", "collector knives of a second mint", "slide show",
     "Statistics", ViewDesc, true, "knives.rtf", "Brannock Mint Website"},
    {"TF", "Model Cars of Brannock Mint ", "die-cast models of the second mint", "slide show", "Statistics",
     AllButBroc, true, "brannock.rtf", "Brannock Mint Website"},
    {"TI", "Engine Model of Brannock Mint ", "an engine model of the second mint", "slide show", "Statistics",
     AllButBroc, true, "brannock.rtf", "Brannock Mint Website"},
    {"TW", "Pocket Watch of Brannock Mint ", "a pocket watch of the second mint", "slide show", "Statistics",
     AllButBroc, true, "twdesc.rtf", "Brannock Mint Website"},
    {"TP", "Collector Plates of Brannock Mint ", "collector plates of the second mint", "slide show",
     "Statistics", ViewDesc, true, "plates.rtf", "Brannock Mint Website"},
    {"VM", "Metal Signs ", "metal signs", "slide show", "Statistics", AllButBroc, true, "vmdesc.rtf",
     "Sign Shop Website"},
    {"XP", "Quelvane Pinball ", "a pinball machine", "slide show", "Statistics", ViewDesc, true,
     "xpbdesc.rtf", ""},
    {"ZY", "Quelvane Coin ", "a coin", "slide show", "Details", ViewDesc, true, "zy002.rtf", ""},
    {"ZW", "Rubber Stamps ", "rubber stamps", "slide show", "Details", ViewDesc, true, "zwdesc.rtf", ""},
    {"ZX", "Playing Cards ", "playing cards", "slide show", "Details", 0, true, "zxdesc.rtf", ""},
    {"ZV", "Lottery Game ", "a lottery game", "slide show", "Details", 0, true, "zvdesc.rtf", ""},
    {"GB", "Varga Art Prints ", "art prints of a first artist", "slide show", "Details", AllButBroc, true,
     "gbdesc.rtf", "Varga Studio Website"},
    {"GD", "Lindqvist Art Prints ", "art prints of a second artist", "slide show", "Details", AllButBroc,
     false, "", ""},
    {"GH", "Museum Art Prints ", "museum art prints", "slide show", "Details", ViewDesc, true, "ghdesc.rtf",
     "Car Club Website"},
    {"GL", "Okafor Art Prints ", "art prints of a third artist", "slide show", "Details", AllButBroc, true,
     "gldesc.rtf", ""},
    {"VR", "Plastic Model Kits ", "plastic model kits", "slide show", "Details", AllButBroc, true,
     "vrdesc.rtf", "Model Kit Website"},
    {"CA", "Additional Clip Art ", "additional clip art", "slide show", "Details", 0, true, "", ""},
};

// Codes whose collections get detailsCollection set. make() tests membership by exact string
// comparison.
const char *const detailsCodes[] = {"MS", "EM", "DP", "DR", "CV", "DM", "GT", "VR", "PV",
                                    "MN", "MA", "GB", "GH", "GL", "XP", "ZW", "ZZ", "TX"};

// Extra options, statistics and colour documents, plus the chart flag. Only these nine codes
// receive them. AZ and BA share the same options and colours files.
struct NineRow
{
    const char *code, *opts, *stats, *colors;
    bool chart;
};

const NineRow nineRows[] = {
    {"ES", "skopts.rtf", "skstats.rtf", "skcolors.rtf", false},
    {"FS", "fsopts.rtf", "fsstats.rtf", "fscolors.rtf", false},
    {"BC", "bcopts.rtf", "bcstats.rtf", "bccolors.rtf", true},
    {"CC", "ccopts.rtf", "ccstats.rtf", "cccolors.rtf", false},
    {"GS", "gsopts.rtf", "gsstats.rtf", "gscolors.rtf", true},
    {"FL", "flopts.rtf", "flstats.rtf", "flcolors.rtf", true},
    {"FM", "fmopts.rtf", "fmfeatures.rtf", "fmcolors.rtf", true},
    {"AZ", "zropts.rtf", "azstats.rtf", "zrcolors.rtf", false},
    {"BA", "zropts.rtf", "bastats.rtf", "zrcolors.rtf", false},
};

// Picture paths relative to the output tree. An empty string leaves that field empty in the
// collection.
struct PictureRow
{
    const char *code, *script, *nose, *rear, *side, *clip;
};

// Pictures the program finds through the collection tables; "" where a rule of the program names them.
const PictureRow pictureRows[] = {
    {"AZ", "SCRIPTS/scrizrs.jpg", "embfront/embzrsf.jpg", "embrear/embzrsr.jpg", "embside/embzrss.jpg",
     "clipart/ZR1990.jpg"},
    {"BA", "SCRIPTS/scrizrs.jpg", "embfront/embzrsf.jpg", "embrear/embzrsr.jpg", "", "clipart/ZR1990.jpg"},
    {"ES", "SCRIPTS/SCRIsk.jpg", "embfront/EMB96f.jpg", "embrear/emb96r.jpg", "graphics/noside.jpg",
     "clipart/SK1997.jpg"},
    {"BB", "SCRIPTS/SCRIvk1.jpg", "embfront/EMBvk1f.jpg", "embrear/EMBvk1r.jpg", "embside/EMBvk1s.jpg", ""},
    {"BC", "SCRIPTS/SCRIvk2.jpg", "embfront/EMBvk2f.jpg", "embrear/EMBvk2r.jpg", "embside/EMBvk2s.jpg", ""},
    {"CC", "SCRIPTS/SCRIcw.jpg", "embfront/EMBcwf.jpg", "embrear/embcwr.jpg", "graphics/noside.jpg",
     "clipart/CWturbo.jpg"},
    {"GS", "SCRIPTS/SCRIgs.jpg", "graphics/nonose.jpg", "graphics/norear.jpg", "graphics/noside.jpg", ""},
    {"GU", "SCRIPTS/SCRIGU.jpg", "embfront/emb03f.jpg", "embrear/emb03r.jpg", "embside/emb03s.jpg", ""},
    {"FL", "SCRIPTS/SCRIfl.jpg", "embfront/EMB99f.jpg", "embrear/emb99r.jpg", "graphics/noside.jpg", ""},
    {"FM", "SCRIPTS/SCRIfm.jpg", "embfront/EMB99f.jpg", "embrear/emb99r.jpg", "embside/EMBfms.jpg", ""},
    {"DR", "SCRIPTS/SCRIRace.jpg", "embfront/EMBRacef.jpg", "", "", ""},
    {"DM", "", "", "", "embside/EMBdms.jpg", ""},
};

// Only the day is zero-padded, not the month, so "2010-05-7" becomes "05/07/2010". A date with
// fewer parts yields empty pieces through value() instead of failing.
QString dateCaption(const QString &isoDate)
{
    // "2005-01-01" -> "01/01/2005"
    const QStringList parts = isoDate.split(QLatin1Char('-'));
    return parts.value(1) + "/" + parts.value(2).rightJustified(2, QLatin1Char('0')) + "/" + parts.value(0);
}

// Entries keep the table's order. The caption is the formatted date, two blanks and the headline,
// and the file path sits under "Press Releases/".
void addPressReleases(SampleCatalogue &c)
{
    struct Row
    {
        const char *date, *file, *headline;
    };
    const Row rows[] = {
        {"2003-01-06", "PR_2003_Anniversary.rtf", "Quelvane Celebrates Fifty Years"},
        {"2003-08-15", "Quelvane_Technology.rtf", "Technology Behind the New Quelvane"},
        {"2004-01-05", "04Commem.rtf", "Commemorative Edition Announced"},
        {"2004-01-05", "04Performance.rtf", "Performance Figures for 2004"},
        {"2004-03-20", "PR_2004_Racing.rtf", "Factory Team Wins at Sebring"},
        {"2004-06-11", "PR_2004_PaceCar.rtf", "Quelvane Paces the 500 Again"},
        {"2004-09-01", "Commemorative_Edition.rtf", "The Commemorative Edition in Detail"},
        {"2005-01-01", "PR_2005_01_01.rtf", "The Sixth-Generation Quelvane"},
        {"2005-01-01", "PR_2005_01_01_Chassis.rtf", "A Stiffer, Lighter Chassis"},
        {"2005-01-01", "PR_2005_01_01_Interior.rtf", "An Interior Built Around the Driver"},
        {"2005-01-01", "PR_2005_01_01_PowerTrain.rtf", "More Power, Less Fuel"},
        {"2006-07-18", "PR_2006-07-18.rtf", "The Quelvane Z Returns"},
        {"2006-07-23", "PR_2006-07-23.rtf", "Record Lap at the Ring"},
        {"2007-12-20", "PR_2007-12-20.rtf", "Sixty Years of Quelvane Racing"},
        {"2008-06-17", "PR_2008-06-17.rtf", "The Quelvane Ski Boat Partnership"},
        {"2009-04-24", "PR_2009-04-24.rtf", "Concept Car Unveiled in New York"},
        {"2009-06-17", "PR_2009-06-17.rtf", "Le Mans Class Victory"},
        {"2010-03-10", "PR_2010-03-10.rtf", "The Grand Sport Edition"},
        {"2010-04-30", "PR_2010-04-30.rtf", "Museum Opens New Wing"},
        {"2010-05-7", "PR_2010-05-7.rtf", "A Quelvane for the Collector"},
        {"2011-04-07", "PR_2011-04-07.rtf", "Engine Plant Tours Begin"},
        {"2011-05-04", "PR_2011-05-04.rtf", "Centennial Edition Revealed"},
        {"2011-11-15", "PR_2011-11-15.rtf", "Racing Season Review"},
        {"2012-01-21", "PR_2012-01-21.rtf", "Sixtieth Anniversary Plans"},
        {"2012-06-29", "PR_2012-06-29.rtf", "The Last of the Sixth Generation"},
        {"2012-10-24", "PR_2012-10-24.rtf", "Racing Prototype Announced"},
        {"2013-01-13", "PR_2013-01-13.rtf", "The Seventh-Generation Quelvane"},
    };
    for (const Row &row : rows) {
        SampleDocumentEntry e;
        e.date = QString::fromLatin1(row.date);
        e.headline = QString::fromLatin1(row.headline);
        e.caption = dateCaption(e.date) + "  " + e.headline;
        e.file = QStringLiteral("Press Releases/") + QString::fromLatin1(row.file);
        e.title = e.headline;
        c.pressReleases.append(e);
    }
}

void addLibrary(SampleCatalogue &c)
{
    struct Row
    {
        const char *file, *headline;
    };
    // The blank first row makes articles index 0 an empty entry, so real articles start at index
    // 1.
    const Row articles[] = {{"", ""},
                            {"wave.rtf", "Riding the Wave"},
                            {"aero.rtf", "Shaped by the Wind"},
                            {"theking.rtf", "The King of the Road"},
                            {"savewave.rtf", "Saving the Wave"},
                            {"10second.rtf", "Ten Seconds Flat"},
                            {"moment.rtf", "A Moment in Time"},
                            {"legacy.rtf", "The Legacy Continues"}};
    for (const Row &row : articles) {
        SampleDocumentEntry e;
        e.file = QString::fromLatin1(row.file);
        e.headline = QString::fromLatin1(row.headline);
        e.caption = e.headline;
        e.title = e.headline;
        c.articles.append(e);
    }
    // The blank row lands at index 9 once the empty entry is prepended, so magazines 1 to 8 and 10
    // to 13 are real. Only entries with a file get the title "Magazines".
    const Row magazines[] = {{"magSS.rtf", "Speed & Style"},
                             {"magMQ.rtf", "Motor Quarterly"},
                             {"magAJ.rtf", "Auto Journal"},
                             {"magGT.rtf", "Grand Touring"},
                             {"magCC.rtf", "Classic Coupe"},
                             {"magOR.rtf", "Open Road"},
                             {"magTM.rtf", "Torque Monthly"},
                             {"magDS.rtf", "The Driver's Seat"},
                             {"", ""},
                             {"magCR.rtf", "Chrome Review"},
                             {"magPL.rtf", "Pit Lane"},
                             {"magSCD.rtf", "Sports Car Digest"},
                             {"magHP.rtf", "Horsepower"}};
    c.magazines.append(SampleDocumentEntry{}); // index 0 has no entry
    for (const Row &row : magazines) {
        SampleDocumentEntry e;
        e.file = QString::fromLatin1(row.file);
        e.headline = QString::fromLatin1(row.headline);
        e.caption = e.headline;
        e.title = e.file.isEmpty() ? QString() : QStringLiteral("Magazines");
        c.magazines.append(e);
    }
    struct Single
    {
        const char *caption, *file, *title;
    };
    // Captions keep their '&' markers as written. The headline is the title trimmed, so "First
    // Quelvane Emblem " keeps its trailing blank only in the title.
    const Single singles[] = {
        {"Quelvane People", "Quelvane_People.rtf", "Quelvane People"},
        {"Quelvane &Books", "books.rtf", "Books"},
        {"Quelvane &Catalogs", "catalogs.rtf", "Catalogs"},
        {"First Quelvane Emblem", "FirstEmblem.rtf", "First Quelvane Emblem "},
        {"Quelvane &Engines", "ENGINES.rtf", "Quelvane Engines"},
        {"Quelvane &Glossary", "glossary.rtf", "Quelvane Glossary"},
        {"Quelvane Fun Facts", "FunFacts.rtf", "Quelvane Fun Facts"},
        {"Quelvane &Identification Guide", "idbrint.rtf", "Identification Guide"},
        {"Quelvane &Timeline", "timeline.rtf", "Quelvane Timeline"},
        {"Create &Wallpaper Instructions", "WallPaper Instructions.rtf", "Wallpaper Instructions"},
        {"&Introduction", "intro.rtf", "Introduction"},
        {"&Notice", "notice.rtf", "Notice"},
        {"C&redits", "credits.rtf", "Credits"},
        {"&What's New", "whatsnew.rtf", "What's New"},
        {"Contri&butions", "contrib.rtf", "Contributions"},
    };
    for (const Single &row : singles) {
        SampleDocumentEntry e;
        e.caption = QString::fromLatin1(row.caption);
        e.file = QString::fromLatin1(row.file);
        e.title = QString::fromLatin1(row.title);
        e.headline = e.title.trimmed();
        c.menuDocuments.append(e);
    }
    // Brace initialisation fills SampleDocumentEntry fields in declaration order, and the last
    // field is left empty.
    c.interview1 = {QStringLiteral("Motor Quarterly Interview"), QStringLiteral("Interview_Designer.rtf"),
                    QStringLiteral("Motor Quarterly Talks with the Quelvane's Designer"),
                    QStringLiteral("Motor Quarterly Talks with the Quelvane's Designer"), QString()};
    c.interview2 = {QStringLiteral("An Author's Interview"), QStringLiteral("Interview_Author.rtf"),
                    QStringLiteral("Conversations with the Designer"),
                    QStringLiteral("Conversations with the Designer"), QString()};
    c.advertisingTabs = {QStringLiteral("Castellan"), QStringLiteral("Meridian"), QStringLiteral("Orlemby")};
}

// Each row supplies a tone frequency, a length in seconds and a shape number. These are copied
// unchanged into SampleSound, and only shapes 0 to 4 occur here.
void addSounds(SampleCatalogue &c)
{
    struct Row
    {
        const char *caption, *file, *kind;
        double frequency, seconds;
        int shape;
    };
    const Row rows[] = {
        {"Backfiring", "backfrng.wav", "backfiring", 70, 1.2, 4},
        {"Car Door", "car_door.wav", "car door", 120, 0.5, 4},
        {"Car Horns", "carhorns.wav", "car horns", 420, 1.0, 1},
        {"Traffic", "horns.wav", "traffic", 380, 1.4, 1},
        {"Police Car", "cop-car.wav", "police car", 700, 1.6, 2},
        {"Taxi Horns", "taxi.wav", "taxi horns", 510, 1.0, 1},
        {"Sports Car", "sportcar.wav", "sports car", 95, 1.5, 0},
        {"Truck", "18wheelr.wav", "truck", 55, 1.5, 0},
        {"Race Car Take-off", "peel-out.wav", "race car take-off", 140, 1.4, 3},
        {"At the Track", "Track2.wav", "at the track", 160, 1.6, 0},
        {"Race Car Passing", "rcpass.wav", "race car passing", 180, 1.2, 3},
        {"Race Car", "racecar.wav", "race car", 170, 1.3, 0},
        {"Race Car Two", "racecar2.wav", "race car", 190, 1.3, 0},
        {"Motorcycle", "mcycle.wav", "motorcycle", 110, 1.2, 0},
        {"Film Car", "filmcar.wav", "a famous film car", 85, 1.4, 0},
        {"1962 Castellan", "62brint.wav", "a car of another make", 75, 1.3, 0},
        {"1963 Castellan", "63brint.wav", "a car of another make", 78, 1.3, 0},
        {"Starting Up", "carstart.wav", "car starting", 60, 1.5, 3},
        {"Passing By", "passby.wav", "car passing by", 130, 1.4, 3},
        {"Quelvane", "quelvane.wav", "the car line, one generation", 90, 1.6, 0},
        {"ZR Starting", "zrstart.wav", "the high-performance model starting", 65, 1.6, 3},
        {"Motorcycle Two", "motorcyc2.wav", "motorcycle", 120, 1.1, 0},
        {"Hot Rod", "hot_rod.wav", "hot rod", 72, 1.4, 0},
        {"Red Light", "red_lght.wav", "red light", 100, 1.5, 3},
        {"Meridian V8", "meridian.wav", "a car of another make", 68, 1.3, 0},
        {"Vantor Six", "vantor.wav", "a car of another make", 92, 1.3, 0},
        {"Stuck on Ice", "stuck.wav", "stuck on ice", 150, 1.5, 4},
        {"Rev and Run", "revnrun.wav", "rev and run", 100, 1.6, 3},
        {"Going By", "goingby.wav", "going by", 125, 1.3, 3},
    };
    for (const Row &row : rows)
        c.sounds.append(SampleSound{QString::fromLatin1(row.caption), QString::fromLatin1(row.file),
                                    QString::fromLatin1(row.kind), row.frequency, row.seconds, row.shape});
}

void addVideos(SampleCatalogue &c)
{
    // The array bound and the loop below both use the literal 72, so they must change together.
    const char *const titles[72] = {
        "The Quelvane Story",
        "1953 Introducing the Quelvane",
        "1953 The First Year",
        "1960 Building the Quelvane",
        "1963 Split Window Debut",
        "1963 Quelvane and Castellan",
        "1963 Factory Film",
        "1965 Television Spot",
        "1984 A New Generation",
        "1985 Model Year Film",
        "1987 Commercial",
        "1989 Model Year Film",
        "1990 ZR Debut",
        "1990 La Quelvane en France",
        "1992 Model Year Film",
        "1992 Endurance Racing",
        "1995 Commercial",
        "1997 A New Generation",
        "1999 Model Year Film",
        "1999 Commercial",
        "2001 Sales Video",
        "2001 Racing at Le Mans",
        "2002 Model Year Film",
        "2003 Fiftieth Anniversary",
        "2004 Model Year Film",
        "2004 Award Winner",
        "2004 Interior Tour",
        "2004 Performance",
        "2004 Ride Along",
        "2004 Commercial",
        "2004 Castellan Commercial",
        "2004 Meridian Commercial",
        "2004 Commemorative Edition",
        "2005 A New Generation",
        "2005 Commercial",
        "2006 Model Year Film",
        "2007 Pace Car",
        "2008 Model Year Film",
        "2008 Commercial",
        "2010 Racing Series Preview",
        "2010 Racing Series Episode One",
        "2010 Racing Series Episode Two",
        "2010 Concept Car",
        "2010 Grand Sport",
        "2011 Limited Edition",
        "2011 Racing Season",
        "2011 Engine Plant",
        "2011 Driver Portrait",
        "2011 Centennial Edition",
        "2011 Collector Edition",
        "2012 Sixtieth Anniversary",
        "2012 Racing Prototype",
        "2013 Anniversary Edition",
        "2013 Farewell to the Sixth Generation",
        "2014 Launch",
        "2014 Design",
        "2014 Engine",
        "2014 Interior",
        "2014 Caravan",
        "2014 Pace Car",
        "Sparkling Water Advertisement",
        "1998 Velkor Special",
        "Night Patrol Opening Titles",
        "1997 Marlowe Ski Boat",
        "2008 Marlowe Ski Boat",
        "1958 Hiccup Commercial",
        "Quelvane Pinball",
        "2010 Television Commercial",
        "Concept Cars",
        "Experimental Cars",
        "2008 Car Show Commercial",
        "2009 Car Show",
    };
    for (int i = 0; i < 72; ++i) {
        QString extension = QStringLiteral(".wmv");
        // Indices 13, 15, 16 and 22 use ".avi", 19 uses ".AVI", and the rest use ".wmv". For
        // example, index 13 gives "1990 La Quelvane en France.avi" and index 19 gives "1999
        // Commercial.AVI". The title serves as the first and third field and, with the extension,
        // as the file name.
        if (i == 13 || i == 15 || i == 16 || i == 22)
            extension = QStringLiteral(".avi");
        else if (i == 19)
            extension = QStringLiteral(".AVI");
        const QString title = QString::fromLatin1(titles[i]);
        c.videos.append(SampleVideo{title, title + extension, title});
    }
}

// Titles are deterministic. The year index is (number * 7) % 28, which can only be 0, 7, 14 or 21,
// so just 1953, 1967, 1982 and 1997 occur. The subject index is (number * 5) % 12, which cycles
// through all twelve. Number 1 gives "1967 Quelvane in the Mountains", and titles repeat every 12
// numbers.
QString drawingTitle(int number)
{
    const char *const subjects[] = {"at Dawn",       "on the Coast Road", "in the Rain",  "at the Pits",
                                    "Under Lights",  "in the Mountains",  "at the Diner", "on the Salt Flats",
                                    "in the Garage", "at the Finish",     "in Autumn",    "by the Lake"};
    const int years[] = {1953, 1955, 1957, 1958, 1961, 1963, 1965, 1967, 1969, 1970, 1972, 1975, 1978, 1980,
                         1982, 1984, 1986, 1988, 1990, 1992, 1995, 1997, 1999, 2001, 2003, 2005, 2008, 2010};
    const int year = years[(number * 7) % int(std::size(years))];
    return QString::number(year) + " Quelvane " + QString::fromLatin1(subjects[(number * 5) % 12]);
}

} // namespace

SampleCatalogue SampleCatalogue::make(bool small)
{
    SampleCatalogue c;
    c.small = small;

    // Years run from 1953 to 2014. 1983 is always skipped, and small mode keeps only the listed
    // years.
    const QList<int> smallYears = {1953, 1956, 1963, 1974, 1981, 1984, 1991, 1993, 2005, 2013, 2014};
    for (int year = 1953; year <= 2014; ++year) {
        if (year == 1983 || (small && !smallYears.contains(year)))
            continue;
        SampleYear y;
        y.year = year;
        y.code = SampleNames::yearCode(year);
        // In full mode a year gets between 3 and 8 photos, chosen by its code's seed. Small mode
        // always uses 3.
        y.photoCount = small ? 3 : 3 + int(SampleNames::seed(y.code) % 6);
        c.years.append(y);
    }

    // Codes kept in small mode. allCollections still receives every row.
    const QStringList smallCollections = {"AZ", "BA", "CC", "EM", "ES", "GD", "MS", "TX", "B0", "MA"};
    for (const CollectionRow &row : collectionRows) {
        SampleCollection s;
        s.code = QString::fromLatin1(row.code);
        s.title = QString::fromLatin1(row.title);
        s.kind = QString::fromLatin1(row.kind);
        s.menuCaption = s.title.trimmed();
        s.entry = QString::fromLatin1(row.entry);
        s.statCaption = QString::fromLatin1(row.statCaption);
        s.webCaption = QString::fromLatin1(row.web);
        if (!s.webCaption.isEmpty()) {
            // The slug is the web caption without its last word, lowercased and hyphenated.
            // "Marlowe Boats Website" becomes "marlowe-boats", which is then appended to the base
            // address.
            QString slug = s.webCaption.section(QLatin1Char(' '), 0, -2).toLower();
            slug.replace(QLatin1Char(' '), QLatin1Char('-'));
            s.webAddress = QStringLiteral("https://www.example.net/") + slug;
        }
        s.views = row.views;
        s.allPicturesHidden = row.allHidden;
        s.descDoc = QString::fromLatin1(row.descDoc);
        s.descCaption =
            s.code == QLatin1String("MA") ? QStringLiteral("Quelvane Americana Hall of Fame ") : s.title;
        s.detailsCollection = std::any_of(std::begin(detailsCodes), std::end(detailsCodes),
                                          [&](const char *code) { return s.code == QLatin1String(code); });
        // Neither lookup loop breaks, so a duplicated code would take its last match. A code with
        // no match keeps empty documents and pictures and the default chart flag.
        for (const NineRow &nine : nineRows) {
            if (s.code == QLatin1String(nine.code)) {
                s.optsDoc = QString::fromLatin1(nine.opts);
                s.statsDoc = QString::fromLatin1(nine.stats);
                s.colorsDoc = QString::fromLatin1(nine.colors);
                s.chartEnabled = nine.chart;
            }
        }
        for (const PictureRow &pictures : pictureRows) {
            if (s.code == QLatin1String(pictures.code)) {
                s.scriptFile = QString::fromLatin1(pictures.script);
                s.noseFile = QString::fromLatin1(pictures.nose);
                s.rearFile = QString::fromLatin1(pictures.rear);
                s.sideFile = QString::fromLatin1(pictures.side);
                s.clipFile = QString::fromLatin1(pictures.clip);
            }
        }
        // Uses the same 3-to-8 photo count as years, seeded by the collection code.
        s.photoCount = small ? 3 : 3 + int(SampleNames::seed(s.code) % 6);
        c.allCollections.append(s);
        if (!small || smallCollections.contains(s.code))
            c.collections.append(s);
    }

    // Each helper only appends to its own lists, so their order does not affect the result.
    addPressReleases(c);
    addLibrary(c);
    addSounds(c);
    addVideos(c);

    const QList<int> smallDrawings = {1, 2, 3, 150, 224};
    // Drawings are numbered from 1 to drawingCount. Small mode keeps only the listed numbers, and
    // only those that fall within that range.
    for (int n = 1; n <= c.drawingCount; ++n) {
        c.allDrawings.append(SampleDrawing{n, drawingTitle(n)});
        if (!small || smallDrawings.contains(n))
            c.drawings.append(c.allDrawings.last());
    }

    c.seriesLinks = {
        {QStringLiteral("Marrick Series Website"), QStringLiteral("https://www.example.org/marrick-series")},
        {QStringLiteral("Marrick Studio"), QStringLiteral("https://www.example.org/marrick-studio")},
        {QStringLiteral("Marrick Art Sales"), QStringLiteral("https://www.example.org/marrick-art")}};
    c.makerAddress = {QStringLiteral("1200 Harbour Lane"), QStringLiteral("Port Elden, ME 04000"),
                      QStringLiteral("United States")};
    const char *const tuners[] = {"Velkor",   "Darmond", "Grennard", "Gessler",
                                  "Hartwell", "Fallon",  "Fermont"};
    // Each tuner gets a caption of its name plus " Website" and an address built from the
    // lowercased name, which matches the slug rule used for collections whose caption is "<name>
    // Website".
    for (const char *tuner : tuners) {
        const QString name = QString::fromLatin1(tuner);
        c.tuners.append({name + " Website", "https://www.example.net/" + name.toLower()});
    }
    return c;
}

// Searches allCollections, so collections left out in small mode are still found. Returns nullptr
// for an unknown code. The pointer refers into the list and is valid only while this catalogue
// exists and allCollections is unchanged.
const SampleCollection *SampleCatalogue::collection(const QString &code) const
{
    for (const SampleCollection &s : allCollections) {
        if (s.code == code)
            return &s;
    }
    return nullptr;
}

} // namespace quelvarium
