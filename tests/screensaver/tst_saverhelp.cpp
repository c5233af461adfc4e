/*
 * Tests SaverHelpWindow, the photo tools' help dialog, covering printing and closing. Printing
 * asks a question titled "Screen Saver Instructions" and reports under that title. Each way of
 * closing calls the return callback exactly once. initTestCase writes an RTF file under Text in a
 * temporary folder, which init makes the StartFolder. init also builds a fresh ViewerContext whose
 * text areas are FakeRichTextArea and whose return callback counts into m_returns. m_help is a
 * QPointer, so tests can see the window delete itself, and cleanup's delete does nothing once it
 * is already gone.
 */
#include "../views/fakerichtextarea.h"
#include "catalog/catalogstate.h"
#include "content/manifest.h"
#include "fakeplatform.h"
#include "platform/contentfiles.h"
#include "platform/controls/colorbutton.h"
#include "recordingreporter.h"
#include "screensaver/ui/saverhelpwindow.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

using namespace quelvarium;

// The photo tools' help window: its own box title for printing, and the one way out however it is closed.
class TestSaverHelp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void printAsksAndReportsUnderTheHelpTitle_data();
    void printAsksAndReportsUnderTheHelpTitle();
    void windowClosedDuringThePrintQuestionPrintsNothing();
    void everyWayOutReturnsToTheMainWindowOnce_data();
    void everyWayOutReturnsToTheMainWindowOnce();

private:
    QTemporaryDir m_dir;
    CatalogState m_state;
    Manifest m_manifest;
    ContentFiles m_files;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<RecordingReporter> m_reporter;
    std::unique_ptr<ViewerContext> m_context;
    QPointer<SaverHelpWindow> m_help;
    int m_returns = 0;
};

void TestSaverHelp::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("Text"))));
    QFile help(m_dir.filePath(QStringLiteral("Text/txtSSHelp.rtf")));
    QVERIFY(help.open(QIODevice::WriteOnly));
    // Non-empty content gives ShowSaverHelp something to load and the fake printer something to
    // paginate.
    help.write(QByteArray(150, 'h'));
}

void TestSaverHelp::init()
{
    m_state = CatalogState();
    m_state.paths.StartFolder = m_dir.path();
    m_platform = std::make_unique<FakePlatform>();
    m_reporter = std::make_unique<RecordingReporter>(m_state.browser);
    m_returns = 0;
    m_context = std::make_unique<ViewerContext>(ViewerContext{
        m_platform->messages, m_platform->printers, m_files, m_state, m_manifest, *m_reporter,
        [](QWidget *parent) { return std::make_unique<FakeRichTextArea>(parent); }, [this] { ++m_returns; }});
    m_help = new SaverHelpWindow(*m_context, nullptr);
    // Building the window must report no error code, which confirms the help file was found.
    QVERIFY(m_reporter->codes.isEmpty());
}

void TestSaverHelp::cleanup()
{
    delete m_help;
    QCOMPARE(m_platform->messages.unusedAnswers(), 0);
}

void TestSaverHelp::printAsksAndReportsUnderTheHelpTitle_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("pages");
    // Yes shows the question and then a success box and prints two pages; No shows only the
    // question.
    QTest::newRow("yes prints every page") << true << 2;
    QTest::newRow("no prints nothing") << false << 0;
}

void TestSaverHelp::printAsksAndReportsUnderTheHelpTitle()
{
    QFETCH(bool, yes);
    QFETCH(int, pages);
    m_help->ShowSaverHelp();
    m_platform->messages.answer(yes ? MessageAnswer::Yes : MessageAnswer::No);
    if (yes)
        m_platform->messages.answer(MessageAnswer::Ok);

    m_help->printButton()->click();

    const QList<MessageRequest> &shown = m_platform->messages.shown();
    QCOMPARE(shown.size(), yes ? 2 : 1);
    QCOMPARE(shown.first().title, QStringLiteral("Screen Saver Instructions"));
    QCOMPARE(shown.first().text, QStringLiteral("Would you like to print these instructions?"));
    QCOMPARE(m_platform->printers.pageCount(), pages);
    if (yes) {
        QCOMPARE(shown.last().title, QStringLiteral("Screen Saver Instructions"));
        QCOMPARE(shown.last().icon, MessageIcon::Exclamation);
    }
    // The busy cursor is restored whichever way the question is answered.
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(m_help->isVisible());
    // Printing leaves the window open and does not hand control back.
    QCOMPARE(m_returns, 0);
}

void TestSaverHelp::windowClosedDuringThePrintQuestionPrintsNothing()
{
    m_help->ShowSaverHelp();
    // The question's own event loop is where a closed window is really deleted.
    m_platform->messages.setResponder([this](const MessageRequest &) {
        m_help->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return MessageAnswer::Yes;
    });

    // The question deletes the window before answering Yes, so printing must stop; the close still
    // counts as the one return.
    m_help->printInstructions();

    // The QPointer going null proves the window was really deleted.
    QVERIFY(m_help.isNull());
    QCOMPARE(m_platform->messages.count(), 1);
    QCOMPARE(m_platform->printers.pageCount(), 0);
    QCOMPARE(m_returns, 1);
}

void TestSaverHelp::everyWayOutReturnsToTheMainWindowOnce_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("OK") << 0;
    QTest::newRow("double-click in the text") << 1;
    // Closing and then rejecting must not call the return callback a second time.
    QTest::newRow("closed twice") << 2;
}

void TestSaverHelp::everyWayOutReturnsToTheMainWindowOnce()
{
    QFETCH(int, way);
    m_help->ShowSaverHelp();
    // The dialog stays on top while shown, and that flag is cleared once it is closed.
    QVERIFY(m_help->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    if (way == 0) {
        QTest::mouseClick(m_help->closeButton(), Qt::LeftButton);
    } else if (way == 1) {
        static_cast<FakeRichTextArea &>(m_help->textArea()).doubleClick();
    } else {
        m_help->close();
        m_help->reject();
    }

    QVERIFY(!m_help->isVisible());
    QVERIFY(!m_help->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(m_returns, 1);
    // QTRY_VERIFY spins the event loop until the window's deferred deletion runs.
    QTRY_VERIFY(m_help.isNull());
}

QTEST_MAIN(TestSaverHelp)
#include "tst_saverhelp.moc"
