/*
 * Tests the functions that turn a browser Title and a YearTextView into the RTF document to open,
 * its window caption and its colour-chart mode. It also tests the helpers for details documents,
 * details collections, failure codes and close-button widths. A fixture Manifest lists collections
 * by code, title, description caption and, for some, four document names in the order description,
 * options, statistics, colours. Year titles build names from their characters, and collection
 * titles go through the manifest or fixed names. A title that matches neither falls back to the
 * year rule applied to its own characters, which the last rows pin down.
 */
#include "content/manifest.h"
#include "views/yeartextdocuments.h"

#include <QTest>

using namespace quelvarium;

// These declarations let the two enums be stored as QTest data columns and fetched with QFETCH.
Q_DECLARE_METATYPE(quelvarium::YearTextView)
Q_DECLARE_METATYPE(quelvarium::ChartMode)

namespace {

// Builds a manifest entry from Latin-1 literals. An omitted caption is empty, and omitted
// documents give a default CollectionDocuments.
CollectionEntry collection(const char *code, const char *title, const char *caption = "",
                           CollectionDocuments documents = {})
{
    CollectionEntry entry;
    entry.code = QString::fromLatin1(code);
    entry.title = QString::fromLatin1(title);
    entry.descriptionCaption = QString::fromLatin1(caption);
    entry.documents = documents;
    return entry;
}

// Titles keep their trailing blank as the rows' Title values do, except Custom Quelvanes, which
// has none. A Title differing by one blank therefore finds no entry.
Manifest fixtureManifest()
{
    Manifest m;
    m.collections = {
        collection("ES", "1997 Ski Boat ", "1997 Ski Boat "),
        collection("FS", "2008 Ski Boat ", "2008 Ski Boat ",
                   {"fsdesc.rtf", "fsopts.rtf", "fsstats.rtf", "fscolors.rtf"}),
        collection("AZ", "HPM ", "High Performance ",
                   {"hpmdesc.rtf", "hpmopts.rtf", "hpmstats.rtf", "hpmcolors.rtf"}),
        collection("BA", "HPM RHD ", "Right-Hand Drive ", {"", "", "rhdstats.rtf", ""}),
        collection("FM", "Coachbuilt ", "Coachbuilt Cars ",
                   {"", "fmopts.rtf", "fmstats.rtf", "fmcolors.rtf"}),
        collection("BC", "Tuner Two ", "Tuner Two ",
                   {"bcdesc.rtf", "bcopts.rtf", "bcstats.rtf", "bccolors.rtf"}),
        collection("CC", "Twin Turbo ", "Twin Turbo "),
        collection("DP", "Prototypes ", "Quelvane Prototypes "),
        collection("DR", "Race Cars ", "Race Cars "),
        collection("CV", "Custom Quelvanes"),
        collection("MA", "Quelvane Americana ", "Quelvane Americana Hall of Fame "),
        collection("EM", "Quelvane Emblems "),
        collection("TF", "Die-Cast Models ", "Die-Cast Models ", {"mintdesc.rtf", "", "", ""}),
        collection("TI", "Engine Model ", "Engine Model "),
        collection("GD", "2000 Art Prints "),
        collection("CA", "20xy Cards "),
    };
    return m;
}

} // namespace

class YearTextDocumentsTest : public QObject
{
    Q_OBJECT

private slots:
    void documents_data();
    void documents();
    void nothingBeforeFirstSelection_data();
    void nothingBeforeFirstSelection();
    void detailsDocument_data();
    void detailsDocument();
    void detailsCollections_data();
    void detailsCollections();
    void failureCode_data();
    void failureCode();
    void closeButtonWidths();

private:
    // Every row of every test reads this one fixture manifest.
    Manifest m_manifest = fixtureManifest();
};

