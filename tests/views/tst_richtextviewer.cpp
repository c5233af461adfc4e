/*
 * Drives RichTextViewer's document window and advertising list against a temporary content tree
 * that has a start folder and a disc folder; initTestCase writes the tree once and every test
 * shares it. Before each test, init rebuilds the catalog state, manifest, scripted platform and
 * reporter. It hands the viewer a context whose text-area factory makes FakeRichTextArea objects
 * that record each loaded path in m_loads, and whose return callback counts into m_returns. Tests
 * open windows through the viewer, press their buttons, and check geometry, message-box traffic,
 * printed page counts and reported error codes. The last two tests build a second viewer on the
 * real rich-text box to see a large document read in slices.
 */
#include "catalog/catalogstate.h"
#include "content/manifest.h"
#include "fakeplatform.h"
#include "fakerichtextarea.h"
#include "platform/contentfiles.h"
#include "platform/controls/colorbutton.h"
#include "platform/controls/panel3d.h"
#include "rtf/controls/richtextbox.h"
#include "viewfakes.h"
#include "views/controls/advertisinglistwindow.h"
#include "views/controls/findbar.h"
#include "views/controls/richtextboxarea.h"
#include "views/controls/richtextviewer.h"
#include "views/controls/textdocumentwindow.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace quelvarium;

// The document window and the advertising list on a small content tree, with a scripted platform.
class RichTextViewerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before every test, so each test starts from a fresh viewer, platform and reporter,
    // while the files on disk stay as initTestCase wrote them.
    void init();
    // Runs after every test and fails it if any scripted message answer was left unused.
    void cleanup();

    void opensCentredWithTheCallersTitle();
    void closeWidthFollowsTheChartMode_data();
    void closeWidthFollowsTheChartMode();
    void missingDocumentShowsNothing();
    void titleOfAnOpeningAfterAFailedOne();
    void closeAndDoubleClickReturnToTheMainWindow_data();
    void closeAndDoubleClickReturnToTheMainWindow();
    void showDocumentWaitsForTheWindowToClose();
    void chartToggleTwiceRestoresTheButtons();
    void clickOnTheChartHidesIt();
    void missingChartReportsAndKeepsTheToggledState();
    void printQuestionAndPages_data();
    void printQuestionAndPages();
    void printingWithoutPrinterSaysSo();
    void advertisingListTabs();
    void advertisingListMissingDocument();
    void closingWhileALargeDocumentIsReadIsSafe();
    void findingInALargeDocumentSeesAllOfIt();

private:
    // A viewer on the program's own rich-text boxes, the document window open on a document far larger
    // than what the box reads before it shows the top.
    TextDocumentWindow *openLargeDocument(RichTextViewer &viewer);
    // Writes a file under the temporary folder, making any missing parent folders first.
    void write(const QString &relative, const QByteArray &data);
    // Builds a request with a fixed title, the start folder and chart code 63, so that with
    // ChartMode::Enabled the chart is the 63chart.jpg written in initTestCase.
    DocumentRequest request(const QString &document, ChartMode chart = ChartMode::Absent,
                            bool options = false) const;
    // The cast holds only for windows opened by m_viewer, whose factory makes FakeRichTextArea.
    // Windows from openLargeDocument use RichTextBoxArea and must not go through here.
    FakeRichTextArea &area(TextDocumentWindow *form)
    {
        return static_cast<FakeRichTextArea &>(form->textArea());
    }

    QTemporaryDir m_dir;
    // Root of the first folder searched for documents; request() points every document at it.
    QString m_start;
    // Root of the disc copy; the advertising tabs load from here, and its QuelvaneAlone.rtf
    // differs in content from the start folder's copy.
    QString m_disc;
    CatalogState m_state;
    Manifest m_manifest;
    ContentFiles m_files;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<RecordingReporter> m_reporter;
    std::unique_ptr<RichTextViewer> m_viewer;
    // Every path a FakeRichTextArea was asked to load, in order.
    QStringList m_loads;
    // How many times the viewer called its return-to-main-window callback.
    int m_returns = 0;
};

