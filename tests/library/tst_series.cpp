/*
 * Tests the drawing series in two parts. The first part checks the plain rules that map drawing
 * numbers to files, columns, page geometry, web links and black, red or green marks. The second
 * drives a SeriesBrowser built over a real 1232-pixel main window, with recording fakes for the
 * desktop, reporter, viewer and screen. init rebuilds every fixture before each slot, and the
 * hooks and the picture-window callback append to m_log so a test can check which of them fired.
 * Drawings and the biography are real files written into a temporary folder, so each test decides
 * what exists. cleanup destroys the browser, the picture owner and the main window in that order.
 */
#include "../views/viewfakes.h"
#include "catalog/catalogstate.h"
#include "content/manifest.h"
#include "fixedsysteminfo.h"
#include "library/seriesrules.h"
#include "library/ui/drawingbutton.h"
#include "library/ui/seriesbrowser.h"
#include "library/ui/seriespage.h"
#include "platform/contentfiles.h"
#include "platform/controls/colorbutton.h"
#include "recordingdesktop.h"
#include "views/controls/picturebox.h"
#include "views/controls/scrollingpictureowner.h"
#include "views/controls/scrollingpicturewindow.h"

#include <QDir>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace quelvarium;

class SeriesTest : public QObject
{
    Q_OBJECT

private slots:
    void pictureFiles_data();
    void pictureFiles();
    void columns();
    void webLinks_data();
    void webLinks();
    void marksForTheRun();

    void init();
    void cleanup();
    void openSeriesLaysOutPage1();
    void pagesStackAndCloseTogether();
    void drawingOpensCentredOrAtTheLeft_data();
    void drawingOpensCentredOrAtTheLeft();
    void missingDrawingReportsAndStaysRed();
    void closingThePictureHandsFocusToPage1();
    void credits();
    void webLinkButtonsOpenTheirSites();

private:
    void writeDrawing(int index, QSize size);
    DrawingMark shownMark(int index) const;

    QTemporaryDir m_dir;
    CatalogState m_state;
    Manifest m_manifest;
    ContentFiles m_files;
    RecordingDesktop m_desktop;
    FixedSystemInfo m_system;
    RecordingViewer m_viewer;
    std::unique_ptr<RecordingReporter> m_reporter;
    std::unique_ptr<QWidget> m_main;
    std::unique_ptr<ScrollingPictureOwner> m_pictureWindow;
    std::unique_ptr<SeriesBrowser> m_series;
    QStringList m_log;
};

void SeriesTest::pictureFiles_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("file");
    // The number is zero-padded to three digits; 100 already has three.
    QTest::newRow("5") << 5 << "\\SMarrick\\st005.jpg";
    QTest::newRow("42") << 42 << "\\SMarrick\\st042.jpg";
    QTest::newRow("99") << 99 << "\\SMarrick\\st099.jpg";
    QTest::newRow("100") << 100 << "\\SMarrick\\st100.jpg";
}

void SeriesTest::pictureFiles()
{
    QFETCH(int, index);
    QFETCH(QString, file);
    QCOMPARE(seriesPictureFile(index), file);
}

// The page rect is 842 wide: (1232 - 842) / 2 = 195, and moving it 4 to the left gives x = 191.
void SeriesTest::columns()
{
    // Each page has three columns of 25, and the numbering runs on across pages. Page 3's last
    // column stops at 224, and a fourth page has no columns.
    QCOMPARE(seriesColumns(1), (QList<SeriesColumn>{{1, 25}, {26, 50}, {51, 75}}));
    QCOMPARE(seriesColumns(2), (QList<SeriesColumn>{{76, 100}, {101, 125}, {126, 150}}));
    QCOMPARE(seriesColumns(3), (QList<SeriesColumn>{{151, 175}, {176, 200}, {201, 224}}));
    QVERIFY(seriesColumns(4).isEmpty());
    // 199 is shown but 200 and 0 are not, even though 200 falls inside page 3's column 176 to 200.
    QVERIFY(isShownDrawing(199));
    QVERIFY(!isShownDrawing(200));
    QVERIFY(!isShownDrawing(0));
    // Centred over the main window's 1232 pixels, 4 to the left.
    QCOMPARE(seriesPageGeometry(1232), QRect(191, 40, 842, 657));
}

