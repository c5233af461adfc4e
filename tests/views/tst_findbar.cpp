/*
 * Drives the find bar on a real RichTextBox inside a dialog with a default OK button, by key
 * presses, reading back the bar's count label and the box's extra selections. init builds and
 * shows a fresh viewer before each test and cleanup destroys it, so no test sees another's state.
 * The large-document tests load a thousand-row RTF table written once in initTestCase.
 */
#include "rtf/controls/richtextbox.h"
#include "views/controls/findbar.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace quelvarium;

namespace {

// A window like the document viewer's: the text box, the find bar over its foot and a default button
// that closes the window, as OK does there.
class Viewer : public QDialog
{
public:
    // The bar lies inside the box's lower edge and OK is the default button, so a Return that
    // escaped the bar would accept and hide the dialog.
    Viewer() : m_box(new RichTextBox(this)), m_bar(new FindBar(m_box, this))
    {
        resize(600, 457);
        m_box->setGeometry(8, 8, 585, 409);
        m_bar->setGeometry(9, 381, 566, 35);
        auto *ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setGeometry(8, 424, 449, 25);
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    }

    RichTextBox *box() const { return m_box; }
    FindBar *bar() const { return m_bar; }
    QString count() const { return m_bar->countLabel()->text(); }

private:
    RichTextBox *m_box;
    FindBar *m_bar;
};

// Rows of four cells, far more than the box reads before it shows the top; every row but the last has
// "Paint" in its last cell, the last one "Finale".
QByteArray tablesDocument(int rows)
{
    QByteArray rtf("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\b Production\\b0\\par ");
    for (int row = 0; row < rows; ++row) {
        // The year cycles as 1953 + row % 62 and the paint as row % 40, so text repeats; with 1000
        // rows, rows 0 to 998 hold "Paint" (999 matches) and row 999 alone holds "Finale".
        rtf += "\\trowd\\cellx1800\\cellx4300\\cellx6600\\cellx8640\\pard\\intbl " +
               QByteArray::number(1953 + row % 62) + " Quelvane\\cell Body style " +
               QByteArray::number(row % 7) + "\\cell " + QByteArray::number(1000 + row * 3) +
               " built\\cell " +
               (row + 1 == rows ? QByteArray("Finale") : "Paint " + QByteArray::number(row % 40)) +
               "\\cell\\row\n";
    }
    return rtf + "\\pard After the table.\\par}";
}

// The control of the bar with that object name.
QWidget *control(FindBar *bar, const QString &name)
{
    // The data rows give these names, such as txtFind and cmdFindNext; a null result fails the
    // caller's QVERIFY.
    return bar->findChild<QWidget *>(name);
}

} // namespace

// The find bar on the program's text box, driven by keys as a person would.
class FindBarTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keysOnTheBarNeverCloseTheWindow_data();
    void keysOnTheBarNeverCloseTheWindow();
    void functionKeysFindNextAndPrevious_data();
    void functionKeysFindNextAndPrevious();
    void typingContinuesFromTheCurrentMatch_data();
    void typingContinuesFromTheCurrentMatch();
    void largeDocumentIsSearchedAsItIsRead_data();
    void largeDocumentIsSearchedAsItIsRead();
    void marksAreMadeForWhatIsOnScreen();

private:
    // The window shown and active with text in the box and the bar opened by Ctrl+F.
    void openOn(const QString &text);

    QTemporaryDir m_dir;
    QString m_tables;
    std::unique_ptr<Viewer> m_viewer;
};

void FindBarTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QFile file(m_dir.filePath(QStringLiteral("tables.rtf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Written once and shared by the two large-document tests, which load it into each new viewer.
    file.write(tablesDocument(1000));
    m_tables = file.fileName();
}

void FindBarTest::init()
{
    m_viewer = std::make_unique<Viewer>();
    m_viewer->show();
    // Waiting for activation before any typing lets focus and the Ctrl+F key reach the viewer.
    QVERIFY(QTest::qWaitForWindowActive(m_viewer.get()));
}

void FindBarTest::cleanup()
{
    m_viewer.reset();
}

void FindBarTest::openOn(const QString &text)
{
    // The checks after Ctrl+F require the bar shown with its field focused, so later keyClicks on
    // the field land there.
    m_viewer->box()->setPlainText(text);
    QTest::keyClick(m_viewer.get(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(m_viewer->bar()->isVisible());
    QVERIFY(m_viewer->bar()->field()->hasFocus());
}

void FindBarTest::keysOnTheBarNeverCloseTheWindow_data()
{
    QTest::addColumn<QString>("on");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("barShown");
    QTest::addColumn<QString>("count");
    // With four matches of "al" and the first selected, Return or Next moves to 2 of 4,
    // Shift+Return or Previous wraps back to 4 of 4, and Escape on any control hides the bar
    // without moving.
    QTest::newRow("Escape in the field") << "txtFind" << int(Qt::Key_Escape) << false << false << "1 of 4";
    QTest::newRow("Escape on Next") << "cmdFindNext" << int(Qt::Key_Escape) << false << false << "1 of 4";
    QTest::newRow("Escape on Previous")
        << "cmdFindPrevious" << int(Qt::Key_Escape) << false << false << "1 of 4";
    QTest::newRow("Escape on Highlight all")
        << "chkHighlightAll" << int(Qt::Key_Escape) << false << false << "1 of 4";
    QTest::newRow("Escape on the close button")
        << "cmdFindClose" << int(Qt::Key_Escape) << false << false << "1 of 4";
    QTest::newRow("Return in the field") << "txtFind" << int(Qt::Key_Return) << false << true << "2 of 4";
    QTest::newRow("Shift+Return in the field")
        << "txtFind" << int(Qt::Key_Return) << true << true << "4 of 4";
    QTest::newRow("Return on Next") << "cmdFindNext" << int(Qt::Key_Return) << false << true << "2 of 4";
    QTest::newRow("Enter on Previous")
        << "cmdFindPrevious" << int(Qt::Key_Enter) << false << true << "4 of 4";
}

void FindBarTest::keysOnTheBarNeverCloseTheWindow()
{
    QFETCH(QString, on);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(bool, barShown);
    QFETCH(QString, count);
    openOn(QStringLiteral("al al al al"));
    QTest::keyClicks(m_viewer->bar()->field(), QStringLiteral("al"));
    // Typing selects the first match, so every row starts from 1 of 4.
    QCOMPARE(m_viewer->count(), QStringLiteral("1 of 4"));
    QWidget *target = control(m_viewer->bar(), on);
    QVERIFY(target);
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    // The dialog still visible shows the key never reached the default OK button.
    QVERIFY(m_viewer->isVisible());
    QCOMPARE(m_viewer->bar()->isVisible(), barShown);
    QCOMPARE(m_viewer->count(), count);
    // A closed bar leaves no marks on the text.
    QCOMPARE(m_viewer->box()->extraSelections().isEmpty(), !barShown);
    if (!barShown)
        QVERIFY(m_viewer->box()->hasFocus());
}

void FindBarTest::functionKeysFindNextAndPrevious_data()
{
    QTest::addColumn<bool>("closeFirst");
    QTest::addColumn<bool>("inText");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("count");
    // F3 moves forward and Shift+F3 back, wrapping from match 1 to 4; the last two rows check that
    // the key also brings a closed bar back with its marks.
    QTest::newRow("F3 in the field") << false << false << false << "2 of 4";
    QTest::newRow("Shift+F3 in the field") << false << false << true << "4 of 4";
    QTest::newRow("F3 in the text") << false << true << false << "2 of 4";
    QTest::newRow("F3 with the bar closed") << true << true << false << "2 of 4";
    QTest::newRow("Shift+F3 with the bar closed") << true << true << true << "4 of 4";
}

void FindBarTest::functionKeysFindNextAndPrevious()
{
    QFETCH(bool, closeFirst);
    QFETCH(bool, inText);
    QFETCH(bool, shift);
    QFETCH(QString, count);
    openOn(QStringLiteral("al al al al"));
    QTest::keyClicks(m_viewer->bar()->field(), QStringLiteral("al"));
    if (closeFirst)
        QTest::keyClick(m_viewer->bar()->field(), Qt::Key_Escape);
    if (inText)
        m_viewer->box()->setFocus();
    // Sent to whichever widget has focus after the steps above: the field, or the text box when
    // inText is set.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3, shift ? Qt::ShiftModifier : Qt::NoModifier);
    QVERIFY(m_viewer->isVisible());
    QVERIFY(m_viewer->bar()->isVisible());
    QCOMPARE(m_viewer->count(), count);
    QVERIFY(!m_viewer->box()->extraSelections().isEmpty());
}

void FindBarTest::typingContinuesFromTheCurrentMatch_data()
{
    QTest::addColumn<QString>("keys");
    // First row: two F3 presses reach al2, 3 of 6; adding p gives "alp", whose next match forward
    // is alpine, 2 of 3.
    QTest::addColumn<QString>("count");
    // Typed into the field in "al1 alpha al2 alpine al3 alpaca"; ">" is F3 and "#" Backspace.
    QTest::newRow("a letter more keeps going forward") << "al>>p"
                                                       << "2 of 3";
    // "alp" matches alpha, alpine and alpaca; F3 moves to alpine, 2 of 3; Backspace leaves "al",
    // among whose six matches alpine is fourth.
    QTest::newRow("a letter less keeps the match") << "alp>#"
                                                   << "4 of 6";
    // Five F3 presses take "al" to 6 of 6 at alpaca; "alpi" matches only alpine, before that
    // place, so the search wraps.
    QTest::newRow("nothing further on wraps to the top") << "al>>>>>pi"
                                                         << "1 of 1";
    // "alx" matches nothing; erasing the x returns to alpine, 4 of 6.
    QTest::newRow("a text found nowhere keeps the place") << "al>>>x#"
                                                          << "4 of 6";
    // After all three letters go, typing "alp" again lands on alpine, the match held before
    // erasing.
    QTest::newRow("typed again after erasing all") << "alp>###alp"
                                                   << "2 of 3";
}

void FindBarTest::typingContinuesFromTheCurrentMatch()
{
    QFETCH(QString, keys);
    QFETCH(QString, count);
    openOn(QStringLiteral("al1 alpha al2 alpine al3 alpaca"));
    QLineEdit *field = m_viewer->bar()->field();
    for (const QChar key : keys) {
        if (key == u'>')
            QTest::keyClick(field, Qt::Key_F3);
        else if (key == u'#')
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, QString(key));
    }
    QCOMPARE(m_viewer->count(), count);
}

void FindBarTest::largeDocumentIsSearchedAsItIsRead_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("atOnce");
    QTest::addColumn<QString>("whole");
    // The top already holds Paint rows, so the label reads like "1 of 12+" while loading; "Finale"
    // sits only in the last row, so the label says Searching until that is read.
    QTest::newRow("found in the top") << "paint"
                                      << "^1 of \\d+\\+$"
                                      << "1 of 999";
    QTest::newRow("found only in the rest") << "finale"
                                            << "^Searching$"
                                            << "1 of 1";
}

void FindBarTest::largeDocumentIsSearchedAsItIsRead()
{
    QFETCH(QString, typed);
    QFETCH(QString, atOnce);
    QFETCH(QString, whole);
    RichTextBox *box = m_viewer->box();
    // load starts a read in steps: it returns with loading() still true, which lets the test type
    // before the end arrives.
    QVERIFY(box->load(m_tables));
    QVERIFY(box->loading());
    QTest::keyClick(m_viewer.get(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(m_viewer->bar()->field(), typed);
    // Typing leaves the reading of the rest to the box and says how far it has got.
    QVERIFY(box->loading());
    QVERIFY(QRegularExpression(atOnce).match(m_viewer->count()).hasMatch());
    // Polls until the whole table is read; 999 is the number of Paint rows in
    // tablesDocument(1000).
    QTRY_COMPARE(m_viewer->count(), whole);
    QVERIFY(!box->loading());
    QVERIFY(m_viewer->bar()->searchComplete());
}

void FindBarTest::marksAreMadeForWhatIsOnScreen()
{
    RichTextBox *box = m_viewer->box();
    QVERIFY(box->load(m_tables));
    QTRY_VERIFY(!box->loading());
    QTest::keyClick(m_viewer.get(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(m_viewer->bar()->field(), QStringLiteral("paint"));
    QTRY_COMPARE(m_viewer->count(), QStringLiteral("1 of 999"));
    const auto marks = box->extraSelections();
    QVERIFY(!marks.isEmpty());
    // Fewer than 100 of the 999 matches get a selection, as only those near the visible part are
    // marked.
    QVERIFY(marks.size() < 100);

    // Back from the first to the last: the view goes there, and its neighbours are marked there.
    QTest::keyClick(m_viewer->bar()->field(), Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(m_viewer->count(), QStringLiteral("999 of 999"));
    const QString text = box->toPlainText();
    // The second-last "Paint", searched backward from just before the last; a mark starting there
    // shows the neighbourhood of match 999 was marked after the jump.
    const int lastButOne = int(text.lastIndexOf(u"Paint", text.lastIndexOf(u"Paint") - 1));
    bool marked = false;
    for (const QTextEdit::ExtraSelection &mark : box->extraSelections())
        marked = marked || mark.cursor.selectionStart() == lastButOne;
    QVERIFY(marked);
}

QTEST_MAIN(FindBarTest)
#include "tst_findbar.moc"