void RichTextViewerTest::write(const QString &relative, const QByteArray &data)
{
    const QString path = m_dir.filePath(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

void RichTextViewerTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_start = m_dir.filePath(QStringLiteral("start"));
    m_disc = m_dir.filePath(QStringLiteral("disc"));
    // Stored in upper case while the tests ask for Text/57desc.rtf, so the lookup has to ignore
    // letter case.
    write(QStringLiteral("start/Text/57DESC.RTF"), QByteArray(250, 'a'));
    write(QStringLiteral("start/Text/63colors.rtf"), "colours of 1963");
    write(QStringLiteral("start/Text/empty.rtf"), "");
    write(QStringLiteral("start/Text/QuelvaneAlone.rtf"), "alone");
    // Same name as the start folder's file, so m_loads shows which folder a load came from.
    write(QStringLiteral("disc/Text/QuelvaneAlone.rtf"), "alone on the disc");
    write(QStringLiteral("disc/Text/QuelvaneWithSibling.rtf"), "with the sibling");
    QImage chart(120, 80, QImage::Format_RGB32);
    chart.fill(Qt::red);
    QDir().mkpath(m_dir.filePath(QStringLiteral("start/ColorCharts")));
    QVERIFY(chart.save(m_dir.filePath(QStringLiteral("start/ColorCharts/63chart.jpg"))));
}

void RichTextViewerTest::init()
{
    m_state = CatalogState();
    m_state.paths.StartFolder = m_start;
    m_state.paths.DiscRoot = m_disc;
    m_manifest = Manifest();
    // Only the first two tab documents exist: QuelvaneWithMaker.rtf is never written, which gives
    // advertisingListMissingDocument its missing file.
    m_manifest.advertisingTabs = {
        AdvertisingTab{1, QStringLiteral("Sibling"), QStringLiteral("QuelvaneWithSibling.rtf")},
        AdvertisingTab{2, QStringLiteral("Maker"), QStringLiteral("QuelvaneWithMaker.rtf")}};
    m_platform = std::make_unique<FakePlatform>();
    m_reporter = std::make_unique<RecordingReporter>(m_state.browser);
    m_loads.clear();
    m_returns = 0;
    // The factory hands each fake area a pointer to m_loads; the last lambda counts returns to the
    // main window.
    ViewerContext context{
        m_platform->messages,
        m_platform->printers,
        m_files,
        m_state,
        m_manifest,
        *m_reporter,
        [this](QWidget *parent) { return std::make_unique<FakeRichTextArea>(parent, &m_loads); },
        [this] { ++m_returns; }};
    m_viewer = std::make_unique<RichTextViewer>(context);
}

void RichTextViewerTest::cleanup()
{
    // The viewer is destroyed before the check, so windows it closes on the way out can still
    // consume answers.
    m_viewer.reset();
    QCOMPARE(m_platform->messages.unusedAnswers(), 0);
}

DocumentRequest RichTextViewerTest::request(const QString &document, ChartMode chart, bool options) const
{
    DocumentRequest r;
    // The two leading spaces are part of the title and must reach both the window title and the
    // print question unchanged.
    r.title = QStringLiteral("  1957 Description");
    r.folder = m_start;
    r.document = document;
    r.chart = chart;
    r.chartCode = QStringLiteral("63");
    r.optionsView = options;
    return r;
}

void RichTextViewerTest::opensCentredWithTheCallersTitle()
{
    TextDocumentWindow *form = m_viewer->openDocument(request(QStringLiteral("Text/57desc.rtf")));
    QVERIFY(form);
    QCOMPARE(form->objectName(), QStringLiteral("txtForm"));
    QCOMPARE(form->windowTitle(), QStringLiteral("  1957 Description"));
    // Fixed size of 600 by 457; the text area at 8,8 is 585 wide, leaving the right margin for the
    // print button at x 568.
    QCOMPARE(form->size(), QSize(600, 457));
    const QRect screen = form->screen()->geometry();
    // Centred on the screen, to a pixel or two of window frame.
    QVERIFY((form->frameGeometry().center() - screen.center()).manhattanLength() <= 4);
    QVERIFY(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(form->windowFlags().testFlag(Qt::Tool));
    QVERIFY(form->isModal());
    // Found without regard to letter case.
    QCOMPARE(m_loads, QStringList{m_dir.filePath(QStringLiteral("start/Text/57DESC.RTF"))});
    // The text area runs from y 8 down to 417 (8 + 409), above the button row at y 424.
    QCOMPARE(form->textArea().widget()->geometry(), QRect(8, 8, 585, 409));
    QCOMPARE(form->printButton()->geometry(), QRect(568, 424, 25, 25));
    QVERIFY(!form->chartToggle()->isVisible());
    QVERIFY(!form->chartPanel()->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(form));
    // Focus lands on the close button, which is labelled OK.
    QCOMPARE(QApplication::focusWidget(), form->closeButton());
    QCOMPARE(form->closeButton()->text(), QStringLiteral("OK"));
}

void RichTextViewerTest::closeWidthFollowsTheChartMode_data()
{
    QTest::addColumn<ChartMode>("chart");
    QTest::addColumn<bool>("options");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("toggleShown");
    QTest::addColumn<bool>("toggleEnabled");
    // The close button starts at x 8. Its width 556 ends it at 564, just short of the print button
    // at 568, and 558 in the options view ends it at 566. With a chart the width 419 ends it at
    // 427, two pixels before the toggle at 429.
    QTest::newRow("no chart") << ChartMode::Absent << false << 556 << false << false;
    QTest::newRow("options view") << ChartMode::Absent << true << 558 << false << false;
    QTest::newRow("chart disabled") << ChartMode::Disabled << false << 419 << true << false;
    QTest::newRow("chart enabled") << ChartMode::Enabled << false << 419 << true << true;
}

void RichTextViewerTest::closeWidthFollowsTheChartMode()
{
    QFETCH(ChartMode, chart);
    QFETCH(bool, options);
    QFETCH(int, width);
    QFETCH(bool, toggleShown);
    QFETCH(bool, toggleEnabled);
    TextDocumentWindow *form =
        m_viewer->openDocument(request(QStringLiteral("Text/63colors.rtf"), chart, options));
    QVERIFY(form);
    QCOMPARE(form->closeButton()->geometry(), QRect(8, 424, width, 25));
    QCOMPARE(form->chartToggle()->isVisible(), toggleShown);
    QCOMPARE(form->chartToggle()->isEnabled(), toggleEnabled);
    if (toggleShown) {
        // Shown, the toggle is 137 wide and starts where the shortened close button leaves off.
        QCOMPARE(form->chartToggle()->geometry(), QRect(429, 424, 137, 25));
        QCOMPARE(form->chartToggle()->text(), QStringLiteral("Show Color Chart"));
    }
}

void RichTextViewerTest::missingDocumentShowsNothing()
{
    // A missing file makes ShowDocument return false without showing a window or calling the
    // return callback.
    QVERIFY(!m_viewer->ShowDocument(request(QStringLiteral("Text/58desc.rtf"))));
    QVERIFY(!m_viewer->documentWindow() || !m_viewer->documentWindow()->isVisible());
    QCOMPARE(m_returns, 0);
    // A name that would climb out of the start folder is never opened.
    QVERIFY(!m_viewer->openDocument(request(QStringLiteral("Text/../../start/Text/63colors.rtf"))));
    QVERIFY(m_loads.isEmpty());
}

void RichTextViewerTest::titleOfAnOpeningAfterAFailedOne()
{
    // A failed opening must not leave its title behind for the next one.
    QVERIFY(!m_viewer->openDocument(request(QStringLiteral("Text/58desc.rtf"))));
    DocumentRequest second = request(QStringLiteral("Text/63colors.rtf"), ChartMode::Enabled);
    second.title = QStringLiteral(" 1963 Colors");
    TextDocumentWindow *form = m_viewer->openDocument(second);
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QStringLiteral(" 1963 Colors"));
}

void RichTextViewerTest::closeAndDoubleClickReturnToTheMainWindow_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("close button") << false;
    QTest::newRow("double-click in the text") << true;
}

