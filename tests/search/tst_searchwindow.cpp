/*
 * Drives the search window against one search service whose index is built once, in initTestCase,
 * by the service's background worker from a generated sample tree in a temporary folder. Before
 * that build, three documents of one year are overwritten: a description holding the words later
 * queries look for, an options document whose text is full of markup, and a colours document that
 * is not RTF, so the index ends with exactly one document it could not read. Each test builds its
 * own SearchWindow over the shared service, types or sets a query, and checks the results list,
 * facet tree, chip bar, message line or status line. The last two tests start services of their
 * own to reach the states with no index and with an index that could not be refreshed.
 */
#include "backgroundwait.h"
#include "catalog/yearbuttons.h"
#include "platform/contentfiles.h"
#include "sample/samplegenerator.h"
#include "search/searchservice.h"
#include "search/ui/searchhitdelegate.h"
#include "search/ui/searchwindow.h"
#include "views/yeartextdocuments.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>

using namespace quelvarium;

// The window over an index of the small sample, built by the service's worker as at start, driven by keys.
class TestSearchWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void resultsFollowTheTypingAndOpenByKeyboard();
    void saysWhenNothingIsFoundAndSuggestsASpelling();
    void theCountsNarrowTheResultsAndChipsTakeItBack();
    void markupInADocumentShowsAsText_data();
    void markupInADocumentShowsAsText();
    void onlyTheWindowsOwnMarksFormatAResult();
    void namesTheDocumentsThatCouldNotBeIndexed();
    void saysWhyThereIsNoIndex();
    void saysWhyTheIndexIsNotCurrent();

private:
    // Where a document of the year is, relative to the tree.
    QString yearDocument(YearTextView view) const
    {
        // yearTextDocument is dereferenced unchecked, so m_manifest and m_year must already be set
        // and name a real document; the resolved path is made relative to the root because the
        // status line names unreadable documents that way.
        const QString real = m_files.resolve(
            m_root, QStringLiteral("Text/") + yearTextDocument(view, m_year, m_manifest)->document);
        return QDir(m_root).relativeFilePath(real);
    }
    bool writeYearDocument(YearTextView view, const QByteArray &bytes)
    {
        // Truncates the real file the manifest points at; the result is true only when the file
        // opened and every byte was written, which the callers wrap in QVERIFY.
        QFile file(m_root + QLatin1Char('/') + yearDocument(view));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }
    // The first result of a query as the results list shows it.
    std::unique_ptr<QTextDocument> shownResult(const QString &query);

    // Holds both the content tree and the cache folder, and is removed with the test object.
    QTemporaryDir m_dir;
    QString m_root;
    Manifest m_manifest;
    ContentFiles m_files;
    // Shared by every test except the two that need a service in a different state.
    std::unique_ptr<SearchService> m_service;
    // Read by yearDocument, so it has to be set before the first writeYearDocument call.
    QString m_year;
};

namespace {

// Markup in a document's text, none of which may act as markup in the results.
const QString kMarkupText =
    QStringLiteral("Quaggas rode on <b>bold</b> seats &amp; <img src=\"file:///nowhere/x.png\"> "
                   "by <a href=\"http://example.com/\">links</a>, 3 < 4.");

} // namespace

void TestSearchWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The content tree and the cache folder are siblings inside the temporary folder.
    m_root = m_dir.filePath(QStringLiteral("content"));
    SampleGenerator generator({true, false, {}});
    QVERIFY(generator.generate(m_root));
    // The manifest is copied out here because the content itself is moved into the service below.
    SearchContent content = readSearchContent(m_root);
    m_manifest = content.manifest;
    m_year = QStringLiteral("1963");
    // Gives the words marzipan, polished and quillon that the typing, spelling and status tests
    // search for.
    QVERIFY(writeYearDocument(YearTextView::Description,
                              "{\\rtf1 The coupe wore a marzipan hood of polished quillon.\\par}"));
    // Puts the markup into the document as plain text inside RTF, for the two result-formatting
    // tests.
    QVERIFY(writeYearDocument(YearTextView::Options, "{\\rtf1 " + kMarkupText.toLatin1() + "\\par}"));
    // The one document the index cannot read, named in namesTheDocumentsThatCouldNotBeIndexed.
    QVERIFY(writeYearDocument(YearTextView::Colors, "Not RTF at all"));

    m_service = std::make_unique<SearchService>(std::move(content), m_dir.filePath(QStringLiteral("cache")));
    // The spy is attached before start so the updated signal cannot be emitted before anyone
    // listens.
    QSignalSpy updated(m_service.get(), &SearchService::updated);
    m_service->start();
    // With a cache folder, start leaves the work running in the background; compare
    // saysWhyThereIsNoIndex, where it does not.
    QVERIFY(m_service->isUpdating());
    QVERIFY(updated.wait(backgroundWaitMs()));
    // On failure the service's own error text is printed.
    QVERIFY2(m_service->lastUpdate().ok, qPrintable(m_service->lastUpdate().error));
}

