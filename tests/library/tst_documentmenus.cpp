/*
 * Drives DocumentMenus::choose through a RecordingViewer and a RecordingReporter and checks the
 * requests made and the error codes reported. init rebuilds the state, manifest and fakes before
 * each test. menus() builds a new DocumentMenus over those members on every call, so whatever is
 * recorded lives in the fakes, not in the menus object. The cases cover the folder documents open
 * from, missing files, entries without a file, and the advertising checklist's separate path.
 */
#include "../views/viewfakes.h"
#include "catalog/catalogstate.h"
#include "content/manifest.h"
#include "library/documentmenus.h"

#include <QTest>

using namespace quelvarium;

class DocumentMenusTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void opensFromTheStartFolder();
    void missingDocumentReportsTheEntrysCode_data();
    void missingDocumentReportsTheEntrysCode();
    void unnamedContentDocumentIsReportedWithoutOpening();
    void advertisingChecklist();

private:
    // A fresh object per call. Two calls in one test still share the viewer and reporter held in
    // the members.
    DocumentMenus menus() { return DocumentMenus(m_state, m_manifest, m_viewer, *m_reporter); }

    CatalogState m_state;
    Manifest m_manifest;
    RecordingViewer m_viewer;
    std::unique_ptr<RecordingReporter> m_reporter;
};

void DocumentMenusTest::init()
{
    m_state = CatalogState();
    // StartFolder and ContentRoot get different values so that a request built from the wrong one
    // fails the comparison.
    m_state.paths.StartFolder = QStringLiteral("/opt/quelvarium");
    // The photos were copied to the hard drive: the documents still come from the start folder.
    m_state.paths.ContentRoot = QStringLiteral("/home/ann/.local/share/quelvarium");
    m_manifest = Manifest();
    // Only press 0 is in the content; every other press index falls back to its fixed name.
    m_manifest.pressReleases = {DocumentEntry{0, QStringLiteral("1994-03-01  First"), QStringLiteral("First"),
                                              QStringLiteral("PR_1994.rtf")}};
    m_viewer = RecordingViewer();
    // Recreated so its codes list starts empty; it is bound to m_state.browser.
    m_reporter = std::make_unique<RecordingReporter>(m_state.browser);
}

// The document path is expected to be "Text/" plus the entry's file, relative to the start folder,
// with ChartMode::Absent, an empty string and false.
void DocumentMenusTest::opensFromTheStartFolder()
{
    menus().choose(u"mnuGlossary");
    menus().choose(u"mnuPress", 0);
    QCOMPARE(m_viewer.requests.size(), 2);
    QCOMPARE(m_viewer.requests.at(0),
             (DocumentRequest{QStringLiteral("The Quelvarium     Quelvane Glossary"),
                              QStringLiteral("/opt/quelvarium"), QStringLiteral("Text/glossary.rtf"),
                              ChartMode::Absent, QString(), false}));
    QCOMPARE(m_viewer.requests.at(1).document, QStringLiteral("Text/Press Releases/PR_1994.rtf"));
    QCOMPARE(m_viewer.requests.at(1).title, QStringLiteral("The Quelvarium     First"));
    QVERIFY(m_reporter->codes.isEmpty());
}

void DocumentMenusTest::missingDocumentReportsTheEntrysCode_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("error");
    QTest::newRow("press release") << "mnuPress" << 12 << "Text/Press Releases/PR_2006-07-23.rtf"
                                   << "ER008";
    QTest::newRow("glossary") << "mnuGlossary" << -1 << "Text/glossary.rtf"
                              << "ER051";
    QTest::newRow("timeline") << "mnuTimeLine" << -1 << "Text/timeline.rtf"
                              << "ER043";
    QTest::newRow("first emblem") << "mnuFirstEmblem" << -1 << "Text/FirstEmblem.rtf"
                                  << "ER004";
    QTest::newRow("catalogs") << "mnuCatalogs" << -1 << "Text/catalogs.rtf"
                              << "ER005";
    QTest::newRow("notice") << "mnuNotice" << -1 << "Text/notice.rtf"
                            << "ER025";
}

void DocumentMenusTest::missingDocumentReportsTheEntrysCode()
{
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QString, document);
    QFETCH(QString, error);
    // The viewer treats this path as absent. The request is still recorded once, and the entry's
    // own code is the only one reported.
    m_viewer.missing = QStringList{document};
    menus().choose(control, index);
    QCOMPARE(m_viewer.requests.size(), 1);
    QCOMPARE(m_reporter->codes, QStringList{error});
}

void DocumentMenusTest::unnamedContentDocumentIsReportedWithoutOpening()
{
    // Press 4 has no file, so nothing reaches the viewer and ER008 is reported directly.
    menus().choose(u"mnuPress", 4);
    QVERIFY(m_viewer.requests.isEmpty());
    QCOMPARE(m_reporter->codes, QStringList{QStringLiteral("ER008")});
}

// The checklist goes through the viewer's advertising opening instead of a DocumentRequest. Once
// that load fails, the entry's ER004 is reported.
void DocumentMenusTest::advertisingChecklist()
{
    menus().choose(u"mnuADs");
    QCOMPARE(m_viewer.advertisingOpenings, 1);
    QVERIFY(m_viewer.requests.isEmpty());
    QVERIFY(m_reporter->codes.isEmpty());
    m_viewer.advertisingLoads = false;
    menus().choose(u"mnuADs");
    QCOMPARE(m_reporter->codes, QStringList{QStringLiteral("ER004")});
}

QTEST_GUILESS_MAIN(DocumentMenusTest)
#include "tst_documentmenus.moc"