void YearTextDocumentsTest::documents_data()
{
    QTest::addColumn<YearTextView>("view");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("windowTitle");
    QTest::addColumn<ChartMode>("chart");

    const auto D = YearTextView::Description;
    const auto O = YearTextView::Options;
    const auto S = YearTextView::Statistics;
    const auto C = YearTextView::Colors;
    const auto none = ChartMode::Absent;

    // Model years, one per column of each view.
    QTest::newRow("desc 1957") << D << "1957"
                               << "57desc.rtf"
                               << "  1957 Description" << none;
    QTest::newRow("desc 2005") << D << "2005"
                               << "2005 Description.rtf"
                               << " 2005 Description" << none;
    QTest::newRow("desc 2012") << D << "2012"
                               << "2012 Description.rtf"
                               << " 2012 Description" << none;
    // panYear, nothing selected, opens the introduction for Description. The other three views
    // give no result for it, as nothingBeforeFirstSelection checks.
    QTest::newRow("desc intro") << D << "panYear"
                                << "intro.rtf"
                                << " The Quelvarium     Introduction" << none;
    // The other views name pre-2000 files by the last two digits. From 2000 the name starts with a
    // and one more character, which these rows fix for several years.
    QTest::newRow("opts 1999") << O << "1999"
                               << "99OPTS.rtf"
                               << " 1999 Options" << none;
    QTest::newRow("opts 2005") << O << "2005"
                               << "a5OPTS.rtf"
                               << " 2005 Options" << none;
    QTest::newRow("opts 2013") << O << "2013"
                               << "adOPTS.rtf"
                               << " 2013 Options" << none;
    QTest::newRow("stats 1953") << S << "1953"
                                << "53stats.rtf"
                                << " 1953 Statistics" << none;
    // Statistics captions gain the program-name prefix from 2000 on, while 1953 and 2011 keep the
    // short form in the rows shown.
    QTest::newRow("stats 2005") << S << "2005"
                                << "a5stats.rtf"
                                << " The Quelvarium     2005 Statistics" << none;
    QTest::newRow("stats 2011") << S << "2011"
                                << "abstats.rtf"
                                << " 2011 Statistics" << none;
    // Year colours always come with an enabled chart in these rows, while the other views carry
    // none.
    QTest::newRow("colors 1963") << C << "1963"
                                 << "63colors.rtf"
                                 << " 1963 Colors" << ChartMode::Enabled;
    QTest::newRow("colors 2009") << C << "2009"
                                 << "a9colors.rtf"
                                 << " 2009 Colors" << ChartMode::Enabled;
    QTest::newRow("colors 2014") << C << "2014"
                                 << "aecolors.rtf"
                                 << " 2014 Colors" << ChartMode::Enabled;

    // Description rows: fixed names, manifest names, shared documents, captions.
    QTest::newRow("desc MA") << D << "Quelvane Americana "
                             << "Quelvane Americana.rtf"
                             << " The Quelvarium     Quelvane Americana Hall of Fame " << none;
    QTest::newRow("desc DP") << D << "Prototypes "
                             << "ptdesc.rtf"
                             << " The Quelvarium     Quelvane Prototypes " << none;
    QTest::newRow("desc DR shares ptdesc") << D << "Race Cars "
                                           << "ptdesc.rtf"
                                           << " The Quelvarium     Race Cars " << none;
    // ES has no documents in the manifest, yet it still gets the fixed skdesc.rtf.
    QTest::newRow("desc ES fixed") << D << "1997 Ski Boat "
                                   << "skdesc.rtf"
                                   << " The Quelvarium     1997 Ski Boat " << none;
    QTest::newRow("desc FS from manifest") << D << "2008 Ski Boat "
                                           << "fsdesc.rtf"
                                           << " The Quelvarium     2008 Ski Boat " << none;
    // TI has no documents, so it reads TF's description, just as BA, with an empty description,
    // reads AZ's.
    QTest::newRow("desc TI reads TF") << D << "Engine Model "
                                      << "mintdesc.rtf"
                                      << " The Quelvarium     Engine Model " << none;
    QTest::newRow("desc BA reads AZ") << D << "HPM RHD "
                                      << "hpmdesc.rtf"
                                      << " The Quelvarium     Right-Hand Drive " << none;
    // A collection with no documents still yields a result: the document name is empty but the
    // caption is filled.
    QTest::newRow("desc CC not in manifest") << D << "Twin Turbo "
                                             << ""
                                             << " The Quelvarium     Twin Turbo " << none;
    // One blank less than the collection's title: no row, so the year rule reads characters 3 and 4.
    QTest::newRow("desc Prototypes without blank") << D << "Prototypes"
                                                   << "otdesc.rtf"
                                                   << "  19ot Description" << none;

    // The nine collections of Options, Statistics and Colors.
    QTest::newRow("opts ES") << O << "1997 Ski Boat "
                             << "skopts.rtf"
                             << "The Quelvarium     1997 Ski Boat  Options" << none;
    QTest::newRow("stats ES") << S << "1997 Ski Boat "
                              << "skstats.rtf"
                              << "The Quelvarium     1997 Ski Boat  Statistics" << none;
    QTest::newRow("colors ES disabled") << C << "1997 Ski Boat "
                                        << "skcolors.rtf"
                                        << "The Quelvarium     1997 Ski Boat  Colors" << ChartMode::Disabled;
    // FS's title starts with "200" but its row comes first.
    QTest::newRow("opts FS") << O << "2008 Ski Boat "
                             << "fsopts.rtf"
                             << "The Quelvarium     2008 Ski Boat  Options" << none;
    QTest::newRow("colors FS disabled") << C << "2008 Ski Boat "
                                        << "fscolors.rtf"
                                        << "The Quelvarium     2008 Ski Boat  Colors" << ChartMode::Disabled;
    QTest::newRow("colors BC enabled") << C << "Tuner Two "
                                       << "bccolors.rtf"
                                       << "The Quelvarium     Tuner Two  Colors" << ChartMode::Enabled;
    QTest::newRow("colors CC disabled, no name")
        << C << "Twin Turbo "
        << ""
        << "The Quelvarium     Twin Turbo  Colors" << ChartMode::Disabled;
    // FM's statistics window is captioned Features instead of Statistics.
    QTest::newRow("stats FM features") << S << "Coachbuilt "
                                       << "fmstats.rtf"
                                       << "The Quelvarium     Coachbuilt  Features" << none;
    QTest::newRow("opts FM") << O << "Coachbuilt "
                             << "fmopts.rtf"
                             << "The Quelvarium     Coachbuilt  Options" << none;
    // BA's empty options and colours entries fall back to AZ's names, while its own statistics
    // name is used.
    QTest::newRow("opts BA shares AZ") << O << "HPM RHD "
                                       << "hpmopts.rtf"
                                       << "The Quelvarium     HPM RHD  Options" << none;
    QTest::newRow("colors BA shares AZ") << C << "HPM RHD "
                                         << "hpmcolors.rtf"
                                         << "The Quelvarium     HPM RHD  Colors" << ChartMode::Disabled;
    QTest::newRow("stats BA own") << S << "HPM RHD "
                                  << "rhdstats.rtf"
                                  << "The Quelvarium     HPM RHD  Statistics" << none;

    // Collection titles without a row of the view follow each view's own test of the year columns.
    QTest::newRow("desc 2000 prints: first char 2") << D << "2000 Art Prints "
                                                    << "2000 Description.rtf"
                                                    << " 2000 Description" << none;
    QTest::newRow("opts 2000 prints: 200") << O << "2000 Art Prints "
                                           << "a0OPTS.rtf"
                                           << " 2000 Options" << none;
    QTest::newRow("stats 2000 prints: 20") << S << "2000 Art Prints "
                                           << "a0stats.rtf"
                                           << " The Quelvarium     2000 Statistics" << none;
    QTest::newRow("desc 20xy: first char 2") << D << "20xy Cards "
                                             << "20xy Description.rtf"
                                             << " 20xy Description" << none;
    QTest::newRow("stats 20xy: 20") << S << "20xy Cards "
                                    << "aystats.rtf"
                                    << " The Quelvarium     20xy Statistics" << none;
    // 20xy fails the 200 test, so its third and fourth characters, xy, give xyOPTS and a 19xy
    // caption.
    QTest::newRow("opts 20xy: not 200") << O << "20xy Cards "
                                        << "xyOPTS.rtf"
                                        << " 19xy Options" << none;
    QTest::newRow("colors 20xy: not 200") << C << "20xy Cards "
                                          << "xycolors.rtf"
                                          << " 19xy Colors" << ChartMode::Enabled;
    // C is not 2, so characters three and four of Custom give st, and with it stdesc.rtf and a
    // 19st caption.
    QTest::newRow("desc Custom: not 2") << D << "Custom Quelvanes"
                                        << "stdesc.rtf"
                                        << "  19st Description" << none;
}

