/*
 * Tests YearMaterialViews, which opens the selected year's brochure cover in a scrolling picture
 * window and sends nostalgia pages to a document viewer. Each test builds the views over a shared
 * CatalogState whose browser Title names the selection. It also uses a ContentFiles reader,
 * scripted message boxes that record and answer prompts, and a reporter that records error codes.
 * init() writes a 300 by 500 cover for 1963 into a temporary tree, so lookups find a real file.
 * The tests check the window's title, placement and scroll bars, replacement on a second press,
 * the sorry message or error code for an absent cover, and the request handed to the viewer.
 */
#include "catalog/catalogstate.h"
#include "platform/contentfiles.h"
#include "scriptedmessageboxes.h"
#include "viewfakes.h"
#include "views/controls/picturebox.h"
#include "views/controls/scrollingpictureowner.h"
#include "views/controls/scrollingpicturewindow.h"
#include "views/ui/yearmaterialviews.h"
#include "views/yearpicturehost.h"

#include <QDir>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace quelvarium;

namespace {

// This host returns an empty layout and ignores focus and return calls. It only counts
// closePhotoTools calls, and brochureOpens expects one per cover shown.
class QuietHost : public YearPictureHost
{
public:
    void closePhotoTools() override { ++closings; }
    void focusYearButton(int) override {}
    void ReturnToMainWindow() override {}
    PictureLayoutGeometry pictureGeometry() const override { return {}; }
    int closings = 0;
};

} // namespace

class YearMaterialViewsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void brochureOpens();
    void brochureStartsWhereItsBarsSay_data();
    void brochureStartsWhereItsBarsSay();
    void brochureMissing_data();
    void brochureMissing();
    void nostalgia_data();
    void nostalgia();
    void nostalgiaMissing();
    void nostalgiaBeforeTheFirstSelection();

private:
    // These members live as long as the test object. init() resets the state, messages and viewer
    // before each test, but not the host or the folder.
    QTemporaryDir m_dir;
    CatalogState m_state;
    ContentFiles m_files;
    ScriptedMessageBoxes m_messages;
    QuietHost m_host;
    RecordingViewer m_viewer;
};

void YearMaterialViewsTest::init()
{
    // brochures/BR1963.jpg is the only cover written, so every other year's lookup finds nothing.
    QDir().mkpath(m_dir.filePath(QStringLiteral("brochures")));
    QImage image(300, 500, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QVERIFY(image.save(m_dir.filePath(QStringLiteral("brochures/BR1963.jpg")), "JPEG"));
    m_state = CatalogState();
    // StartFolder carries a trailing slash and ProgramFolder does not; both point at the temporary
    // tree.
    m_state.paths.StartFolder = m_dir.path() + QLatin1Char('/');
    m_state.paths.ProgramFolder = m_dir.path();
    m_messages.clear();
    m_viewer = RecordingViewer();
}

void YearMaterialViewsTest::brochureOpens()
{
    QWidget main;
    main.setGeometry(10, 20, 700, 600);
    RecordingReporter reporter(m_state.browser);
    ScrollingPictureOwner owner(&main);
    YearMaterialViews views(owner, m_state, m_files, m_messages, reporter);
    m_state.browser.Title = QStringLiteral("1963");
    // The host is never reset, so closings is read before the press and compared as a difference.
    const int closings = m_host.closings;
    views.ShowBrochureCover(m_host);
    ScrollingPictureWindow *window = views.brochureWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("The Quelvarium    1963 Marketing Brochure Cover"));
    QCOMPARE(window->picChild()->picture().size(), QSize(300, 500));
    // Centred across the viewport; the box runs to 900 so the cover scrolls past its foot.
    QCOMPARE(window->picChild()->geometry(), QRect((window->picParent()->width() - 300) / 2, 0, 300, 900));
    // A 900 tall box in a 600 tall main window overflows vertically, while the 300 wide cover fits
    // across, so the test expects only the vertical bar to be enabled.
    QVERIFY(window->vScroll1()->isVisible() && window->vScroll1()->isEnabled());
    QVERIFY(!window->hScroll1()->isEnabled());
    QCOMPARE(window->picChild()->toolTip(), QStringLiteral("Click the Right mouse button to close."));
    QCOMPARE(m_host.closings, closings + 1);

    // A second press replaces the window.
    views.ShowBrochureCover(m_host);
    // The second window is a new object. Neither press reports a code or shows a message.
    QVERIFY(views.brochureWindow() != window);
    QVERIFY(reporter.codes.isEmpty());
    QCOMPARE(m_messages.count(), 0);
}

void YearMaterialViewsTest::brochureStartsWhereItsBarsSay_data()
{
    // The main window is 700 wide; the viewport is that less the vertical bar.
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("scrolls");
    // A 300 wide cover fits with room to centre. A 690 wide one is below the 700 wide window but
    // above the viewport once the vertical bar takes its share. A 1000 wide one overflows both.
    QTest::newRow("narrower than the viewport") << 300 << false;
    QTest::newRow("wider than the viewport, narrower than the window") << 690 << true;
    QTest::newRow("wider than the window") << 1000 << true;
}