void RichTextViewerTest::closeAndDoubleClickReturnToTheMainWindow()
{
    QFETCH(bool, doubleClick);
    // QPointer because the window deletes itself some time after it closes; QTRY_VERIFY waits for
    // that.
    QPointer<TextDocumentWindow> form = m_viewer->openDocument(request(QStringLiteral("Text/57desc.rtf")));
    QVERIFY(form);
    if (doubleClick)
        area(form).doubleClick();
    else
        QTest::mouseClick(form->closeButton(), Qt::LeftButton);
    // Hiding and the return callback happen at once, while the deletion comes later.
    QVERIFY(!form->isVisible());
    QCOMPARE(m_returns, 1);
    QTRY_VERIFY(form.isNull());
    QVERIFY(!m_viewer->documentWindow());
}

void RichTextViewerTest::showDocumentWaitsForTheWindowToClose()
{
    int returnsWhileOpen = -1;
    // ShowDocument does not return until the window closes, so this timer fires inside its wait.
    // At that point it sees the window shown and the callback not yet called, then closes the
    // window to let ShowDocument return.
    QTimer::singleShot(0, this, [&] {
        TextDocumentWindow *form = m_viewer->documentWindow();
        QVERIFY(form && form->isVisible());
        returnsWhileOpen = m_returns;
        form->closeButton()->click();
    });
    QVERIFY(m_viewer->ShowDocument(request(QStringLiteral("Text/57desc.rtf"))));
    QCOMPARE(returnsWhileOpen, 0);
    QCOMPARE(m_returns, 1);
}

