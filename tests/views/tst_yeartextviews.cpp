/*
 * Drives the year text views press by press and checks what they asked of the viewer, the main
 * window and the error reporter. Each test sets the browser selection through select, builds a
 * YearTextViews over the shared CatalogState, Manifest and fakes, presses a button, then compares
 * the recorded DocumentRequests, the host's ordered call log and the reported error codes. QTest
 * runs init before every test, so no request, log entry or code carries over from one test into
 * the next.
 */
#include "catalog/catalogstate.h"
#include "content/manifest.h"
#include "viewfakes.h"
#include "views/yeartextviews.h"

#include <QTest>

using namespace quelvarium;

namespace {

// Builds a manifest collection whose description caption is its own title; the titles keep a
// trailing space, and the tests pass the same strings unchanged to select.
CollectionEntry collection(const char *code, const char *title)
{
    CollectionEntry entry;
    entry.code = QString::fromLatin1(code);
    entry.title = QString::fromLatin1(title);
    entry.descriptionCaption = entry.title;
    return entry;
}

} // namespace

// One press at a time against a recorded main window and viewer.
class YearTextViewsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void descriptionOpensTheYearDocument();
    void optionsNarrowsTheGapBeforePrint();
    void colorsCarriesTheChartAndReturnsFocus();
    void missingDocumentReportsByYear_data();
    void missingDocumentReportsByYear();
    void unnamedDocumentIsReportedWithoutOpening();
    void beforeFirstSelection();
    void statisticsOfAYearMovesFocusOn_data();
    void statisticsOfAYearMovesFocusOn();
    void statisticsTogglesTheDetailsBox();
    void emblemDetailsNamedAfterFiveCharacters();
    void missingDetailsLeavesTheBoxPlacedButHidden();
    void clickOnDetailsHidesIt();

private:
    // Sets only the browser fields the views read; a year button of 0 is used for collections and
    // for the state before any selection.
    void select(const QString &title, const QString &code, int yearButton = 0);
    // Each call builds a new YearTextViews over the same members, so everything it does is
    // recorded in the fields the tests inspect.
    YearTextViews views() { return YearTextViews(m_state, m_manifest, m_viewer, m_host, *m_reporter); }

    CatalogState m_state;
    Manifest m_manifest;
    RecordingViewer m_viewer;
    RecordingHost m_host;
    // Held by pointer because RecordingReporter has a reference member, which makes it
    // unassignable; init replaces it rather than clearing its lists.
    std::unique_ptr<RecordingReporter> m_reporter;
};

void YearTextViewsTest::init()
{
    // m_state is reset by assignment, so the reporter created below, which reads m_state.browser
    // by reference, sees the same object the views write to.
    m_state = CatalogState();
    // Documents and details are expected under StartFolder, as in loadDetails
    // /opt/q.2014/Text/MS003.rtf, while ContentRoot is a different path, so the comparisons tell
    // the two apart.
    m_state.paths.StartFolder = QStringLiteral("/opt/q.2014");
    m_state.paths.ContentRoot = QStringLiteral("/home/ann/.local/share/quelvarium");
    m_manifest = Manifest();
    m_manifest.collections = {collection("ES", "1997 Ski Boat "), collection("CC", "Twin Turbo "),
                              collection("MS", "Miscellany "), collection("EM", "Quelvane Emblems ")};
    m_viewer = RecordingViewer();
    m_host = RecordingHost();
    m_reporter = std::make_unique<RecordingReporter>(m_state.browser);
}

void YearTextViewsTest::select(const QString &title, const QString &code, int yearButton)
{
    m_state.browser.Title = title;
    m_state.browser.CollectionCode = code;
    m_state.browser.CurrentYearButton = yearButton;
}

// For year 1957 with code 57, the expected request names Text/57desc.rtf under StartFolder, a
// title with two leading spaces, no chart and optionsView false. The host sees only
// closePhotoTools, with no return of focus.
void YearTextViewsTest::descriptionOpensTheYearDocument()
{
    select(QStringLiteral("1957"), QStringLiteral("57"), 5);
    views().pressDescription();
    QCOMPARE(m_viewer.requests.size(), 1);
    QCOMPARE(
        m_viewer.requests.first(),
        (DocumentRequest{QStringLiteral("  1957 Description"), QStringLiteral("/opt/q.2014"),
                         QStringLiteral("Text/57desc.rtf"), ChartMode::Absent, QStringLiteral("57"), false}));
    QCOMPARE(m_host.log, QStringList{QStringLiteral("closePhotoTools")});
    QVERIFY(m_reporter->codes.isEmpty());
}