void YearMaterialViewsTest::brochureStartsWhereItsBarsSay()
{
    QFETCH(int, width);
    QFETCH(bool, scrolls);
    QImage image(width, 500, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QVERIFY(image.save(m_dir.filePath(QStringLiteral("brochures/BR1963.jpg")), "JPEG"));
    QWidget main;
    main.setGeometry(10, 20, 700, 600);
    RecordingReporter reporter(m_state.browser);
    ScrollingPictureOwner owner(&main);
    YearMaterialViews views(owner, m_state, m_files, m_messages, reporter);
    m_state.browser.Title = QStringLiteral("1963");
    views.ShowBrochureCover(m_host);
    ScrollingPictureWindow *window = views.brochureWindow();
    QVERIFY(window);
    QTest::qWait(0); // a window manager's frame, if any, is fitted after the show
    const QScrollBar *bar = window->hScroll1();
    const int view = window->picParent()->width();
    QCOMPARE(bar->isEnabled(), scrolls);
    // An overflowing cover starts flush left with its bar at 0, and the bar's maximum is the
    // overflow: a 1000 wide cover in a viewport of width view gives 1000 minus view.
    if (scrolls) {
        // The cover starts where its bar does, and the bar's far end shows its right edge.
        QCOMPARE(bar->value(), 0);
        QCOMPARE(window->picChild()->x(), 0);
        QCOMPARE(bar->maximum(), width - view);
    } else {
        // A cover that fits is centred, so for 300 wide its x is half of the viewport width less
        // 300.
        QCOMPARE(window->picChild()->x(), (view - width) / 2);
    }
}

void YearMaterialViewsTest::brochureMissing_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<int>("messages");
    // The test expects 2014 to get a sorry message and no code, while 2013 gets ER044 and no
    // message.
    QTest::newRow("2014 says sorry") << "2014" << QStringList() << 1;
    QTest::newRow("2013 reports") << "2013" << QStringList{QStringLiteral("ER044")} << 0;
}

void YearMaterialViewsTest::brochureMissing()
{
    QFETCH(QString, title);
    QFETCH(QStringList, codes);
    QFETCH(int, messages);
    RecordingReporter reporter(m_state.browser);
    // The owner gets no parent window here, since a missing cover must open nothing.
    ScrollingPictureOwner owner(nullptr);
    YearMaterialViews views(owner, m_state, m_files, m_messages, reporter);
    m_state.browser.Title = title;
    // Ok is primed before the press so that a sorry message has an answer waiting.
    m_messages.answer(MessageAnswer::Ok);
    views.ShowBrochureCover(m_host);
    QVERIFY(!views.brochureWindow());
    QCOMPARE(reporter.codes, codes);
    QCOMPARE(m_messages.count(), messages);
    if (messages)
        QCOMPARE(m_messages.last().text,
                 QStringLiteral("Sorry, the 2014 Sales Brochure was not available at the time this software "
                                "was published."));
    else
        m_messages.clear();
}

void YearMaterialViewsTest::nostalgia_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("caption");
    // The rows expect the file to take the title's last two digits: 1963 gives nostalgia63.rtf and
    // 2005 gives nostalgia05.rtf.
    QTest::newRow("1963") << "1963"
                          << "nostalgia/nostalgia63.rtf"
                          << "The Quelvarium     Nostalgia 1963";
    QTest::newRow("2005") << "2005"
                          << "nostalgia/nostalgia05.rtf"
                          << "The Quelvarium     Nostalgia 2005";
}

void YearMaterialViewsTest::nostalgia()
{
    QFETCH(QString, title);
    QFETCH(QString, document);
    QFETCH(QString, caption);
    RecordingReporter reporter(m_state.browser);
    ScrollingPictureOwner owner(nullptr);
    YearMaterialViews views(owner, m_state, m_files, m_messages, reporter);
    m_state.browser.Title = title;
    // CollectionCode is set before the press and compared afterwards, which shows that opening
    // nostalgia leaves it unchanged.
    m_state.browser.CollectionCode = QStringLiteral("A5");
    views.ShowNostalgiaPage(m_host, m_viewer);
    QCOMPARE(m_viewer.requests.size(), 1);
    QCOMPARE(m_viewer.requests.first().document, document);
    QCOMPARE(m_viewer.requests.first().title, caption);
    QCOMPARE(m_viewer.requests.first().chart, ChartMode::Absent);
    QCOMPARE(m_state.browser.CollectionCode, QStringLiteral("A5"));
}

void YearMaterialViewsTest::nostalgiaMissing()
{
    RecordingReporter reporter(m_state.browser);
    QWidget main;
    // The main window is disabled first, and the test expects it enabled again after the sorry
    // message.
    main.setEnabled(false);
    ScrollingPictureOwner owner(&main);
    YearMaterialViews views(owner, m_state, m_files, m_messages, reporter);
    m_state.browser.Title = QStringLiteral("1970");
    // The fake viewer treats the 1970 page as absent, so the views show an exclamation message
    // instead of reporting a code.
    m_viewer.missing << QStringLiteral("nostalgia/nostalgia70.rtf");
    m_messages.answer(MessageAnswer::Ok);
    views.ShowNostalgiaPage(m_host, m_viewer);
    QCOMPARE(m_messages.count(), 1);
    QCOMPARE(m_messages.last().text,
             QStringLiteral("Sorry!\r\n\r\nNostalgia will be included in the final release "
                            "of The Quelvarium.\r\n\r\n"));
    QCOMPARE(m_messages.last().icon, MessageIcon::Exclamation);
    QVERIFY(main.isEnabled());
    QVERIFY(reporter.codes.isEmpty());
}

void YearMaterialViewsTest::nostalgiaBeforeTheFirstSelection()
{
    RecordingReporter reporter(m_state.browser);
    ScrollingPictureOwner owner(nullptr);
    YearMaterialViews views(owner, m_state, m_files, m_messages, reporter);
    // The Title stays as init() reset it, and the test expects neither a viewer request nor a
    // message.
    views.ShowNostalgiaPage(m_host, m_viewer);
    QVERIFY(m_viewer.requests.isEmpty());
    QCOMPARE(m_messages.count(), 0);
}

QTEST_MAIN(YearMaterialViewsTest)
#include "tst_yearmaterialviews.moc"