void RichTextViewerTest::chartToggleTwiceRestoresTheButtons()
{
    TextDocumentWindow *form =
        m_viewer->openDocument(request(QStringLiteral("Text/63colors.rtf"), ChartMode::Enabled));
    QVERIFY(form);
    // Showing the chart disables printing and widens the toggle from 137 to 165 for its longer
    // text. The chart is shown at its own 120 by 80 size, 8 pixels into the panel.
    form->chartToggle()->click();
    QVERIFY(form->chartPanel()->isVisible());
    QCOMPARE(form->chartPanel()->geometry(), QRect(44, 4, 505, 417));
    QCOMPARE(form->chartToggle()->text(), QStringLiteral("Hide Color Chart"));
    QCOMPARE(form->chartToggle()->width(), 165);
    QVERIFY(!form->printButton()->isEnabled());
    QCOMPARE(form->chartPicture()->size(), QSize(120, 80));
    QCOMPARE(form->chartPicture()->pos(), QPoint(8, 8));
    QCOMPARE(m_state.browser.PendingErrorCode, QStringLiteral("ER001"));

    form->chartToggle()->click();
    QVERIFY(!form->chartPanel()->isVisible());
    QCOMPARE(form->chartToggle()->text(), QStringLiteral("Show Color Chart"));
    QCOMPARE(form->chartToggle()->width(), 137);
    QVERIFY(form->printButton()->isEnabled());
    // A chart that was found and shown reports nothing.
    QVERIFY(m_reporter->codes.isEmpty());
}

void RichTextViewerTest::clickOnTheChartHidesIt()
{
    TextDocumentWindow *form =
        m_viewer->openDocument(request(QStringLiteral("Text/63colors.rtf"), ChartMode::Enabled));
    QVERIFY(form);
    form->chartToggle()->click();
    QTest::mouseClick(form->chartPicture(), Qt::LeftButton);
    QVERIFY(!form->chartPanel()->isVisible());
    QCOMPARE(form->chartToggle()->text(), QStringLiteral("Show Color Chart"));
    QVERIFY(form->printButton()->isEnabled());
}

void RichTextViewerTest::missingChartReportsAndKeepsTheToggledState()
{
    DocumentRequest r = request(QStringLiteral("Text/63colors.rtf"), ChartMode::Enabled);
    // No file exists for chart code 64, so showing it reports ER001. The panel and toggle still
    // switch to the shown state.
    r.chartCode = QStringLiteral("64");
    TextDocumentWindow *form = m_viewer->openDocument(r);
    QVERIFY(form);
    form->chartToggle()->click();
    QCOMPARE(m_reporter->codes, QStringList{QStringLiteral("ER001")});
    QVERIFY(form->chartPanel()->isVisible());
    QCOMPARE(form->chartToggle()->text(), QStringLiteral("Hide Color Chart"));
    QVERIFY(!form->printButton()->isEnabled());
    QVERIFY(!form->chartPicture()->pixmap().isNull() == false);
    // Hiding needs no picture and asks for nothing.
    form->chartToggle()->click();
    QCOMPARE(m_reporter->codes.size(), 1);
    QVERIFY(form->printButton()->isEnabled());
}

void RichTextViewerTest::printQuestionAndPages_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<int>("pages");
    QTest::newRow("three pages") << "Text/57desc.rtf" << 3;
    QTest::newRow("one page") << "Text/63colors.rtf" << 1;
    QTest::newRow("empty document") << "Text/empty.rtf" << 1;
}

