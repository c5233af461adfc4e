/*
 * Checks the static table that maps a menu control name and index to a MenuDocument, against a
 * small fixture manifest. `entries` passes one control and index per row to documentMenuEntry and
 * compares the file, window title, error code, shown flag and kind. `noEntry` lists positions that
 * give no document. The last two tests walk documentMenuEntries as a whole, with the fixture and
 * with an empty manifest, to check the format every entry keeps and which indices each indexed
 * control covers. Fixture rows are placed so that some menu positions meet content and others fall
 * back to fixed names.
 */
#include "content/manifest.h"
#include "library/documentmenu.h"

#include <QTest>

using namespace quelvarium;

namespace {

// Builds a DocumentEntry from Latin-1 literals. The file defaults to empty so a row can stand for
// content that names no document, as press 19 and article 5 do.
DocumentEntry row(int index, const char *caption, const char *title, const char *file = "")
{
    return DocumentEntry{index, QString::fromLatin1(caption), QString::fromLatin1(title),
                         QString::fromLatin1(file)};
}

// Content rows skip and overlap menu indices: press has rows only at 0, 1, 5 and 19, articles at 2
// and 5, magazines at 1 and 13. This lets the table be seen both where content exists and where it
// does not. Press 1 carries "ignored.rtf" to show that a fixed file name wins over the content's.
Manifest fixtureManifest()
{
    Manifest m;
    m.pressReleases = {row(0, "1994-03-01  A New Quelvarium", "A New Quelvarium", "PR_1994_03_01.rtf"),
                       row(1, "1996-01-01  Technology", "Technology", "ignored.rtf"),
                       row(5, "2003-05-05  Fifty", "Fifty Years", "PR_2003.rtf"),
                       row(19, "2010-05-07  May News", "May News")};
    m.articles = {row(2, "The Long Road", "The Long Road", "longroad.rtf"),
                  row(5, "Ten Seconds", "10 Seconds")};
    m.interviews = {row(1, "Interview with the Designer", "Designer Interview", "interview1.rtf"),
                    row(2, "A Talk with the Designer", "A Talk", "sub/interview2.rtf")};
    // Magazine rows have an empty title, yet the entries rows expect every magazine window to be
    // titled "Magazines".
    m.magazines = {row(1, "Motor & Sport", "", "magMS.rtf"), row(13, "Last Magazine", "", "magLM.rtf")};
    return m;
}

} // namespace

class DocumentMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
    void noEntry_data();
    void noEntry();
    void everyEntryFollowsThePattern();
    void controlArraysCoverTheirIndices();

private:
    // Built once for the test object; no test changes it.
    Manifest m_manifest = fixtureManifest();
};