void SeriesTest::webLinks_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QList<int>>("links");
    // Pages 1 and 3 link 3n to 3n+2, while page 4 links 0 to 2.
    QTest::newRow("page 1") << 1 << QList<int>{3, 4, 5};
    QTest::newRow("page 3") << 3 << QList<int>{9, 10, 11};
    QTest::newRow("page 4") << 4 << QList<int>{0, 1, 2};
}

void SeriesTest::webLinks()
{
    QFETCH(int, page);
    QFETCH(QList<int>, links);
    QCOMPARE(seriesWebLinks(page), links);
    const QStringList sites{QStringLiteral("series"), QStringLiteral("illustratorStudio"),
                            QStringLiteral("illustratorArtSales")};
    // The k-th link of each tested page is the series, studio and art-sales site in that order. So
    // link 4 is illustratorStudio, 11 is illustratorArtSales and 0 is series.
    for (int k = 0; k < 3; ++k)
        QCOMPARE(seriesWebSite(links[k]).toString(), sites[k]);
}

void SeriesTest::marksForTheRun()
{
    DrawingMarks marks;
    // The latest open is OpenedLast; every earlier one becomes OpenedBefore.
    marks.open(3);
    marks.open(80);
    QCOMPARE(marks.mark(3), DrawingMark::OpenedBefore);
    QCOMPARE(marks.mark(80), DrawingMark::OpenedLast);
    QCOMPARE(marks.mark(4), DrawingMark::NotOpened);
    // Reopening the series clears page 1 only: 80 stays red until another drawing opens.
    marks.resetPage1();
    QCOMPARE(marks.mark(3), DrawingMark::NotOpened);
    QCOMPARE(marks.mark(80), DrawingMark::OpenedLast);
    marks.open(4);
    QCOMPARE(marks.mark(80), DrawingMark::OpenedBefore);
    QCOMPARE(marks.mark(4), DrawingMark::OpenedLast);
    // The marks are black, red and a dark green, and shownMark maps these colours back to marks.
    QCOMPARE(drawingMarkColour(DrawingMark::NotOpened), QColor(0, 0, 0));
    QCOMPARE(drawingMarkColour(DrawingMark::OpenedLast), QColor(0xff, 0, 0));
    QCOMPARE(drawingMarkColour(DrawingMark::OpenedBefore), QColor(0, 0x80, 0));
}

void SeriesTest::writeDrawing(int index, QSize size)
{
    // The image is saved as smarrick/ST005.JPG, while seriesPictureFile spells
    // \SMarrick\st005.jpg. The tests that open drawings rely on the lookup matching across that
    // difference in case and separator.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    QVERIFY(image.save(
        m_dir.filePath(QStringLiteral("smarrick/ST%1.JPG").arg(index, 3, 10, QLatin1Char('0'))), "JPEG"));
    // This call follows every file a test adds; credits does the same for its biography.
    m_files.invalidateAll();
}

DrawingMark SeriesTest::shownMark(int index) const
{
    // Each page holds 75 drawings: 80 is on page 2 and 160 on page 3.
    const int page = index <= 75 ? 1 : index <= 150 ? 2 : 3;
    const QColor colour = m_series->page(page)->drawingButton(index)->foreColor();
    // The button's colour is turned back into the mark that produces it; a colour that matches
    // none reads as NotOpened.
    for (DrawingMark mark : {DrawingMark::NotOpened, DrawingMark::OpenedLast, DrawingMark::OpenedBefore})
        if (drawingMarkColour(mark) == colour)
            return mark;
    return DrawingMark::NotOpened;
}