void RichTextViewerTest::printQuestionAndPages()
{
    QFETCH(QString, document);
    QFETCH(int, pages);
    TextDocumentWindow *form = m_viewer->openDocument(request(document));
    QVERIFY(form);
    // Yes answers the print question and Ok the completion notice; cleanup fails if either answer
    // is left over.
    m_platform->messages.answer({MessageAnswer::Yes, MessageAnswer::Ok});
    form->printButton()->click();
    QCOMPARE(m_platform->messages.count(), 2);
    const MessageRequest question = m_platform->messages.shown().at(0);
    QCOMPARE(question.text, QStringLiteral("Would you like to print the \r\n\r\n  1957 Description?"));
    // The question holds two CR LF pairs, so splitting on them gives the sentence, an empty line,
    // and then the title with its leading spaces.
    QCOMPARE(question.text.split(QStringLiteral("\r\n")).at(2), QStringLiteral("  1957 Description?"));
    QCOMPARE(question.icon, MessageIcon::Question);
    QCOMPARE(question.buttons, MessageButtons::YesNo);
    QCOMPARE(question.title, QStringLiteral("The Quelvarium"));
    QCOMPARE(m_platform->messages.last().text, QStringLiteral("Printing complete!"));
    QCOMPARE(m_platform->messages.last().icon, MessageIcon::Exclamation);
    QCOMPARE(m_platform->printers.pageCount(), pages);

    // No prints nothing and says nothing more.
    m_platform->printers.clearOutput();
    m_platform->messages.answer(MessageAnswer::No);
    form->printButton()->click();
    QCOMPARE(m_platform->messages.count(), 3);
    QCOMPARE(m_platform->printers.pageCount(), 0);
}

void RichTextViewerTest::printingWithoutPrinterSaysSo()
{
    // Both answers must still be used because cleanup checks for leftovers, so the no-printer
    // notice takes the Ok in place of the completion notice.
    m_platform->printers.setHasPrinter(false);
    TextDocumentWindow *form = m_viewer->openDocument(request(QStringLiteral("Text/57desc.rtf")));
    QVERIFY(form);
    m_platform->messages.answer({MessageAnswer::Yes, MessageAnswer::Ok});
    form->printButton()->click();
    const QString said = m_platform->messages.last().text;
    QVERIFY(said.contains(QStringLiteral("No default printer")));
    QVERIFY(!said.contains(QStringLiteral("complete"), Qt::CaseInsensitive));
}

void RichTextViewerTest::advertisingListTabs()
{
    // On opening, the list loads the start folder's QuelvaneAlone.rtf, although clicking a tab
    // later loads from the disc folder.
    AdvertisingListWindow *ads = m_viewer->openAdvertisingList();
    QVERIFY(ads);
    QCOMPARE(ads->windowTitle(), QStringLiteral("The Quelvarium     Quelvane Advertising Checklist "));
    QCOMPARE(ads->size(), QSize(545, 451));
    QCOMPARE(m_loads.last(), m_dir.filePath(QStringLiteral("start/Text/QuelvaneAlone.rtf")));
    QCOMPARE(ads->tab(0)->text(), QStringLiteral("Quelvane"));
    // The tab text is built from the manifest name Sibling.
    QCOMPARE(ads->tab(1)->text(), QStringLiteral("with Sibling"));
    QCOMPARE(ads->tab(1)->geometry(), QRect(112, 416, 97, 25));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(ads->tab(i)->foreColor(), QColor(Qt::black));

    ads->tab(1)->click();
    QCOMPARE(m_loads.last(), m_dir.filePath(QStringLiteral("disc/Text/QuelvaneWithSibling.rtf")));
    ads->tab(0)->click();
    QCOMPARE(m_loads.last(), m_dir.filePath(QStringLiteral("disc/Text/QuelvaneAlone.rtf")));
    // The tab last clicked turns red while the others stay black; before any click, every tab is
    // black.
    QCOMPARE(ads->tab(0)->foreColor(), QColor(255, 0, 0));
    for (int i = 1; i < 4; ++i)
        QCOMPARE(ads->tab(i)->foreColor(), QColor(Qt::black));

    m_platform->messages.answer({MessageAnswer::Yes, MessageAnswer::Ok});
    ads->printButton()->click();
    QCOMPARE(m_platform->messages.shown().at(0).text,
             QStringLiteral("Would you like to print the Quelvarium Advertising List?"));
    QCOMPARE(m_platform->printers.pageCount(), 1);

    // Closing counts one return, and the window deletes itself later.
    QPointer<AdvertisingListWindow> watched = ads;
    ads->closeButton()->click();
    QCOMPARE(m_returns, 1);
    QTRY_VERIFY(watched.isNull());
}