// control and index go to documentMenuEntry, with -1 for controls that take no index. file is
// relative to the document folder and is empty where neither the content nor a fixed name gives
// one. windowTitle is the prefix plus the subject. errorCode is what a failed opening reports, and
// shown is the entry's flag.
void DocumentMenuTest::entries_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("windowTitle");
    QTest::addColumn<QString>("errorCode");
    QTest::addColumn<bool>("shown");

    // The fixed prefix, including its five spaces. Rows with no content subject expect the prefix
    // alone.
    const QString t = QStringLiteral("The Quelvarium     ");
    // Press releases: content names at 0, 4 and 5; fixed names elsewhere, whatever the content says.
    QTest::newRow("press 0 content") << "mnuPress" << 0 << "Press Releases/PR_1994_03_01.rtf"
                                     << t + "A New Quelvarium"
                                     << "ER008" << true;
    // The content gives this index "ignored.rtf", but the fixed file name is expected while the
    // content's title is still used.
    QTest::newRow("press 1 fixed") << "mnuPress" << 1 << "Press Releases/Quelvane_Technology.rtf"
                                   << t + "Technology"
                                   << "ER008" << true;
    QTest::newRow("press 2") << "mnuPress" << 2 << "Press Releases/04Commem.rtf" << t << "ER008" << true;
    QTest::newRow("press 3") << "mnuPress" << 3 << "Press Releases/04Performance.rtf" << t << "ER008" << true;
    // Index 4 has no content row and no fixed name, so the entry exists with an empty file. The
    // DocumentMenus test shows that such an entry is reported rather than opened.
    QTest::newRow("press 4 not in content") << "mnuPress" << 4 << "" << t << "ER008" << true;
    QTest::newRow("press 5 content") << "mnuPress" << 5 << "Press Releases/PR_2003.rtf" << t + "Fifty Years"
                                     << "ER008" << true;
    QTest::newRow("press 6") << "mnuPress" << 6 << "Press Releases/Commemorative_Edition.rtf" << t << "ER008"
                             << true;
    QTest::newRow("press 7") << "mnuPress" << 7 << "Press Releases/PR_2005_01_01.rtf" << t << "ER008" << true;
    QTest::newRow("press 8") << "mnuPress" << 8 << "Press Releases/PR_2005_01_01_Chassis.rtf" << t << "ER008"
                             << true;
    QTest::newRow("press 9") << "mnuPress" << 9 << "Press Releases/PR_2005_01_01_Interior.rtf" << t << "ER008"
                             << true;
    QTest::newRow("press 10") << "mnuPress" << 10 << "Press Releases/PR_2005_01_01_PowerTrain.rtf" << t
                              << "ER008" << true;
    QTest::newRow("press 11") << "mnuPress" << 11 << "Press Releases/PR_2006-07-18.rtf" << t << "ER008"
                              << true;
    // The fixed name keeps a one-digit day; the content row supplies only the title here.
    QTest::newRow("press 19 one-digit day")
        << "mnuPress" << 19 << "Press Releases/PR_2010-05-7.rtf" << t + "May News"
        << "ER008" << true;
    QTest::newRow("press 26") << "mnuPress" << 26 << "Press Releases/PR_2013-01-13.rtf" << t << "ER008"
                              << true;

    // Controls without an index are looked up with -1.
    QTest::newRow("people") << "mnuPeople" << -1 << "Quelvane_People.rtf" << t + "Quelvane People"
                            << "ER008" << true;
    // mnuInterview1 takes index 0 but reads its file and title from the interview row with index
    // 1. mnuInterview2 reads the row with index 2, subfolder included.
    QTest::newRow("interview 1") << "mnuInterview1" << 0 << "interview1.rtf" << t + "Designer Interview"
                                 << "ER008" << true;
    QTest::newRow("interview 2") << "mnuInterview2" << -1 << "sub/interview2.rtf" << t + "A Talk"
                                 << "ER008" << true;
    // Article 0 resolves to the first interview's file and title, exactly as mnuInterview1 does.
    QTest::newRow("article 0 opens interview 1")
        << "mnuArticles" << 0 << "interview1.rtf" << t + "Designer Interview"
        << "ER008" << false;
    QTest::newRow("article 1") << "mnuArticles" << 1 << "wave.rtf" << t << "ER008" << false;
    QTest::newRow("article 2 content") << "mnuArticles" << 2 << "longroad.rtf" << t + "The Long Road"
                                       << "ER008" << false;
    QTest::newRow("article 3") << "mnuArticles" << 3 << "theking.rtf" << t << "ER008" << false;
    QTest::newRow("article 4") << "mnuArticles" << 4 << "savewave.rtf" << t << "ER008" << false;
    // The fixed file name is kept while the title comes from the article row at index 5.
    QTest::newRow("article 5") << "mnuArticles" << 5 << "10second.rtf" << t + "10 Seconds"
                               << "ER008" << false;
    QTest::newRow("article 6") << "mnuArticles" << 6 << "moment.rtf" << t << "ER008" << false;
    QTest::newRow("article 7 not in content") << "mnuArticles" << 7 << "" << t << "ER008" << false;
    QTest::newRow("books") << "mnuBooks" << -1 << "books.rtf" << t + "Books"
                           << "ER004" << false;
    QTest::newRow("catalogs") << "mnuCatalogs" << -1 << "catalogs.rtf" << t + "Catalogs"
                              << "ER005" << false;
    // Magazine files come only from content. Index 8 is a menu position with no row, so its file
    // is empty, while the title stays fixed.
    QTest::newRow("magazine 1") << "mnuMag" << 1 << "magMS.rtf" << t + "Magazines"
                                << "ER008" << false;
    QTest::newRow("magazine 8 not in content") << "mnuMag" << 8 << "" << t + "Magazines"
                                               << "ER008" << false;
    QTest::newRow("magazine 13") << "mnuMag" << 13 << "magLM.rtf" << t + "Magazines"
                                 << "ER008" << false;

    // The expected title keeps its trailing blank, so subjects are not trimmed at the end.
    // everyEntryFollowsThePattern forbids only a leading blank.
    QTest::newRow("first emblem, trailing blank")
        << "mnuFirstEmblem" << -1 << "FirstEmblem.rtf" << t + "First Quelvane Emblem "
        << "ER004" << true;
    QTest::newRow("engines") << "mnuEngines" << -1 << "ENGINES.rtf" << t + "Quelvane Engines"
                             << "ER006" << true;
    QTest::newRow("glossary") << "mnuGlossary" << -1 << "glossary.rtf" << t + "Quelvane Glossary"
                              << "ER051" << true;
    QTest::newRow("fun facts") << "mnuFacts" << -1 << "FunFacts.rtf" << t + "Quelvane Fun Facts"
                               << "ER043" << true;
    QTest::newRow("identification") << "MnuIDBrint" << -1 << "idbrint.rtf" << t + "Identification Guide"
                                    << "ER050" << true;
    QTest::newRow("timeline") << "mnuTimeLine" << -1 << "timeline.rtf" << t + "Quelvane Timeline"
                              << "ER043" << true;
    QTest::newRow("advertising checklist")
        << "mnuADs" << -1 << "QuelvaneAlone.rtf" << t + "Quelvane Advertising Checklist "
        << "ER004" << true;
    QTest::newRow("wallpaper") << "mnuWallPaper" << -1 << "WallPaper Instructions.rtf"
                               << t + "Wallpaper Instructions"
                               << "ER008" << true;
    QTest::newRow("intro") << "mnuIntro" << -1 << "intro.rtf" << t + "Introduction"
                           << "ER007" << true;
    QTest::newRow("notice") << "mnuNotice" << -1 << "notice.rtf" << t + "Notice"
                            << "ER025" << true;
    QTest::newRow("credits") << "mnuCredits" << -1 << "credits.rtf" << t + "Credits"
                             << "ER010" << true;
    QTest::newRow("what's new") << "mnuWhatsNew" << -1 << "whatsnew.rtf" << t + "What's New"
                                << "ER056" << false;
    QTest::newRow("contributions") << "mnuContrib" << -1 << "contrib.rtf" << t + "Contributions"
                                   << "ER053" << false;
}

