/*
 * Exercises ReadingControls on a RichTextBox in a shown, active window, with scripted speech and
 * temporary settings behind ReadingComfort. It covers text scaling with Ctrl+Plus and Ctrl+0,
 * which keeps the first visible line and the find marks, and printing, which ignores the screen
 * scale. It also covers a reopened document returning to its saved place, reading aloud sentence
 * by sentence with pause and stop keys, and the reading entry disabled when no speech engine is
 * available. Each test builds its own Viewer, and open() loads the box before telling the controls
 * the document arrived.
 */
#include "reading/readingcomfort.h"
#include "rtf/controls/richtextbox.h"
#include "rtf/textscale.h"
#include "scriptedspeech.h"
#include "tempsettingsstore.h"
#include "views/controls/findbar.h"
#include "views/controls/readingcontrols.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QVBoxLayout>

using namespace quelvarium;

namespace {

// Paragraphs in three sizes, long enough to scroll many screens.
QByteArray longDocument()
{
    QByteArray rtf("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}");
    // Font sizes cycle through \fs20, \fs28 and \fs36 (RTF counts half-points). Each paragraph
    // holds two sentences and names the car once.
    for (int i = 0; i < 120; ++i) {
        rtf += "\\pard\\fs" + QByteArray::number(20 + (i % 3) * 8) + " Paragraph " + QByteArray::number(i) +
               " tells of the Quelvane. It sold well.\\par\n";
    }
    return rtf + "}";
}

// A window with the box, as the document window holds it.
struct Viewer
{
    // Members initialise in declaration order. comfort needs speech and settings, box and controls
    // need window, and path needs folder, so these must stay declared in this order.
    QTemporaryDir folder;
    TempSettingsStore settings;
    ScriptedSpeech speech;
    ReadingComfort comfort{speech, settings};
    QWidget window;
    RichTextBox *box = new RichTextBox(&window);
    ReadingControls *controls = new ReadingControls(comfort, box, &window);
    QString path = folder.filePath(QStringLiteral("long.rtf"));

    Viewer() { setUp(); }
    void setUp()
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(longDocument());
        file.close();
        window.resize(500, 300);
        box->setGeometry(0, 0, 500, 300);
        window.show();
        // The window's keys are shortcuts, which need it active.
        window.activateWindow();
        // A failed QVERIFY here records the failure but returns only from setUp.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Any commands issued while the window was set up are cleared, so each test sees only its
        // own.
        speech.clear();
    }

    void open()
    {
        QVERIFY(box->load(path));
        controls->documentLoaded(path);
    }

    // The point is in viewport coordinates, just inside the top-left corner, so it finds the first
    // character on screen.
    int firstVisible() const { return box->cursorForPosition(QPoint(1, 2)).position(); }
    QString firstVisibleLine() const { return box->document()->findBlock(firstVisible()).text(); }
};

// The pages a printer gets, as pictures, at 96 dots per inch.
QList<QImage> printedPages(RichTextBox &box)
{
    QList<QImage> pages;
    // The page is a Letter sheet in twips, with one-inch margins taken off for the draw rectangle.
    const QRect page(0, 0, 12240, 15840);
    const int length = box.textLength();
    for (int first = 0; first < length && pages.size() < 40;) {
        // 816 x 1056 is 8.5 x 11 inches at 96 dots per inch, and 3780 dots per metre is that same
        // 96 dpi.
        QImage image(816, 1056, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        QPainter painter(&image);
        // Each render returns where the next page starts; the 40-page cap ends the loop should it
        // ever fail to advance.
        first = box.renderRange(painter, page.adjusted(1440, 1440, -1440, -1440), page, first);
        painter.end();
        pages << image;
    }
    box.releaseRenderCache();
    return pages;
}

} // namespace

class ReadingControlsTest : public QObject
{
    Q_OBJECT

private slots:
    void largerTextKeepsTheFirstLineAndTheMarks();
    void printingIgnoresTheScreensTextSize();
    void aReopenedDocumentReturnsToItsPlace();
    void readingMarksEachSentenceAndStopsWithTheWindowsKeys();
    void withoutAnEngineTheEntryIsDisabledAndSaysWhy();
};

