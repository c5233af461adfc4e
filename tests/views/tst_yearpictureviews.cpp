/*
 * Tests YearPictureViews, which keeps a PictureBox per PicturePanel and shows the selected year's
 * script, clip art, nose, rear and side pictures over a window. init() writes small pictures of
 * known sizes into a temporary tree and selects 1957 with year button 5. It then builds the views
 * over a fresh 800 by 600 window, a recording host, desktop and reporter. press() toggles a panel,
 * reloadVisible() reloads the shown ones after the Title changes, and the host's log records, in
 * order, the calls made back to it. The tests cover toggling, clicks, the code each panel reports
 * when its picture is absent, and the state before any selection.
 */
#include "catalog/catalogstate.h"
#include "content/manifest.h"
#include "platform/contentfiles.h"
#include "recordingdesktop.h"
#include "scriptedmessageboxes.h"
#include "viewfakes.h"
#include "views/controls/picturebox.h"
#include "views/ui/yearpictureviews.h"
#include "views/yearpicturehost.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace quelvarium;

namespace {

// This host logs each call as a line of text, so tests can check the order of calls. Its fixed
// layout is a 600 by 400 photo at y 50 in an 800 wide window, which clip art is placed against.
class RecordingPictureHost : public YearPictureHost
{
public:
    void closePhotoTools() override { log.append(QStringLiteral("closePhotoTools")); }
    void focusYearButton(int index) override { log.append(QStringLiteral("focus %1").arg(index)); }
    void ReturnToMainWindow() override { log.append(QStringLiteral("ReturnToMainWindow")); }
    PictureLayoutGeometry pictureGeometry() const override
    {
        PictureLayoutGeometry g;
        g.photo = QRect(0, 50, 600, 400);
        g.windowWidth = 800;
        return g;
    }
    QStringList log;
};

} // namespace

class YearPictureViewsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void scriptToggles();
    void leftClickHidesAndHandsBackFocus();
    void clipArtFollowsTheSelection();
    void failures_data();
    void failures();
    void nothingBeforeTheFirstSelection();
    void rightClickCopies_data();
    void rightClickCopies();

private:
    // Writes a picture of the given size below the content tree.
    void writePicture(const QString &path, QSize size);
    PictureBox *box(PicturePanel panel) const { return m_views->box(panel); }

    QTemporaryDir m_dir;
    CatalogState m_state;
    Manifest m_manifest;
    ContentFiles m_files;
    ScriptedMessageBoxes m_messages;
    RecordingDesktop m_desktop;
    // The reporter, window and views are held by pointer so init() can rebuild them over the reset
    // state and cleanup() can destroy them in order.
    std::unique_ptr<RecordingReporter> m_reporter;
    RecordingPictureHost m_host;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<YearPictureViews> m_views;
};

void YearPictureViewsTest::writePicture(const QString &path, QSize size)
{
    const QString full = m_dir.filePath(path);
    // The parent folders are made first, because QImage::save does not create them.
    QDir().mkpath(QFileInfo(full).path());
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QVERIFY(image.save(full, "JPEG"));
}

void YearPictureViewsTest::init()
{
    QVERIFY(m_dir.isValid());
    // Folder names in another letter case than the rules write them.
    writePicture(QStringLiteral("Scripts/SCRI57.jpg"), QSize(120, 30));
    writePicture(QStringLiteral("clipart/1957.jpg"), QSize(90, 70));
    writePicture(QStringLiteral("clipart/2005.jpg"), QSize(110, 80));
    writePicture(QStringLiteral("EMBREAR/emb57r.jpg"), QSize(50, 20));
    writePicture(QStringLiteral("embside/emb57s.jpg"), QSize(60, 20));
    writePicture(QStringLiteral("embfront/emb57f.jpg"), QSize(40, 40));

    m_state = CatalogState();
    m_state.paths.StartFolder = m_dir.path() + QLatin1Char('/');
    m_state.paths.ProgramFolder = m_dir.path();
    m_state.browser.Title = QStringLiteral("1957");
    // With button 5 current, the tests expect the host to be asked to focus button 6 when a panel
    // hands focus back.
    m_state.browser.CurrentYearButton = 5;
    m_files.invalidateAll();
    m_messages.clear();
    m_desktop.setClipboardImage({});
    m_host.log.clear();
    m_reporter = std::make_unique<RecordingReporter>(m_state.browser);
    m_window = std::make_unique<QWidget>();
    m_window->resize(800, 600);
    // The views read the Title afresh at each press or reload, so the tests steer what loads by
    // changing m_state.browser.Title.
    m_views = std::make_unique<YearPictureViews>(
        m_window.get(), YearPictureContext{m_state, m_manifest, m_files, m_messages, m_desktop, *m_reporter},
        m_host);
    m_window->show();
}