void YearTextDocumentsTest::documents()
{
    QFETCH(YearTextView, view);
    QFETCH(QString, title);
    QFETCH(QString, document);
    QFETCH(QString, windowTitle);
    QFETCH(ChartMode, chart);

    // Every row here expects a result, including those whose document name is empty.
    const std::optional<YearTextDocument> result = yearTextDocument(view, title, m_manifest);
    QVERIFY(result);
    QCOMPARE(result->document, document);
    QCOMPARE(result->title, windowTitle);
    QCOMPARE(result->chart, chart);
}

void YearTextDocumentsTest::nothingBeforeFirstSelection_data()
{
    QTest::addColumn<YearTextView>("view");
    QTest::newRow("options") << YearTextView::Options;
    QTest::newRow("statistics") << YearTextView::Statistics;
    QTest::newRow("colors") << YearTextView::Colors;
}

void YearTextDocumentsTest::nothingBeforeFirstSelection()
{
    QFETCH(YearTextView, view);
    // For these three views, nothing selected gives no result at all, unlike Description's
    // introduction.
    QVERIFY(!yearTextDocument(view, QStringLiteral("panYear"), m_manifest));
}

void YearTextDocumentsTest::detailsDocument_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("photo");
    QTest::addColumn<QString>("document");

    // Emblem photos take the file name's first five characters, dot or not, under Text/Emblems.
    // Other codes take the file name up to its first dot under Text, and .rtf is added in both
    // cases.
    QTest::newRow("emblem: first five characters") << "EM"
                                                   << "/disc/quelvanes/EM57frontal.jpg"
                                                   << "Text/Emblems/EM57f.rtf";
    QTest::newRow("emblem: short name") << "EM"
                                        << "/disc/quelvanes/EM1.jpg"
                                        << "Text/Emblems/EM1.j.rtf";
    QTest::newRow("up to the first dot") << "MS"
                                         << "/disc/quelvanes/MS003.jpg"
                                         << "Text/MS003.rtf";
    QTest::newRow("two dots") << "DP"
                              << "/disc/quelvanes/DP003.back.jpg"
                              << "Text/DP003.rtf";
    // Dots in the folder part do not count, because the cut is made on the file name after the
    // last separator.
    QTest::newRow("dot in the start folder") << "MS"
                                             << "/home/ann.lee/v2.1/quelvanes/MS004.jpg"
                                             << "Text/MS004.rtf";
    QTest::newRow("dot in the folder, name without dot") << "MS"
                                                         << "/a.b/quelvanes/MS005"
                                                         << "Text/MS005.rtf";
    // Backslashes also count as separators, and the upper-case folder and extension are dropped
    // with the rest of the path.
    QTest::newRow("backslashes") << "ZZ"
                                 << "C:\\Q.1\\QUELVANES\\ZZ001.JPG"
                                 << "Text/ZZ001.rtf";
    // No photo gives no document name.
    QTest::newRow("no photo") << "MS"
                              << ""
                              << "";
}

