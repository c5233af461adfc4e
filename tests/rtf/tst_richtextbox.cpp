/*
 * Tests RichTextBox, the read-only view that loads RTF files: loading and failed loads, clearing,
 * double-click reporting, paged rendering through renderRange, and note links followed by mouse
 * and keyboard. Large documents are loaded in parts: the top is shown first and the rest is read
 * from the event loop. Asking for the length or printing finishes the load at once, and either way
 * text, length and pages must match a whole load through loadRtfFile and RichTextRenderer. Further
 * tests check that finishing keeps scroll position, selection and picture unchanged, and that a
 * deleted, cleared or reloaded box stops reading and never emits loadFinished.
 */
#include "rtf/controls/richtextbox.h"
#include "rtf/rtfreader.h"

#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace quelvarium;

namespace {

// Far more than the box reads before it shows the top: rows of four cells, the last cell of the
// document holding a word found nowhere else.
QByteArray tablesDocument(int rows)
{
    // A bold heading, then rows whose cells hold a year cycling through 62 values, a style 0..6, a
    // growing count and a paint number 0..39; only the very last cell says Finale.
    QByteArray rtf("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\b Production\\b0\\par ");
    for (int row = 0; row < rows; ++row) {
        rtf += "\\trowd\\clbrdrt\\brdrs\\cellx1800\\clbrdrt\\brdrs\\cellx4300\\clbrdrt\\brdrs\\cellx6600"
               "\\clbrdrt\\brdrs\\cellx8640\\pard\\intbl " +
               QByteArray::number(1953 + row % 62) + " {\\b Quelvane}\\cell Body style " +
               QByteArray::number(row % 7) + "\\cell " + QByteArray::number(1000 + row * 3) +
               " built\\cell " +
               (row + 1 == rows ? QByteArray("Finale") : "Paint " + QByteArray::number(row % 40)) +
               "\\cell\\row\n";
    }
    return rtf + "\\pard After the table.\\par}";
}

// Letter pages with one-inch margins, at 96 dots per inch.
template <typename Render> int countPages(int length, Render render)
{
    QImage image(816, 1056, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    // The page is in twips, 1440 to the inch: 12240 by 15840 is 8.5 by 11 inches, and the 1440
    // inset on each side is the margin.
    const QRect page(0, 0, 12240, 15840);
    int pages = 0;
    // render returns the first character of the next page; the loop runs at least once so an empty
    // document counts one page, and ends once that position reaches length.
    for (int first = 0; first < length || pages == 0; ++pages) {
        QPainter painter(&image);
        first = render(painter, page.adjusted(1440, 1440, -1440, -1440), page, first);
    }
    return pages;
}

// The three ways a test makes a partly loaded box finish: waiting, asking its length, or printing
// it.
enum class Completion
{
    EventLoop,
    Length,
    Printing,
};

} // namespace

// Registers Completion so a QTest data column can hold it.
Q_DECLARE_METATYPE(Completion)

class TestRichTextBox : public QObject
{
    Q_OBJECT

private slots:
    void loadShowsDocumentReadOnly();
    void failedLoadKeepsContentAndSaysWhy();
    void clearEmptiesTheBox();
    void doubleClickIsReported();
    void emptyBoxRendersOnePage();
    void noteMarkScrollsToItsNoteAndBack();
    void noteLinksAreFollowedFromTheKeyboard();
    void largeDocumentEndsUpWhole_data();
    void largeDocumentEndsUpWhole();
    void wholeDocumentKeepsTheViewInPlace();
    void readingStopsWithTheBoxOrItsContent_data();
    void readingStopsWithTheBoxOrItsContent();

private:
    // Writes content under the test's temporary folder and returns the path, or an empty string if
    // the file cannot be opened.
    QString writeFile(const QString &name, const QByteArray &content);
    QTemporaryDir m_dir;
};

QString TestRichTextBox::writeFile(const QString &name, const QByteArray &content)
{
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(content);
    return file.fileName();
}

void TestRichTextBox::loadShowsDocumentReadOnly()
{
    RichTextBox box;
    QString error;
    // Paragraphs are joined by a newline, so textLength counts 5 + 1 + 5 = 11.
    QVERIFY(box.load(writeFile("a.rtf", "{\\rtf1 Hello\\par world}"), &error));
    QCOMPARE(box.toPlainText(), "Hello\nworld");
    QCOMPARE(box.textLength(), 11);
    QVERIFY(box.isReadOnly());
    QCOMPARE(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // A second load replaces the first document.
    QVERIFY(box.load(writeFile("b.rtf", "{\\rtf1 Next}")));
    QCOMPARE(box.toPlainText(), "Next");
}

void TestRichTextBox::failedLoadKeepsContentAndSaysWhy()
{
    RichTextBox box;
    QVERIFY(box.load(writeFile("c.rtf", "{\\rtf1 Kept}")));
    QString error;
    // A missing file and a non-RTF file both fail with a message and leave the earlier document
    // shown.
    QVERIFY(!box.load(m_dir.filePath("missing.rtf"), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!box.load(writeFile("plain.txt", "plain text"), &error));
    QVERIFY(error.contains("not an RTF document"));
    QCOMPARE(box.toPlainText(), "Kept");
}

void TestRichTextBox::clearEmptiesTheBox()
{
    RichTextBox box;
    QVERIFY(box.load(writeFile("d.rtf", "{\\rtf1 Some text}")));
    box.clear();
    QCOMPARE(box.textLength(), 0);
}

void TestRichTextBox::doubleClickIsReported()
{
    RichTextBox box;
    box.resize(585, 409);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy spy(&box, &RichTextBox::doubleClicked);
    // A double-click on the viewport emits doubleClicked exactly once.
    QTest::mouseDClick(box.viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(spy.count(), 1);
}

void TestRichTextBox::emptyBoxRendersOnePage()
{
    RichTextBox box;
    QImage page(816, 1056, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    const QRect pageTwips(0, 0, 12240, 15840);
    // An empty box draws one page and returns 0 as the next start, which with length 0 ends any
    // page loop.
    QCOMPARE(box.renderRange(painter, pageTwips.adjusted(1440, 1440, -1440, -1440), pageTwips, 0), 0);
    QCOMPARE(box.textLength(), 0);
}

void TestRichTextBox::noteMarkScrollsToItsNoteAndBack()
{
    // A note reference followed by 80 paragraphs, so the note at the end lies well below the first
    // screen.
    QByteArray rtf("{\\rtf1 Start\\chftn{\\footnote\\pard{\\super\\chftn} The note.}\\par ");
    for (int i = 0; i < 80; ++i)
        rtf += "A paragraph of the body.\\par ";
    RichTextBox box;
    box.resize(300, 200);
    QVERIFY(box.load(writeFile("notes.rtf", rtf + "}")));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QScrollBar *scroll = box.verticalScrollBar();
    QCOMPARE(scroll->value(), 0);

    auto clickAt = [&box](int position) {
        QTextCursor cursor(box.document());
        cursor.setPosition(position);
        const QRect rect = box.cursorRect(cursor);
        // cursorRect is the caret before position; two pixels right of it falls on the linked
        // character, which must carry an anchor.
        const QPoint point(rect.right() + 2, rect.center().y()); // on the character after position
        QCOMPARE(box.anchorAt(point).isEmpty(), false);
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, point);
    };
    auto shown = [&box](int position) {
        QTextCursor cursor(box.document());
        cursor.setPosition(position);
        return box.viewport()->rect().contains(box.cursorRect(cursor).center());
    };
    const QString text = box.toPlainText();
    // The first 1 is the body's mark, and the note starts with 1 The note. near the end of the
    // text.
    const int mark = int(text.indexOf(u"1"));
    const int note = int(text.lastIndexOf(u"1 The note."));
    QVERIFY(!shown(note));
    // Clicking the mark scrolls until the note is shown and the mark is off screen; clicking the
    // note's number scrolls back.
    clickAt(mark);
    QVERIFY(scroll->value() > 0);
    QVERIFY(shown(note));
    QVERIFY(!shown(mark));

    clickAt(note);
    QVERIFY(shown(mark));
}

void TestRichTextBox::noteLinksAreFollowedFromTheKeyboard()
{
    QByteArray rtf("{\\rtf1 Start\\chftn{\\footnote\\pard{\\super\\chftn} The note.}\\par ");
    for (int i = 0; i < 80; ++i)
        rtf += "A paragraph of the body.\\par ";
    QWidget window;
    auto *box = new RichTextBox(&window);
    box->setGeometry(0, 0, 300, 200);
    auto *after = new QPushButton(QStringLiteral("After"), &window);
    after->setGeometry(0, 210, 100, 25);
    QVERIFY(box->load(writeFile("keys.rtf", rtf + "}")));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Focus arrives as if by Tab, so the box's first Tab moves onto its first link.
    box->setFocus(Qt::TabFocusReason);

    const auto shown = [box](int position) {
        QTextCursor cursor(box->document());
        cursor.setPosition(position);
        return box->viewport()->rect().contains(box->cursorRect(cursor).center());
    };
    const auto selected = [box] { return box->textCursor().selectionStart(); };
    const QString text = box->toPlainText();
    const int mark = int(text.indexOf(u"1"));
    const int note = int(text.lastIndexOf(u"1 The note."));

    // Tab selects each link's text in turn before focus leaves the box.
    QTest::keyClick(box, Qt::Key_Tab); // onto the mark
    QCOMPARE(selected(), mark);
    QCOMPARE(box->textCursor().selectedText(), QStringLiteral("1"));
    // Return and Enter both follow the selected link and select the target's number, so another
    // press goes back.
    QTest::keyClick(box, Qt::Key_Return); // to the note, at its number, which leads back
    QVERIFY(shown(note));
    QVERIFY(!shown(mark));
    QCOMPARE(selected(), note);
    QTest::keyClick(box, Qt::Key_Enter);
    QVERIFY(shown(mark));
    QCOMPARE(selected(), mark);

    // Tab past the last link moves focus to the button; Shift+Tab re-enters the box, and a further
    // Shift+Tab moves back to the mark.
    QTest::keyClick(box, Qt::Key_Tab); // the note's number, the last link
    QCOMPARE(selected(), note);
    QVERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key_Tab); // and out of the box
    QVERIFY(after->hasFocus());
    QTest::keyClick(after, Qt::Key_Tab, Qt::ShiftModifier); // back in, and back to the mark
    QVERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(selected(), mark);
}

void TestRichTextBox::largeDocumentEndsUpWhole_data()
{
    QTest::addColumn<Completion>("completion");
    QTest::newRow("read on from the event loop") << Completion::EventLoop;
    QTest::newRow("length asked at once") << Completion::Length;
    QTest::newRow("printed at once") << Completion::Printing;
}

void TestRichTextBox::largeDocumentEndsUpWhole()
{
    QFETCH(Completion, completion);
    const QString path = writeFile("tables.rtf", tablesDocument(400));
    // The whole load is the reference for text, length and page count.
    const RtfResult whole = loadRtfFile(path);
    QVERIFY(whole.ok());
    const QString wholeText = whole.document->toPlainText();
    // characterCount includes the final paragraph separator, hence the minus one.
    const int wholeLength = whole.document->characterCount() - 1;
    RichTextRenderer renderer;
    const int wholePages =
        countPages(wholeLength, [&](QPainter &painter, const QRect &draw, const QRect &page, int first) {
            return renderer.render(painter, draw, page, first, *whole.document);
        });
    // More than 10 pages, so the comparison crosses many page breaks.
    QVERIFY(wholePages > 10);

    RichTextBox box;
    box.resize(585, 409);
    QVERIFY(box.load(path));
    box.show();
    // The top first: the text of the first screens, the same as the whole document's.
    QVERIFY(box.loading());
    const QString top = box.toPlainText();
    QVERIFY(top.size() * 4 < wholeText.size());
    // The partial text without its last 20 characters must begin the whole text, leaving room at
    // the cut.
    QVERIFY(wholeText.startsWith(top.left(top.size() - 20)));

    const auto pagesOfBox = [&box] {
        return countPages(box.textLength(),
                          [&box](QPainter &painter, const QRect &draw, const QRect &page, int first) {
                              return box.renderRange(painter, draw, page, first);
                          });
    };
    int pages = 0;
    switch (completion) {
    case Completion::EventLoop:
        QTRY_VERIFY(!box.loading());
        break;
    case Completion::Length:
        // textLength on a partly loaded box reads the rest first, so it already equals the whole
        // length.
        QCOMPARE(box.textLength(), wholeLength);
        break;
    case Completion::Printing:
        // Printing starts from the whole length, so the box must finish its load before drawing;
        // the page count is kept for the final check.
        pages = countPages(wholeLength,
                           [&box](QPainter &painter, const QRect &draw, const QRect &page, int first) {
                               return box.renderRange(painter, draw, page, first);
                           });
        break;
    }
    QVERIFY(!box.loading());
    QCOMPARE(box.toPlainText(), wholeText);
    QCOMPARE(box.textLength(), wholeLength);
    // When the case did not print, pages is still 0 and the box is paged here.
    QCOMPARE(pages ? pages : pagesOfBox(), wholePages);
}

void TestRichTextBox::wholeDocumentKeepsTheViewInPlace()
{
    RichTextBox box;
    box.resize(585, 409);
    QSignalSpy finished(&box, &RichTextBox::loadFinished);
    QVERIFY(box.load(writeFile("tables.rtf", tablesDocument(400))));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(box.loading());
    QScrollBar *scroll = box.verticalScrollBar();
    QVERIFY(scroll->maximum() > 400);
    // Scrolls near the bottom of what has been read so far and selects 12 characters there, to
    // show that finishing moves none of it.
    scroll->setValue(scroll->maximum() - 100);
    const int value = scroll->value();
    const QPoint inFirstCell(40, 20);
    const int topChar = box.cursorForPosition(inFirstCell).position();
    QVERIFY(topChar > 1000);
    QTextCursor selection(box.document());
    selection.setPosition(topChar);
    selection.setPosition(topChar + 12, QTextCursor::KeepAnchor);
    box.setTextCursor(selection);
    // setTextCursor scrolls to the cursor, so the scroll value is put back before the snapshot.
    scroll->setValue(value);
    const int anchor = box.textCursor().anchor();
    const int position = box.textCursor().position();
    QVERIFY(position > anchor);
    const QImage before = box.viewport()->grab().toImage();

    QTRY_VERIFY(!box.loading());
    // loadFinished fires once, and the scroll value, the character under the point, the selection
    // and the picture all stay unchanged.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(scroll->value(), value);
    QCOMPARE(box.cursorForPosition(inFirstCell).position(), topChar);
    QCOMPARE(box.textCursor().anchor(), anchor);
    QCOMPARE(box.textCursor().position(), position);
    QCOMPARE(box.viewport()->grab().toImage(), before);
    // Further down the whole document goes on.
    QTRY_VERIFY(scroll->maximum() > value + 1000);
}

void TestRichTextBox::readingStopsWithTheBoxOrItsContent_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("box deleted") << "delete";
    QTest::newRow("box emptied") << "clear";
    QTest::newRow("another document loaded") << "load";
}

void TestRichTextBox::readingStopsWithTheBoxOrItsContent()
{
    QFETCH(QString, ending);
    const QString small = writeFile("small.rtf", "{\\rtf1 Next}");
    QPointer<RichTextBox> box = new RichTextBox;
    box->resize(585, 409);
    box->show();
    QSignalSpy finished(box.data(), &RichTextBox::loadFinished);
    QVERIFY(box->load(writeFile("tables.rtf", tablesDocument(400))));
    QCoreApplication::processEvents(); // a slice of the rest read
    QVERIFY(box->loading());

    if (ending == "delete") {
        // deleteLater acts from the event loop; once the QPointer is null the box is gone, and the
        // short wait lets queued work run after the deletion.
        box->deleteLater();
        QTRY_VERIFY(box.isNull());
        QTest::qWait(50);
        return;
    }
    // Clearing or loading another file ends the partial load at once.
    if (ending == "clear")
        box->clear();
    else
        QVERIFY(box->load(small));
    QVERIFY(!box->loading());
    QTest::qWait(300);
    // A stopped load never emits loadFinished, even after 300 ms of event processing.
    QCOMPARE(finished.count(), 0);
    QCOMPARE(box->toPlainText(), ending == "clear" ? QString() : QStringLiteral("Next"));
    // The box has no parent, so the test deletes it.
    delete box;
}

// QTEST_MAIN creates a QApplication, which the widgets here need.
QTEST_MAIN(TestRichTextBox)
#include "tst_richtextbox.moc"