// Code A5 is lowercased into Text/a5OPTS.rtf; the title has one leading space rather than the
// description's two, and optionsView is set.
void YearTextViewsTest::optionsNarrowsTheGapBeforePrint()
{
    select(QStringLiteral("2005"), QStringLiteral("A5"), 53);
    views().pressOptions();
    QCOMPARE(m_viewer.requests.size(), 1);
    QCOMPARE(m_viewer.requests.first().document, QStringLiteral("Text/a5OPTS.rtf"));
    QCOMPARE(m_viewer.requests.first().title, QStringLiteral(" 2005 Options"));
    QVERIFY(m_viewer.requests.first().optionsView);
}

// A year's colors document enables the chart, and focus returns to the main window after
// closePhotoTools. For collection ES the document is Text/skcolors.rtf and the chart is Disabled,
// yet chartCode still carries the collection code.
void YearTextViewsTest::colorsCarriesTheChartAndReturnsFocus()
{
    select(QStringLiteral("1963"), QStringLiteral("63"), 11);
    views().pressColors();
    QCOMPARE(m_viewer.requests.last().chart, ChartMode::Enabled);
    QCOMPARE(m_viewer.requests.last().chartCode, QStringLiteral("63"));
    QCOMPARE(m_host.log,
             (QStringList{QStringLiteral("closePhotoTools"), QStringLiteral("ReturnToMainWindow")}));

    // This second press uses the same fakes, so it reads requests.last() and does not compare the
    // host log again.
    select(QStringLiteral("1997 Ski Boat "), QStringLiteral("ES"));
    views().pressColors();
    QCOMPARE(m_viewer.requests.last().document, QStringLiteral("Text/skcolors.rtf"));
    QCOMPARE(m_viewer.requests.last().chart, ChartMode::Disabled);
    QCOMPARE(m_viewer.requests.last().chartCode, QStringLiteral("ES"));
}

// Each row pairs a selection with its missing document and the expected code: 2014 reports ER999,
// while 2013 and the collection report ER002. For these years the description is named by its full
// title, as in Text/2014 Description.rtf, unlike the 57desc form expected for 1957.
void YearTextViewsTest::missingDocumentReportsByYear_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("error");
    QTest::newRow("2014 description") << "2014"
                                      << "AE"
                                      << "Text/2014 Description.rtf"
                                      << "ER999";
    QTest::newRow("2014 colors") << "2014"
                                 << "AE"
                                 << "Text/aecolors.rtf"
                                 << "ER999";
    QTest::newRow("2013 description") << "2013"
                                      << "AD"
                                      << "Text/2013 Description.rtf"
                                      << "ER002";
    QTest::newRow("2013 colors") << "2013"
                                 << "AD"
                                 << "Text/adcolors.rtf"
                                 << "ER002";
    QTest::newRow("collection") << "1997 Ski Boat "
                                << "ES"
                                << "Text/skcolors.rtf"
                                << "ER002";
}

// The missing name decides which button is pressed: names ending in colors.rtf go through
// pressColors, and the rest through pressDescription. The reporter must be asked exactly once,
// with failureInProgress false.
void YearTextViewsTest::missingDocumentReportsByYear()
{
    QFETCH(QString, title);
    QFETCH(QString, code);
    QFETCH(QString, missing);
    QFETCH(QString, error);
    // Every row uses year button 60, the collection row included.
    select(title, code, 60);
    m_viewer.missing = QStringList{missing};
    if (missing.endsWith(u"colors.rtf"))
        views().pressColors();
    else
        views().pressDescription();
    QCOMPARE(m_reporter->codes, QStringList{error});
    QCOMPARE(m_reporter->inProgress, QList<bool>{false});
    // Nothing was shown, so the focus is left to the error message.
    QVERIFY(!m_host.log.contains(QStringLiteral("ReturnToMainWindow")));
}

// For Twin Turbo the views report ER002 without calling the viewer at all.
void YearTextViewsTest::unnamedDocumentIsReportedWithoutOpening()
{
    select(QStringLiteral("Twin Turbo "), QStringLiteral("CC"));
    views().pressColors();
    QVERIFY(m_viewer.requests.isEmpty());
    QCOMPARE(m_reporter->codes, QStringList{QStringLiteral("ER002")});
}

// With the title panYear and an empty code, Options, Statistics and Colors open nothing and move
// no focus. Description alone opens Text/intro.rtf under the introduction title.
void YearTextViewsTest::beforeFirstSelection()
{
    select(QStringLiteral("panYear"), QString());
    YearTextViews v = views();
    v.pressOptions();
    v.pressStatistics();
    v.pressColors();
    QVERIFY(m_viewer.requests.isEmpty());
    QVERIFY(!m_host.log.contains(QStringLiteral("focus 1")));
    v.pressDescription();
    QCOMPARE(m_viewer.requests.size(), 1);
    QCOMPARE(m_viewer.requests.first().document, QStringLiteral("Text/intro.rtf"));
    QCOMPARE(m_viewer.requests.first().title, QStringLiteral(" The Quelvarium     Introduction"));
}