void YearPictureViewsTest::cleanup()
{
    // The views are destroyed before the window they were built on.
    m_views.reset();
    m_window.reset();
}

void YearPictureViewsTest::scriptToggles()
{
    // Panels start hidden. The first press shows the script at its picture's own size, and the
    // host is asked to close photo tools and then return to the main window.
    QVERIFY(box(PicturePanel::Script)->isHidden());
    m_views->press(PicturePanel::Script);
    QVERIFY(m_views->isShown(PicturePanel::Script));
    QCOMPARE(box(PicturePanel::Script)->size(), QSize(120, 30));
    QCOMPARE(box(PicturePanel::Script)->toolTip(), QStringLiteral("Click the Right mouse button to copy"));
    QCOMPARE(m_host.log,
             QStringList({QStringLiteral("closePhotoTools"), QStringLiteral("ReturnToMainWindow")}));
    m_views->press(PicturePanel::Script);
    QVERIFY(!m_views->isShown(PicturePanel::Script));
    QVERIFY(m_reporter->codes.isEmpty());
}

void YearPictureViewsTest::leftClickHidesAndHandsBackFocus()
{
    m_views->press(PicturePanel::Rear);
    QVERIFY(m_views->isShown(PicturePanel::Rear));
    m_host.log.clear();
    // A left click on a shown panel hides it, hands focus to year button 6 and returns to the main
    // window.
    QTest::mouseClick(box(PicturePanel::Rear), Qt::LeftButton);
    QVERIFY(!m_views->isShown(PicturePanel::Rear));
    QCOMPARE(m_host.log, QStringList({QStringLiteral("focus 6"), QStringLiteral("ReturnToMainWindow")}));
}

void YearPictureViewsTest::clipArtFollowsTheSelection()
{
    m_state.browser.Title = QStringLiteral("2005");
    m_views->press(PicturePanel::ClipArt);
    QVERIFY(m_views->isShown(PicturePanel::ClipArt));
    QCOMPARE(box(PicturePanel::ClipArt)->size(), QSize(110, 80));
    // Placed against the photo: its width - picture width + 4, the photo's top.
    QCOMPARE(box(PicturePanel::ClipArt)->pos(), QPoint(600 - 110 + 4, 50));
    // Clip art asks the host to close photo tools and then focus the year button, unlike the
    // script's close-and-return.
    QCOMPARE(m_host.log.mid(0, 2),
             QStringList({QStringLiteral("closePhotoTools"), QStringLiteral("focus 6")}));

    // The position is saved so the reload to 1957's 90 by 70 picture can be checked to keep the
    // box where it was, rather than refit it to the new width.
    const QPoint place = box(PicturePanel::ClipArt)->pos();
    m_state.browser.Title = QStringLiteral("1957");
    m_views->reloadVisible();
    QCOMPARE(box(PicturePanel::ClipArt)->size(), QSize(90, 70));
    QCOMPARE(box(PicturePanel::ClipArt)->pos(), place);

    m_state.browser.Title = QStringLiteral("2005");
    m_views->reloadVisible();
    QCOMPARE(box(PicturePanel::ClipArt)->size(), QSize(110, 80));
    QVERIFY(m_reporter->codes.isEmpty());
    // A second press hides it.
    m_views->press(PicturePanel::ClipArt);
    QVERIFY(!m_views->isShown(PicturePanel::ClipArt));
}