void SeriesTest::init()
{
    QDir().mkpath(m_dir.filePath(QStringLiteral("smarrick")));
    QDir().mkpath(m_dir.filePath(QStringLiteral("text")));
    // Every fixture is rebuilt, so marks, logs and reported codes from one slot cannot reach the
    // next.
    m_state = CatalogState();
    // The start folder has a trailing slash and the program folder does not. Both point at the
    // temporary folder that holds smarrick and text.
    m_state.paths.StartFolder = m_dir.path() + QLatin1Char('/');
    m_state.paths.ProgramFolder = m_dir.path();
    m_manifest = Manifest();
    m_manifest.series.name = QStringLiteral("The Drawn Quelvanes");
    m_manifest.series.creditLine = QStringLiteral("Drawings by A. Penn");
    m_manifest.series.illustrator = QStringLiteral("A. Penn");
    // Drawings 0 to kLastDrawingButton all get a caption.
    for (int i = 0; i <= kLastDrawingButton; ++i)
        m_manifest.series.drawings.append({i, QStringLiteral("%1  Drawing").arg(i)});
    m_manifest.webSites = {
        {QStringLiteral("series"), QStringLiteral("Series"), QStringLiteral("https://a.example/")},
        {QStringLiteral("illustratorStudio"), QStringLiteral("Studio"), QStringLiteral("https://b.example/")},
        {QStringLiteral("illustratorArtSales"), QStringLiteral("Art"), QStringLiteral("https://c.example/")}};
    // The fake screen is 1000 by 700, and a picture window fills exactly that.
    m_system.setScreenSize(QSize(1000, 700));
    m_viewer = RecordingViewer();
    m_reporter = std::make_unique<RecordingReporter>(m_state.browser);
    m_log.clear();
    m_main = std::make_unique<QWidget>();
    // The main window is 1232 wide, the width the page-geometry rule is checked with.
    m_main->setGeometry(0, 0, 1232, 875);
    // When a picture window closes, focus goes to page 1 if page 1 can take it. Otherwise main
    // window is logged, and closingThePictureHandsFocusToPage1 checks that.
    m_pictureWindow = std::make_unique<ScrollingPictureOwner>(m_main.get(), [this] {
        if (!m_series->focusPage1())
            m_log << QStringLiteral("main window");
    });
    // The first hook logs close photo tools when the series opens; the second logs
    // ReturnToMainWindow when the pages close.
    m_series = std::make_unique<SeriesBrowser>(
        m_main.get(), SeriesContext{m_state, m_manifest, m_files, *m_reporter, m_desktop, m_system},
        *m_pictureWindow, m_viewer,
        SeriesHooks{[this] { m_log << QStringLiteral("close photo tools"); },
                    [this] { m_log << QStringLiteral("ReturnToMainWindow"); }});
    m_main->show();
}

void SeriesTest::cleanup()
{
    // The browser is destroyed first because it was built holding the picture owner and the main
    // window. The main window goes last, since both of the others were built on it.
    m_series.reset();
    m_pictureWindow.reset();
    m_main.reset();
}

void SeriesTest::openSeriesLaysOutPage1()
{
    m_series->OpenSeries();
    SeriesPage *page = m_series->page(1);
    QVERIFY(page->isVisible());
    QCOMPARE(page->geometry(), seriesPageGeometry(m_main->frameGeometry().width()));
    // Focus lands on page 1's close button, and opening the series fires only the first hook.
    QCOMPARE(m_main->focusWidget(), page->closeButton());
    QCOMPARE(m_log, QStringList{QStringLiteral("close photo tools")});
    // Column heads side by side; each drawing one pixel under the one above.
    const DrawingButton *one = page->drawingButton(1);
    for (int head : {26, 51})
        QCOMPARE(page->drawingButton(head)->y(), one->y());
    QCOMPARE(page->drawingButton(2)->y(), one->y() + one->height() + 1);
    // The gap below each button is one pixel. With button 74 at y 100 and 15 high, bottom() is
    // 114, and 75 sits at 116, which is 100 + 15 + 1.
    QCOMPARE(page->drawingButton(75)->y(), page->drawingButton(74)->geometry().bottom() + 2);
    QVERIFY(page->drawingButton(75)->geometry().bottom() < page->creditButton()->y());
    // Drawing 0 has a button, but it is hidden.
    QVERIFY(page->drawingButton(0)->isHidden());
    // No page offers page 4.
    for (int n = 1; n <= 3; ++n)
        QVERIFY(m_series->page(n)->pageButton(4)->isHidden());
    // Drawing 200 is hidden on page 3 while 199 shows, just as isShownDrawing says.
    QVERIFY(m_series->page(3)->drawingButton(200)->isHidden());
    QVERIFY(!m_series->page(3)->drawingButton(199)->isHidden());
}