// Statistics focuses the button after the current one: 45 gives 46, 61 wraps to 1, and 0, a
// collection on show, also gives 1.
void YearTextViewsTest::statisticsOfAYearMovesFocusOn_data()
{
    QTest::addColumn<int>("yearButton");
    QTest::addColumn<int>("focused");
    QTest::newRow("middle") << 45 << 46;
    QTest::newRow("last wraps") << 61 << 1;
    QTest::newRow("collection shown") << 0 << 1;
}

// The log order is fixed as closePhotoTools, the focus, then placeDetails. A year opens
// Text/a5stats.rtf in the viewer and leaves the details box hidden.
void YearTextViewsTest::statisticsOfAYearMovesFocusOn()
{
    QFETCH(int, yearButton);
    QFETCH(int, focused);
    select(QStringLiteral("2005"), QStringLiteral("A5"), yearButton);
    views().pressStatistics();
    QCOMPARE(m_host.log,
             (QStringList{QStringLiteral("closePhotoTools"), QStringLiteral("focus %1").arg(focused),
                          QStringLiteral("placeDetails")}));
    QCOMPARE(m_viewer.requests.size(), 1);
    QCOMPARE(m_viewer.requests.first().document, QStringLiteral("Text/a5stats.rtf"));
    QCOMPARE(m_viewer.requests.first().title, QStringLiteral(" The Quelvarium     2005 Statistics"));
    QVERIFY(!m_host.detailsVisible);
}

// For a collection photo, the first press loads Text/MS003.rtf from StartFolder, named after the
// photo file, and shows the box. The second press finds the box visible and hides it without
// loading anything. Neither press opens the viewer or reports an error.
void YearTextViewsTest::statisticsTogglesTheDetailsBox()
{
    select(QStringLiteral("Miscellany "), QStringLiteral("MS"));
    m_state.browser.CurrentPhotoPath =
        QStringLiteral("/home/ann/.local/share/quelvarium/quelvanes/MS003.jpg");
    YearTextViews v = views();
    v.pressStatistics();
    QVERIFY(m_host.detailsVisible);
    QCOMPARE(m_host.log, (QStringList{QStringLiteral("closePhotoTools"), QStringLiteral("focus 1"),
                                      QStringLiteral("placeDetails"),
                                      QStringLiteral("loadDetails /opt/q.2014/Text/MS003.rtf"),
                                      QStringLiteral("showDetails")}));
    // Cleared so that the next comparison covers only the second press.
    m_host.log.clear();
    v.pressStatistics();
    QVERIFY(!m_host.detailsVisible);
    QCOMPARE(m_host.log, (QStringList{QStringLiteral("closePhotoTools"), QStringLiteral("focus 1"),
                                      QStringLiteral("hideDetails")}));
    QVERIFY(m_viewer.requests.isEmpty());
    QVERIFY(m_reporter->codes.isEmpty());
}

// The details document takes the first five characters of the photo's file name, so
// EM57front-final.jpg gives EM57f, in a Text/Emblems subfolder of StartFolder, whatever folder the
// photo sits in.
void YearTextViewsTest::emblemDetailsNamedAfterFiveCharacters()
{
    select(QStringLiteral("Quelvane Emblems "), QStringLiteral("EM"));
    m_state.browser.CurrentPhotoPath = QStringLiteral("/media/disc.1/quelvanes/EM57front-final.jpg");
    views().pressStatistics();
    QVERIFY(m_host.log.contains(QStringLiteral("loadDetails /opt/q.2014/Text/Emblems/EM57f.rtf")));
}

// When the host cannot load the details, the box has already been placed but is never shown, and
// ER002 is reported.
void YearTextViewsTest::missingDetailsLeavesTheBoxPlacedButHidden()
{
    select(QStringLiteral("Miscellany "), QStringLiteral("MS"));
    m_state.browser.CurrentPhotoPath = QStringLiteral("/c/quelvanes/MS009.jpg");
    m_host.missingDetails = true;
    views().pressStatistics();
    QVERIFY(m_host.log.contains(QStringLiteral("placeDetails")));
    QVERIFY(!m_host.detailsVisible);
    QCOMPARE(m_reporter->codes, QStringList{QStringLiteral("ER002")});
}

// With year button 8 and the box visible, a click hides the box and then focuses button 9.
void YearTextViewsTest::clickOnDetailsHidesIt()
{
    select(QStringLiteral("1960"), QStringLiteral("60"), 8);
    m_host.detailsVisible = true;
    views().clickDetails();
    QCOMPARE(m_host.log, (QStringList{QStringLiteral("hideDetails"), QStringLiteral("focus 9")}));
}

QTEST_GUILESS_MAIN(YearTextViewsTest)
#include "tst_yeartextviews.moc"