// A window made only for this call; null unless exactly one result appears, so a caller's
// QVERIFY(shown) also proves the query matched a single document. The row's HtmlRole text is
// parsed as HTML into a QTextDocument so the callers can inspect its plain text and character
// formats.
std::unique_ptr<QTextDocument> TestSearchWindow::shownResult(const QString &query)
{
    SearchWindow window(*m_service);
    window.queryField()->setText(query);
    // Searches at once, where resultsFollowTheTypingAndOpenByKeyboard has to wait with
    // QTRY_COMPARE after typing.
    window.searchNow();
    if (window.resultList()->count() != 1)
        return nullptr;
    auto shown = std::make_unique<QTextDocument>();
    shown->setHtml(window.resultList()->item(0)->data(SearchHitDelegate::HtmlRole).toString());
    return shown;
}

void TestSearchWindow::resultsFollowTheTypingAndOpenByKeyboard()
{
    SearchWindow window(*m_service);
    QSignalSpy opened(&window, &SearchWindow::openRequested);
    window.open();
    // Key clicks and focus checks below need the window on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Search the Quelvarium"));
    QCOMPARE(window.queryField()->accessibleName(), QStringLiteral("Search for"));
    // The index is already current, so no progress is shown.
    QVERIFY(window.progressBar()->isHidden());

    // The plural typed still finds the one description, and both the snippet's bold word and the
    // hit's words give the form marzipan.
    QTest::keyClicks(window.queryField(), QStringLiteral("marzipans"));
    QTRY_COMPARE(window.resultList()->count(), 1);
    QCOMPARE(window.hits().size(), 1);
    QVERIFY2(window.hits().first().snippet.contains(QStringLiteral("<b>marzipan</b>")),
             qPrintable(window.hits().first().snippet));

    // Down in the query field moves focus into the list with the first row current.
    QTest::keyClick(window.queryField(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), window.resultList());
    QCOMPARE(window.resultList()->currentRow(), 0);
    // Return on a row emits openRequested with the hit and hides the window.
    QTest::keyClick(window.resultList(), Qt::Key_Return);
    QCOMPARE(opened.count(), 1);
    // First emission, first argument, read back as the SearchHit the window passed.
    const SearchHit hit = opened.first().first().value<SearchHit>();
    QCOMPARE(hit.opening.command.title, m_year);
    // Compared as ints so QCOMPARE works on the enum values.
    QCOMPARE(int(hit.opening.command.button), int(ViewButton::Desc));
    QCOMPARE(hit.words, QStringList{QStringLiteral("marzipan")});
    QVERIFY(!window.isVisible());

    // Enter straight after typing opens the best result; Escape closes.
    window.open();
    QTest::keyClicks(window.queryField(), QStringLiteral("polished quillon"));
    // Return in the field itself, without moving to the list, opens the top result.
    QTest::keyClick(window.queryField(), Qt::Key_Return);
    QCOMPARE(opened.count(), 2);
    window.open();
    QVERIFY(window.isVisible());
    QTest::keyClick(window.queryField(), Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

void TestSearchWindow::saysWhenNothingIsFoundAndSuggestsASpelling()
{
    SearchWindow window(*m_service);
    window.open();
    // Nothing like it at all.
    window.queryField()->setText(QStringLiteral("xqzvw "));
    window.searchNow();
    QCOMPARE(window.resultList()->count(), 0);
    QVERIFY2(window.messageLine()->text().contains(QStringLiteral("No documents contain \"xqzvw\"")),
             qPrintable(window.messageLine()->text()));

    // A slip: the results of the spelling the index knows, and the query as typed one click away.
    window.queryField()->setText(QStringLiteral("marzipen "));
    window.searchNow();
    QCOMPARE(window.resultList()->count(), 1);
    QVERIFY2(window.messageLine()->text().contains(QStringLiteral("Showing results for <b>marzipan</b>")),
             qPrintable(window.messageLine()->text()));
    QVERIFY2(window.messageLine()->text().contains(QStringLiteral("search instead for")),
             qPrintable(window.messageLine()->text()));
    // Emitting the label's signal with the link target does what a click on the link would.
    emit window.messageLine()->linkActivated(QStringLiteral("#typed"));
    QCOMPARE(window.resultList()->count(), 0);
    QVERIFY2(window.messageLine()->text().contains(QStringLiteral("No documents contain \"marzipen\"")),
             qPrintable(window.messageLine()->text()));
    // The better spelling again once the query changes.
    QTest::keyClick(window.queryField(), Qt::Key_Space);
    window.searchNow();
    QCOMPARE(window.resultList()->count(), 1);
}

void TestSearchWindow::theCountsNarrowTheResultsAndChipsTakeItBack()
{
    SearchWindow window(*m_service);
    window.open();
    // "Description" is in the caption of every year's description, across the generations.
    window.queryField()->setText(QStringLiteral("description "));
    window.searchNow();
    // The unfiltered count that the facet and chip checks are measured against.
    const int everything = window.resultList()->count();
    QTreeWidget *facets = window.facetTree();
    // The value rows of a heading, by what they say.
    const auto row = [facets](const QString &heading, const QString &value) -> QTreeWidgetItem * {
        for (int i = 0; i < facets->topLevelItemCount(); ++i) {
            QTreeWidgetItem *top = facets->topLevelItem(i);
            // The heading test sits in the loop condition, so children of other headings are never
            // visited.
            for (int j = 0; top->text(0) == heading && j < top->childCount(); ++j) {
                if (top->child(j)->text(0).trimmed() == value)
                    return top->child(j);
            }
        }
        return nullptr;
    };
    QTreeWidgetItem *q1 = row(QStringLiteral("Generation"), QStringLiteral("Q1"));
    QVERIFY(q1);
    QVERIFY(row(QStringLiteral("Generation"), QStringLiteral("Q3")));
    const int inQ1 = q1->text(1).toInt();
    // Q1 must hold some but not all results, otherwise narrowing to it would prove nothing.
    QVERIFY(inQ1 > 0 && inQ1 < everything);
    // Emitted directly, as a click on the Q1 row would.
    emit facets->itemClicked(q1, 0);
    QCOMPARE(window.chosenFilters(), (QList<SearchFilter>{{SearchFacet::Generation, QStringLiteral("Q1")}}));
    QCOMPARE(window.resultList()->count(), inQ1);
    QVERIFY(window.chipBar()->isVisible());
    // The counts follow: only Q1 is left among the generations.
    QVERIFY(!row(QStringLiteral("Generation"), QStringLiteral("Q3")));
    QCOMPARE(row(QStringLiteral("Generation"), QStringLiteral("Q1"))->text(1).toInt(), inQ1);

    // A chip per chosen value; a click on it takes the value back.
    const QList<QToolButton *> chips = window.chipBar()->findChildren<QToolButton *>();
    QCOMPARE(chips.size(), 1);
    QVERIFY2(chips.first()->text().contains(QStringLiteral("Q1")), qPrintable(chips.first()->text()));
    // Removing the only chip empties the filters, restores the full count and hides the bar.
    chips.first()->click();
    QVERIFY(window.chosenFilters().isEmpty());
    QCOMPARE(window.resultList()->count(), everything);
    QVERIFY(!window.chipBar()->isVisible());

    // A filter typed wrong says what is wrong, in the window's own words.
    window.queryField()->setText(QStringLiteral("description yaer:1957"));
    window.searchNow();
    QCOMPARE(window.resultList()->count(), 0);
    QVERIFY2(window.messageLine()->text().contains(QStringLiteral("There is no filter yaer:")),
             qPrintable(window.messageLine()->text()));
}

void TestSearchWindow::markupInADocumentShowsAsText_data()
{
    QTest::addColumn<QString>("markup");
    // Each row is one piece of kMarkupText that must come through as literal characters.
    QTest::newRow("bold") << "<b>bold</b>";
    QTest::newRow("an entity") << "&amp;";
    QTest::newRow("a picture") << "<img src=\"file:///nowhere/x.png\">";
    QTest::newRow("a link") << "<a href=\"http://example.com/\">links</a>";
    // A lone less-than sign, which an HTML parser could take as the start of a tag.
    QTest::newRow("a stray less-than") << "3 < 4";
}

void TestSearchWindow::markupInADocumentShowsAsText()
{
    QFETCH(QString, markup);
    // Only the options document contains quaggas, so shownResult gets its single row.
    const std::unique_ptr<QTextDocument> shown = shownResult(QStringLiteral("quaggas"));
    QVERIFY(shown);
    // The markup is present in the plain text only if the result's HTML carried it escaped.
    QVERIFY2(shown->toPlainText().contains(markup), qPrintable(shown->toPlainText()));
}

void TestSearchWindow::onlyTheWindowsOwnMarksFormatAResult()
{
    const std::unique_ptr<QTextDocument> shown = shownResult(QStringLiteral("quaggas"));
    QVERIFY(shown);
    const QString caption = yearTextDocument(YearTextView::Options, m_year, m_manifest)->title;
    QStringList bold;
    // Walks every fragment of every block of the shown result.
    for (QTextBlock block = shown->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Neither pictures nor links from the document may become real formats.
            QVERIFY2(!format.isImageFormat(), qPrintable(it.fragment().text()));
            QVERIFY2(!format.isAnchor(), qPrintable(it.fragment().text()));
            // Collects every run at bold weight or heavier.
            if (format.fontWeight() >= QFont::Bold)
                bold << it.fragment().text();
        }
    }
    // The caption, and the word found.
    QCOMPARE(bold.size(), 2);
    QVERIFY2(caption.endsWith(bold.first()), qPrintable(bold.first()));
    QCOMPARE(bold.last(), QStringLiteral("Quaggas"));
}

void TestSearchWindow::namesTheDocumentsThatCouldNotBeIndexed()
{
    SearchWindow window(*m_service);
    window.open();
    QVERIFY(window.indexStatusLine()->isVisible());
    // The exact wording, with the path relative to the content tree that yearDocument gives.
    QCOMPARE(window.indexStatusLine()->text(),
             QStringLiteral("1 document could not be indexed: ") + yearDocument(YearTextView::Colors));
    // The others are found.
    window.queryField()->setText(QStringLiteral("quillon"));
    window.searchNow();
    QCOMPARE(window.resultList()->count(), 1);
}

void TestSearchWindow::saysWhyThereIsNoIndex()
{
    // An empty cache folder path leaves the service with nowhere to keep an index.
    SearchService service(readSearchContent(m_root), QString());
    service.start();
    // Nothing is started in the background, so there is no updated signal to wait for.
    QVERIFY(!service.isUpdating());
    SearchWindow window(service);
    window.open();
    QVERIFY2(window.indexStatusLine()->text().contains(QStringLiteral("no cache folder")),
             qPrintable(window.indexStatusLine()->text()));
    window.queryField()->setText(QStringLiteral("marzipan"));
    window.searchNow();
    // A query still gets an answer, stating that there is no index.
    QCOMPARE(window.messageLine()->text(), QStringLiteral("There is no index to search."));
}

void TestSearchWindow::saysWhyTheIndexIsNotCurrent()
{
    // A change to bring in, and a file where the refresh would copy the index.
    QVERIFY(writeYearDocument(YearTextView::Description, "{\\rtf1 A sable hood.\\par}"));
    // A modification time a minute ahead marks the file as newer than when the index was built.
    QFile(m_root + QLatin1Char('/') + yearDocument(YearTextView::Description))
        .setFileTime(QDateTime::currentDateTimeUtc().addSecs(60), QFileDevice::FileModificationTime);
    const QString building = m_service->index().buildingFolder();
    // A plain file at the building folder's path, so the refresh cannot create its folder there.
    QFile blocker(building);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Removes the blocking file when the test ends, whether it passes or fails.
    const auto unblock = qScopeGuard([&building] { QFile::remove(building); });

    // A new service over the same cache folder finds the change and tries to refresh.
    SearchService service(readSearchContent(m_root), m_dir.filePath(QStringLiteral("cache")));
    QSignalSpy updated(&service, &SearchService::updated);
    service.start();
    // The update finishes, here without a current index.
    QVERIFY(updated.wait(backgroundWaitMs()));
    SearchWindow window(service);
    window.open();
    const QString status = window.indexStatusLine()->text();
    QVERIFY2(status.contains(QStringLiteral("not up to date")), qPrintable(status));
    // The status line names the folder of the index still in use.
    QVERIFY2(status.contains(service.index().folder()), qPrintable(status));
    // The last complete index answers meanwhile.
    window.queryField()->setText(QStringLiteral("marzipan"));
    window.searchNow();
    QCOMPARE(window.resultList()->count(), 1);
}

QTEST_MAIN(TestSearchWindow)
#include "tst_searchwindow.moc"