void RichTextViewerTest::advertisingListMissingDocument()
{
    AdvertisingListWindow *ads = m_viewer->openAdvertisingList();
    QVERIFY(ads);
    // Tab 2's document was never written, so clicking it reports ER004; the tab is still marked
    // red as the one clicked.
    ads->tab(2)->click();
    QCOMPARE(m_reporter->codes, QStringList{QStringLiteral("ER004")});
    QCOMPARE(ads->tab(2)->foreColor(), QColor(255, 0, 0));
    ads->close();

    // With the list's opening document renamed away, ShowAdvertisingList fails. invalidateAll
    // makes m_files see the rename.
    QFile::rename(m_dir.filePath(QStringLiteral("start/Text/QuelvaneAlone.rtf")),
                  m_dir.filePath(QStringLiteral("start/Text/gone.rtf")));
    m_files.invalidateAll();
    QVERIFY(!m_viewer->ShowAdvertisingList());
    // The rename is undone because the files written in initTestCase are shared by every test that
    // runs after this one.
    QFile::rename(m_dir.filePath(QStringLiteral("start/Text/gone.rtf")),
                  m_dir.filePath(QStringLiteral("start/Text/QuelvaneAlone.rtf")));
    m_files.invalidateAll();
}

TextDocumentWindow *RichTextViewerTest::openLargeDocument(RichTextViewer &viewer)
{
    // Builds 1500 two-cell table rows with years cycling 1953 to 2014. Only the last row's second
    // cell holds Finale, so a search for it finds exactly one match.
    QByteArray rtf("{\\rtf1\\ansi ");
    for (int row = 0; row < 1500; ++row)
        rtf += "\\trowd\\cellx2000\\cellx5000\\pard\\intbl " + QByteArray::number(1953 + row % 62) +
               " Quelvane\\cell " +
               (row == 1499 ? QByteArray("Finale") : "Paint code " + QByteArray::number(row)) +
               "\\cell\\row\n";
    write(QStringLiteral("start/Text/tables.rtf"), rtf + "}");
    TextDocumentWindow *form = viewer.openDocument(request(QStringLiteral("Text/tables.rtf")));
    // Returns null when the box finished reading before openDocument returned, so callers fail
    // their QVERIFY rather than pass without a read in progress.
    if (form && !static_cast<RichTextBoxArea &>(form->textArea()).box()->loading())
        return nullptr;
    return form;
}

void RichTextViewerTest::closingWhileALargeDocumentIsReadIsSafe()
{
    // A copy of the fixture's context with the real RichTextBoxArea factory; its return callback
    // still counts into m_returns.
    ViewerContext context = m_viewer->context();
    context.makeTextArea = RichTextBoxArea::factory();
    RichTextViewer viewer(context);
    QPointer<TextDocumentWindow> form = openLargeDocument(viewer);
    QVERIFY(form);
    // Lets the box read one more slice before the window closes under it.
    QCoreApplication::processEvents(); // a slice of the rest read
    form->closeButton()->click();
    QTRY_VERIFY(form.isNull());
    // Gives any reading step still queued time to run after the window is gone; the return count
    // must stay at 1.
    QTest::qWait(100);
    QCOMPARE(m_returns, 1);
}

void RichTextViewerTest::findingInALargeDocumentSeesAllOfIt()
{
    ViewerContext context = m_viewer->context();
    context.makeTextArea = RichTextBoxArea::factory();
    RichTextViewer viewer(context);
    TextDocumentWindow *form = openLargeDocument(viewer);
    QVERIFY(form);
    // Lower case against Finale in the text: the match ignores case.
    form->highlightWords({QStringLiteral("finale")});
    // The search goes on while the box reads the rest, and sees the rest once it is read.
    QVERIFY(static_cast<RichTextBoxArea &>(form->textArea()).box()->loading());
    QTRY_VERIFY(form->findBar()->searchComplete());
    QCOMPARE(form->findBar()->matchCount(), 1);
    QCOMPARE(form->findBar()->currentMatch(), 0);
    form->close();
}

QTEST_MAIN(RichTextViewerTest)
#include "tst_richtextviewer.moc"