void SeriesTest::pagesStackAndCloseTogether()
{
    m_series->OpenSeries();
    // Page 1 opens page 3, then page 3 opens page 2, which leaves all three shown.
    QTest::mouseClick(m_series->page(1)->pageButton(3), Qt::LeftButton);
    QTest::mouseClick(m_series->page(3)->pageButton(2), Qt::LeftButton);
    for (int n = 1; n <= 3; ++n)
        QVERIFY(m_series->page(n)->isVisible());
    QCOMPARE(m_series->page(2)->geometry(), m_series->page(1)->geometry());
    // QWidget::raise moves a widget to the end of its parent's children, so page 2 coming after
    // page 3 means page 2 is on top.
    const QObjectList order = m_main->children();
    QVERIFY(order.indexOf(m_series->page(2)) > order.indexOf(m_series->page(3)));
    QCOMPARE(m_main->focusWidget(), m_series->page(2)->closeButton());
    // Page 2's own button does nothing; its columns stack from drawing 1's top.
    QTest::mouseClick(m_series->page(2)->pageButton(2), Qt::LeftButton);
    QCOMPARE(m_series->page(2)->drawingButton(101)->y(), m_series->page(1)->drawingButton(1)->y());

    m_log.clear();
    // Closing any page closes every page, up to page 4, and returns to the main window once.
    QTest::mouseClick(m_series->page(2)->closeButton(), Qt::LeftButton);
    for (int n = 1; n <= 4; ++n)
        QVERIFY(m_series->page(n)->isHidden());
    QCOMPARE(m_log, QStringList{QStringLiteral("ReturnToMainWindow")});
}

void SeriesTest::drawingOpensCentredOrAtTheLeft_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("wider");
    // The fake screen is 1000 wide, so a 400-wide picture fits and a 1600-wide one does not.
    QTest::newRow("narrower than the screen") << QSize(400, 300) << false;
    QTest::newRow("wider than the screen") << QSize(1600, 900) << true;
}

void SeriesTest::drawingOpensCentredOrAtTheLeft()
{
    QFETCH(QSize, size);
    QFETCH(bool, wider);
    writeDrawing(5, size);
    m_series->OpenSeries();
    QTest::mouseClick(m_series->page(1)->drawingButton(5), Qt::LeftButton);
    // The picture owner holds a window only while a picture is open.
    ScrollingPictureWindow *window = m_pictureWindow->window();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // The title is the program name, four blanks, then the manifest's credit line.
    QCOMPARE(window->windowTitle(), QStringLiteral("The Quelvarium    Drawings by A. Penn"));
    QCOMPARE(window->outerGeometry(), QRect(0, 0, 1000, 700));
    QCOMPARE(window->picChild()->size(), size);
    QCOMPARE(window->ssCommand1()->text(), QStringLiteral("X"));
    QCOMPARE(window->picChild()->toolTip(), QStringLiteral("Click the Right mouse button to close."));
    // A wider picture starts at the left edge, and the bar scrolls exactly the part that does not
    // fit: 1600 less the viewport width.
    if (wider) {
        QCOMPARE(window->picChild()->pos(), QPoint(0, 0));
        QVERIFY(window->hScroll1()->isEnabled());
        QCOMPARE(window->hScroll1()->maximum(), size.width() - window->picParent()->width());
    } else {
        // Centred across the viewport: the screen less the window's frame and the vertical bar.
        QCOMPARE(window->picChild()->pos(), QPoint((window->picParent()->width() - 400) / 2, 0));
        // With nothing to scroll, the bar is disabled.
        QVERIFY(!window->hScroll1()->isEnabled());
    }
    // The close button fills the corner right of the horizontal bar.
    QCOMPARE(window->ssCommand1()->geometry().topLeft(),
             QPoint(window->hScroll1()->width(), window->hScroll1()->y()));
    // The clicked drawing turns red and nothing is reported.
    QCOMPARE(shownMark(5), DrawingMark::OpenedLast);
    QVERIFY(m_reporter->codes.isEmpty());
}

void SeriesTest::missingDrawingReportsAndStaysRed()
{
    // Only drawing 3 exists on disk; drawing 80 is missing.
    writeDrawing(3, QSize(300, 200));
    m_series->OpenSeries();
    m_series->OpenSeriesPicture(3);
    m_series->OpenSeriesPicture(80);
    // Only the missing drawing 80 is reported, and only once.
    QCOMPARE(m_reporter->codes, QStringList{QStringLiteral("ER044")});
    // Drawing 80 is marked red even though it failed to open, and 3 turns green.
    QCOMPARE(shownMark(80), DrawingMark::OpenedLast);
    QCOMPARE(shownMark(3), DrawingMark::OpenedBefore);
    // Opening 80 closed the picture of 3 and showed nothing.
    QTRY_VERIFY(!m_pictureWindow->window());
    // The buttons follow the same rule as DrawingMarks: 3 turns black again and 80, on page 2,
    // stays red.
    m_series->CloseSeries();
    m_series->OpenSeries();
    QCOMPARE(shownMark(3), DrawingMark::NotOpened);
    QCOMPARE(shownMark(80), DrawingMark::OpenedLast);
}