void ReadingControlsTest::largerTextKeepsTheFirstLineAndTheMarks()
{
    Viewer viewer;
    viewer.open();
    auto *bar = new FindBar(viewer.box, &viewer.window);
    bar->highlightWords({QStringLiteral("Quelvane")});
    // Every paragraph names the car once.
    QTRY_VERIFY(bar->searchComplete());
    QCOMPARE(bar->matchCount(), 120);
    // Scrolling to the middle means keeping the first line is a real check, not just the
    // document's top.
    viewer.box->verticalScrollBar()->setValue(viewer.box->verticalScrollBar()->maximum() / 2);
    const QString line = viewer.firstVisibleLine();
    const int height = viewer.box->document()->size().height();

    QTest::keyClick(&viewer.window, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(&viewer.window, Qt::Key_Plus, Qt::ControlModifier);
    // Two Ctrl+Plus presses take the scale from 1.0 to 1.25, and the document must grow by more
    // than a fifth.
    QCOMPARE(viewer.comfort.textScale(), 1.25);
    QVERIFY(viewer.box->document()->size().height() > height * 1.2);
    // QTRY waits, since the view may be moved back to the line only after the relayout.
    QTRY_COMPARE(viewer.firstVisibleLine(), line);
    // The matches stand where they stood, and those in view are marked.
    QCOMPARE(bar->matchCount(), 120);
    QVERIFY(!viewer.box->extraSelections().isEmpty());
    for (const QTextEdit::ExtraSelection &mark : viewer.box->extraSelections())
        QCOMPARE(mark.cursor.selectedText(), QStringLiteral("Quelvane"));

    QTest::keyClick(&viewer.window, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(viewer.comfort.textScale(), 1.0);
    // Returning to scale 1.0 must restore the exact original height.
    QCOMPARE(int(viewer.box->document()->size().height()), height);
    QTRY_COMPARE(viewer.firstVisibleLine(), line);
}

void ReadingControlsTest::printingIgnoresTheScreensTextSize()
{
    Viewer viewer;
    viewer.open();
    const QList<QImage> asRead = printedPages(*viewer.box);
    viewer.controls->setTextScale(2.0);
    // Identical pages at scale 2.0 show that the scale, which is still stored on the document,
    // does not reach the printout.
    QCOMPARE(printedPages(*viewer.box), asRead);
    QCOMPARE(textScaleOf(*viewer.box->document()), 2.0);
}

void ReadingControlsTest::aReopenedDocumentReturnsToItsPlace()
{
    Viewer viewer;
    viewer.open();
    viewer.box->verticalScrollBar()->setValue(viewer.box->verticalScrollBar()->maximum() / 3);
    const QString line = viewer.firstVisibleLine();
    // The place is recorded when leaving, and the box is cleared so any restored position must
    // come from the saved place.
    viewer.controls->leaveDocument();
    viewer.box->clear();

    viewer.open();
    QTRY_COMPARE(viewer.firstVisibleLine(), line);
    // Another document starts at its top.
    viewer.controls->documentLoaded(viewer.path + QStringLiteral(".other"));
    // A document with no saved place reports −1.
    QCOMPARE(viewer.comfort.placeIn(viewer.path + QStringLiteral(".other")), -1);
}

void ReadingControlsTest::readingMarksEachSentenceAndStopsWithTheWindowsKeys()
{
    Viewer viewer;
    viewer.open();
    QTest::keyClick(&viewer.window, Qt::Key_F9);
    QCOMPARE(viewer.speech.commands(), QStringList{"say Paragraph 0 tells of the Quelvane."});
    QCOMPARE(viewer.box->textCursor().selectedText(), QStringLiteral("Paragraph 0 tells of the Quelvane."));
    // When the first sentence finishes, the next one is said and selected.
    viewer.speech.finishSaying();
    QCOMPARE(viewer.box->textCursor().selectedText(), QStringLiteral("It sold well."));

    QTest::keyClick(&viewer.window, Qt::Key_Space);
    QTest::keyClick(&viewer.window, Qt::Key_Space);
    QTest::keyClick(&viewer.window, Qt::Key_Escape);
    // The first two commands are the two says. Space pauses, Space again resumes, and Escape
    // stops.
    QCOMPARE(viewer.speech.commands().mid(2), (QStringList{"pause", "resume", "stop"}));
    QVERIFY(!viewer.controls->isReading());

    // Ctrl+Shift+S reads from where the cursor is: the sentence it stands in.
    QTextCursor cursor(viewer.box->document()->findBlockByNumber(5));
    cursor.movePosition(QTextCursor::EndOfBlock);
    // Three characters back from the end of block 5 lands inside "well." in its second sentence,
    // so only that sentence is read.
    cursor.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, 3);
    viewer.box->setTextCursor(cursor);
    viewer.speech.clear();
    QTest::keyClick(&viewer.window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(viewer.speech.commands(), QStringList{"say It sold well."});
    // A new document stops the reading.
    viewer.open();
    QCOMPARE(viewer.speech.commands().last(), QStringLiteral("stop"));
    QVERIFY(!viewer.controls->isReading());
}

void ReadingControlsTest::withoutAnEngineTheEntryIsDisabledAndSaysWhy()
{
    Viewer viewer;
    viewer.speech.setAvailable(false);
    viewer.open();
    // The unique_ptr deletes the menu when the test ends.
    std::unique_ptr<QMenu> menu(viewer.controls->makeMenu(&viewer.window));
    QAction *read = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text() == QStringLiteral("Read Aloud"))
            read = action;
    }
    QVERIFY(read);
    QVERIFY(!read->isEnabled());
    // The tooltip names the speech plugin package, and F9 then sends nothing to the engine.
    QVERIFY(read->toolTip().contains(QStringLiteral("qt6-speech-flite-plugin")));
    QTest::keyClick(&viewer.window, Qt::Key_F9);
    QVERIFY(viewer.speech.commands().isEmpty());
}

QTEST_MAIN(ReadingControlsTest)
#include "tst_readingcontrols.moc"