// Every row must produce an entry. The last comparison checks that the advertising-list kind goes
// to mnuADs and to no other control.
void DocumentMenuTest::entries()
{
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(QString, file);
    QFETCH(QString, windowTitle);
    QFETCH(QString, errorCode);
    QFETCH(bool, shown);

    const std::optional<MenuDocument> entry = documentMenuEntry(control, index, m_manifest);
    QVERIFY(entry);
    QCOMPARE(entry->file, file);
    QCOMPARE(entry->windowTitle(), windowTitle);
    QCOMPARE(entry->errorCode, errorCode);
    QCOMPARE(entry->shown, shown);
    QCOMPARE(entry->kind == MenuDocument::Kind::AdvertisingList, control == u"mnuADs");
}

// Magazine 9 is a gap inside 1..13, while 0 and 14 lie outside that range. Press stops at 26 and
// articles at 7. An unknown control name also gives nothing.
void DocumentMenuTest::noEntry_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::newRow("magazine 9") << "mnuMag" << 9;
    QTest::newRow("magazine 0") << "mnuMag" << 0;
    QTest::newRow("magazine 14") << "mnuMag" << 14;
    QTest::newRow("press 27") << "mnuPress" << 27;
    QTest::newRow("article 8") << "mnuArticles" << 8;
    QTest::newRow("unknown control") << "mnuNothing" << -1;
}

void DocumentMenuTest::noEntry()
{
    QFETCH(QString, control);
    QFETCH(int, index);
    QVERIFY(!documentMenuEntry(control, index, m_manifest));
}

// The rules are checked with both manifests because an entry must keep its prefix, code and
// relative file even when the content supplies nothing.
void DocumentMenuTest::everyEntryFollowsThePattern()
{
    // Also on an empty manifest: every entry keeps its prefix and its code, whatever the content lacks.
    for (const Manifest &manifest : {m_manifest, Manifest()}) {
        for (const MenuDocument &entry : documentMenuEntries(manifest)) {
            // Labels a failure as control(index), for example "mnuPress(4)", so the failing entry
            // can be found.
            const QString where =
                entry.control + QLatin1Char('(') + QString::number(entry.index) + QLatin1Char(')');
            QVERIFY2(entry.windowTitle().startsWith(QStringLiteral("The Quelvarium     ")),
                     qPrintable(where));
            QVERIFY2(!entry.subject.startsWith(u' '), qPrintable(where));
            // Every code is "ER" plus three characters, as in "ER008".
            QVERIFY2(entry.errorCode.size() == 5 && entry.errorCode.startsWith(u"ER"), qPrintable(where));
            // Files must be relative and use forward slashes, since callers put a folder in front
            // of them.
            QVERIFY2(!entry.file.startsWith(u'/') && !entry.file.contains(u'\\'), qPrintable(where));
        }
    }
}

// Indices are collected in the order documentMenuEntries yields them. The comparisons therefore
// also require each control's entries to come in ascending order with no duplicates.
void DocumentMenuTest::controlArraysCoverTheirIndices()
{
    QList<int> press, articles, magazines;
    for (const MenuDocument &entry : documentMenuEntries(m_manifest)) {
        if (entry.control == u"mnuPress")
            press.append(entry.index);
        else if (entry.control == u"mnuArticles")
            articles.append(entry.index);
        else if (entry.control == u"mnuMag")
            magazines.append(entry.index);
    }
    QList<int> expectedPress;
    for (int i = 0; i <= 26; ++i)
        expectedPress.append(i);
    QCOMPARE(press, expectedPress);
    QCOMPARE(articles, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // Index 9 is skipped and 0 is unused, matching the noEntry rows.
    QCOMPARE(magazines, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13}));
}

QTEST_GUILESS_MAIN(DocumentMenuTest)
#include "tst_documentmenu.moc"
