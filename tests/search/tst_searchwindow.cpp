#include "backgroundwait.h"
#include "catalog/yearbuttons.h"
#include "platform/contentfiles.h"
#include "sample/samplegenerator.h"
#include "search/searchservice.h"
#include "search/ui/searchwindow.h"
#include "views/yeartextdocuments.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace quelvarium;

// The window over an index of the small sample, built by the service's worker as at start, driven by keys.
class TestSearchWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void resultsFollowTheTypingAndOpenByKeyboard();
    void saysWhenNothingIsFoundAndSuggestsASpelling();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SearchService> m_service;
    QString m_year;
};

void TestSearchWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString root = m_dir.filePath(QStringLiteral("content"));
    SampleGenerator generator({true, false, {}});
    QVERIFY(generator.generate(root));
    SearchContent content = readSearchContent(root);
    m_year = QStringLiteral("1963");
    ContentFiles files;
    QFile description(files.resolve(
        root, QStringLiteral("Text/") +
                  yearTextDocument(YearTextView::Description, m_year, content.manifest)->document));
    QVERIFY(description.open(QIODevice::WriteOnly | QIODevice::Truncate));
    description.write("{\\rtf1 The coupe wore a marzipan hood of polished quillon.\\par}");
    description.close();

    m_service = std::make_unique<SearchService>(std::move(content), m_dir.filePath(QStringLiteral("cache")));
    QSignalSpy updated(m_service.get(), &SearchService::updated);
    m_service->start();
    QVERIFY(m_service->isUpdating());
    QVERIFY(updated.wait(backgroundWaitMs()));
    QVERIFY2(m_service->lastUpdate().ok, qPrintable(m_service->lastUpdate().error));
}

void TestSearchWindow::resultsFollowTheTypingAndOpenByKeyboard()
{
    SearchWindow window(*m_service);
    QSignalSpy opened(&window, &SearchWindow::openRequested);
    window.open();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Search the Quelvarium"));
    QCOMPARE(window.queryField()->accessibleName(), QStringLiteral("Search for"));
    QVERIFY(window.progressBar()->isHidden());

    QTest::keyClicks(window.queryField(), QStringLiteral("marzipans"));
    QTRY_COMPARE(window.resultList()->count(), 1);
    QVERIFY(window.hits().first().snippet.contains(QStringLiteral("<b>marzipan</b>")));

    QTest::keyClick(window.queryField(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), window.resultList());
    QCOMPARE(window.resultList()->currentRow(), 0);
    QTest::keyClick(window.resultList(), Qt::Key_Return);
    QCOMPARE(opened.count(), 1);
    const SearchHit hit = opened.first().first().value<SearchHit>();
    QCOMPARE(hit.opening.title, m_year);
    QCOMPARE(int(hit.opening.view), int(YearTextView::Description));
    QCOMPARE(hit.words, QStringList{QStringLiteral("marzipan")});
    QVERIFY(!window.isVisible());

    // Enter straight after typing opens the best result; Escape closes.
    window.open();
    QTest::keyClicks(window.queryField(), QStringLiteral("polished quillon"));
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
    window.queryField()->setText(QStringLiteral("marzipen "));
    window.searchNow();
    QCOMPARE(window.resultList()->count(), 0);
    QVERIFY2(window.messageLine()->text().contains(QStringLiteral("No documents contain \"marzipen\"")),
             qPrintable(window.messageLine()->text()));
    QVERIFY2(window.messageLine()->text().contains(QStringLiteral("Did you mean")),
             qPrintable(window.messageLine()->text()));
    emit window.messageLine()->linkActivated(QStringLiteral("marzipan "));
    QCOMPARE(window.resultList()->count(), 1);
}

QTEST_MAIN(TestSearchWindow)
#include "tst_searchwindow.moc"