void YearTextDocumentsTest::detailsDocument()
{
    QFETCH(QString, code);
    QFETCH(QString, photo);
    QFETCH(QString, document);
    QCOMPARE(quelvarium::detailsDocument(code, photo), document);
}

void YearTextDocumentsTest::detailsCollections_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("details");
    // Titles must match exactly, trailing blank included: Custom Quelvanes is listed without a
    // blank, so adding one fails.
    QTest::newRow("prototypes") << "Prototypes " << true;
    QTest::newRow("custom, no trailing blank") << "Custom Quelvanes" << true;
    QTest::newRow("custom with a blank is no title") << "Custom Quelvanes " << false;
    QTest::newRow("emblems") << "Quelvane Emblems " << true;
    QTest::newRow("americana") << "Quelvane Americana " << true;
    QTest::newRow("race cars") << "Race Cars " << true;
    // A collection that is in the manifest but is not one of the five above gives false, as do a
    // year and the nothing-selected value.
    QTest::newRow("ski boat") << "1997 Ski Boat " << false;
    QTest::newRow("year") << "1957" << false;
    QTest::newRow("nothing selected") << "panYear" << false;
}

void YearTextDocumentsTest::detailsCollections()
{
    QFETCH(QString, title);
    QFETCH(bool, details);
    QCOMPARE(isDetailsCollection(title, m_manifest), details);
}

void YearTextDocumentsTest::failureCode_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("code");
    // Of these rows, only the exact title 2014 gets its own code. A trailing blank, any other year
    // or a collection gets ER002.
    QTest::newRow("2014 not yet written") << "2014"
                                          << "ER999";
    QTest::newRow("2013") << "2013"
                          << "ER002";
    QTest::newRow("1957") << "1957"
                          << "ER002";
    QTest::newRow("collection") << "Prototypes "
                                << "ER002";
    QTest::newRow("2014 with a blank") << "2014 "
                                       << "ER002";
}

void YearTextDocumentsTest::failureCode()
{
    QFETCH(QString, title);
    QFETCH(QString, code);
    QCOMPARE(yearTextFailureCode(title), code);
}

void YearTextDocumentsTest::closeButtonWidths()
{
    // Disabled and enabled charts give the same 419 width. The second argument moves the chartless
    // width from 556 to 558.
    QCOMPARE(closeButtonWidth(ChartMode::Absent), 556);
    QCOMPARE(closeButtonWidth(ChartMode::Absent, true), 558);
    QCOMPARE(closeButtonWidth(ChartMode::Disabled), 419);
    QCOMPARE(closeButtonWidth(ChartMode::Enabled), 419);
}

// The functions under test need no widgets, so a GUI-less application runs the tests.
QTEST_GUILESS_MAIN(YearTextDocumentsTest)
#include "tst_yeartextdocuments.moc"