void YearPictureViewsTest::failures_data()
{
    QTest::addColumn<PicturePanel>("panel");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("staysShown");
    // A failed reload hides the script and nose panels, while rear, side and clip art stay shown
    // at their earlier size.
    QTest::newRow("script") << PicturePanel::Script << "ER021" << false;
    QTest::newRow("nose") << PicturePanel::Nose << "ER022" << false;
    QTest::newRow("rear") << PicturePanel::Rear << "ER041" << true;
    QTest::newRow("side") << PicturePanel::Side << "ER042" << true;
    QTest::newRow("clip art refresh") << PicturePanel::ClipArt << "ER024" << true;
}

void YearPictureViewsTest::failures()
{
    QFETCH(PicturePanel, panel);
    QFETCH(QString, code);
    QFETCH(bool, staysShown);

    m_views->press(panel);
    QVERIFY(m_views->isShown(panel));
    const QSize before = box(panel)->size();
    // 1958 has no pictures at all.
    m_state.browser.Title = QStringLiteral("1958");
    m_views->reloadVisible();
    // Only the one shown panel reloads, so exactly one code is reported.
    QCOMPARE(m_reporter->codes, QStringList{code});
    QCOMPARE(m_views->isShown(panel), staysShown);
    if (staysShown)
        QCOMPARE(box(panel)->size(), before);
}

void YearPictureViewsTest::nothingBeforeTheFirstSelection()
{
    // Clip art is shown while 1957 is selected, and then the Title becomes panYear, the value
    // these tests use for nothing selected.
    m_views->press(PicturePanel::ClipArt);
    m_state.browser.Title = QStringLiteral("panYear");
    for (PicturePanel panel :
         {PicturePanel::Script, PicturePanel::Nose, PicturePanel::Rear, PicturePanel::Side})
        m_views->press(panel);
    for (PicturePanel panel :
         {PicturePanel::Script, PicturePanel::Nose, PicturePanel::Rear, PicturePanel::Side})
        QVERIFY(!m_views->isShown(panel));
    // Clip art already shown stays shown. The next press still hides it, and a press after that
    // cannot show it again while nothing is selected.
    QVERIFY(m_views->isShown(PicturePanel::ClipArt));
    m_views->press(PicturePanel::ClipArt);
    QVERIFY(!m_views->isShown(PicturePanel::ClipArt));
    m_views->press(PicturePanel::ClipArt);
    QVERIFY(!m_views->isShown(PicturePanel::ClipArt));
    QVERIFY(m_reporter->codes.isEmpty());
}

void YearPictureViewsTest::rightClickCopies_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("copied");
    QTest::newRow("yes") << MessageAnswer::Yes << true;
    QTest::newRow("no") << MessageAnswer::No << false;
}

void YearPictureViewsTest::rightClickCopies()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, copied);

    // A 5 by 5 image goes on the clipboard first, so a No answer is shown by the clipboard keeping
    // that size.
    QImage earlier(5, 5, QImage::Format_RGB32);
    earlier.fill(Qt::yellow);
    m_desktop.setClipboardImage(earlier);
    m_views->press(PicturePanel::Side);
    m_messages.answer(answer);
    // A right click asks Yes or No before copying, and Yes puts the side picture, 60 by 20, on the
    // clipboard.
    QTest::mouseClick(box(PicturePanel::Side), Qt::RightButton);

    QCOMPARE(m_messages.count(), 1);
    const MessageRequest &request = m_messages.last();
    QCOMPARE(request.text, QStringLiteral("Would you like to copy this image to the Windows Clipboard?"));
    QCOMPARE(request.title, QStringLiteral("The Quelvarium"));
    QCOMPARE(request.icon, MessageIcon::Question);
    QCOMPARE(request.buttons, MessageButtons::YesNo);
    QCOMPARE(m_desktop.clipboardImage().size(), copied ? QSize(60, 20) : QSize(5, 5));
    // Copying or declining leaves the panel shown.
    QVERIFY(m_views->isShown(PicturePanel::Side));
}

QTEST_MAIN(YearPictureViewsTest)
#include "tst_yearpictureviews.moc"