void SeriesTest::closingThePictureHandsFocusToPage1()
{
    writeDrawing(120, QSize(300, 200));
    m_series->OpenSeries();
    m_series->ShowSeriesPage(2);
    // The picture is opened from page 2, yet closing it must focus page 1's close button.
    QTest::mouseClick(m_series->page(2)->drawingButton(120), Qt::LeftButton);
    ScrollingPictureWindow *window = m_pictureWindow->window();
    QVERIFY(window);
    // A right press on the picture closes it at once.
    QTest::mousePress(window->picChild(), Qt::RightButton);
    QVERIFY(!m_pictureWindow->window());
    QCOMPARE(m_main->focusWidget(), m_series->page(1)->closeButton());
    QVERIFY(!m_log.contains(QStringLiteral("main window")));

    // Without the pages the main window takes the focus back.
    m_series->OpenSeriesPicture(120);
    m_series->page(1)->hide();
    m_series->page(2)->hide();
    m_log.clear();
    m_pictureWindow->window()->close();
    QCOMPARE(m_log, QStringList{QStringLiteral("main window")});
}

void SeriesTest::credits()
{
    // No biography exists yet, so ER029 is reported and the viewer gets no request.
    m_series->ShowSeriesCredits();
    QCOMPARE(m_reporter->codes, QStringList{QStringLiteral("ER029")});
    QVERIFY(m_viewer.requests.isEmpty());

    // The file is written as text/Marrick.RTF, while the viewer is asked for Text/marrick.rtf.
    QFile biography(m_dir.filePath(QStringLiteral("text/Marrick.RTF")));
    QVERIFY(biography.open(QIODevice::WriteOnly));
    biography.write("{\\rtf1 A life in drawings.}");
    biography.close();
    m_files.invalidateAll();
    m_series->ShowSeriesCredits();
    QCOMPARE(m_viewer.requests.size(), 1);
    // The title is the program name, five blanks, then the series name, and the chart is Absent.
    QCOMPARE(m_viewer.requests.at(0).title, QStringLiteral("The Quelvarium     The Drawn Quelvanes"));
    QCOMPARE(m_viewer.requests.at(0).document, QStringLiteral("Text/marrick.rtf"));
    QCOMPARE(m_viewer.requests.at(0).chart, ChartMode::Absent);
    // A successful showing adds no code.
    QCOMPARE(m_reporter->codes.size(), 1);

    // The viewer failing on the way is reported the same way.
    m_viewer.missing << QStringLiteral("Text/marrick.rtf");
    m_series->ShowSeriesCredits();
    QCOMPARE(m_reporter->codes, (QStringList{QStringLiteral("ER029"), QStringLiteral("ER029")}));
}

void SeriesTest::webLinkButtonsOpenTheirSites()
{
    m_series->OpenSeries();
    m_series->ShowSeriesPage(3);
    // Page 4 is opened this way, although no page shows a button for it.
    m_series->ShowSeriesPage(4);
    // Button 4 on page 1 is the studio, 11 on page 3 is the art sales and 0 on page 4 is the
    // series. The URLs arrive in click order.
    QTest::mouseClick(m_series->page(1)->webLinkButton(4), Qt::LeftButton);
    QTest::mouseClick(m_series->page(3)->webLinkButton(11), Qt::LeftButton);
    QTest::mouseClick(m_series->page(4)->webLinkButton(0), Qt::LeftButton);
    QCOMPARE(m_desktop.openedUrls(), (QList<QUrl>{QUrl(QStringLiteral("https://b.example/")),
                                                  QUrl(QStringLiteral("https://c.example/")),
                                                  QUrl(QStringLiteral("https://a.example/"))}));
    // A link button shows its site's caption from the manifest.
    QCOMPARE(m_series->page(1)->webLinkButton(4)->text(), QStringLiteral("Studio"));
}

// QTEST_MAIN is used here because this test builds real widgets and needs a QApplication.
QTEST_MAIN(SeriesTest)
#include "tst_series.moc"
