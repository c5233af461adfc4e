#include "app/appcontext.h"
#include "app/appshell.h"
#include "app/ui/mainwindow.h"
#include "backgroundwait.h"
#include "contentfixture.h"
#include "fakeplatform.h"
#include "search/searchservice.h"
#include "search/ui/searchwindow.h"
#include "views/ui/findbar.h"
#include "views/ui/textform.h"
#include "views/yeartextdocuments.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace quelvarium;

// The program on a fixture tree with an index in a cache of the test's own: a result is opened through the
// entry point a person would use, and the viewer marks what was found.
class TestSearchOpening : public QObject
{
    Q_OBJECT

private slots:
    void ctrlFThenEnterOpensTheDescriptionWithTheWordMarked();
};

void TestSearchOpening::ctrlFThenEnterOpensTheDescriptionWithTheWordMarked()
{
    ContentFixture content;
    QTemporaryDir cache;
    Manifest manifest;
    manifest.booklet.caption = QStringLiteral("Q-Max");
    manifest.booklet.key = QStringLiteral("AZ");
    writeManifest(manifest, content.root() + QStringLiteral("/manifest.json"));
    const YearTextDocument description =
        *yearTextDocument(YearTextView::Description, QStringLiteral("1954"), manifest);
    QDir(content.root()).mkpath(QStringLiteral("Text"));
    QFile file(content.root() + QStringLiteral("/Text/") + description.document);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\\rtf1 Sales began in spring.\\par The new sunbeam yellow paint was a favourite; sunbeam "
               "again.\\par}");
    file.close();

    FakePlatform platform;
    platform.system.setScreenSize(QSize(1600, 1000));
    AppContext context;
    AppShell shell(platform.services(), context);
    QVERIFY(
        shell.start({content.root(), content.userFolder(), {QStringLiteral("quelvarium")}, cache.path()}));
    QVERIFY(shell.search());
    if (shell.search()->isUpdating()) {
        QSignalSpy updated(shell.search(), &SearchService::updated);
        QVERIFY(updated.wait(backgroundWaitMs()));
    }
    QVERIFY(shell.search()->lastUpdate().ok);
    QCOMPARE(context.catalog.browser.Title, QStringLiteral("1953"));

    QVERIFY(QTest::qWaitForWindowExposed(shell.mainWindow()));
    shell.mainWindow()->activateWindow();
    QTest::keyClick(shell.mainWindow(), Qt::Key_F, Qt::ControlModifier);
    SearchWindow *window = shell.searchWindow();
    QVERIFY(window);
    QTRY_VERIFY(window->isVisible());
    QTest::keyClicks(window->queryField(), QStringLiteral("sunbeam"));

    QString title;
    int marks = -1;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        if (auto *form = qobject_cast<TextForm *>(QApplication::activeModalWidget())) {
            title = form->windowTitle();
            marks = form->findBar() ? form->findBar()->matchCount() : -1;
            form->close();
        }
    });
    poll.start();
    QTest::keyClick(window->queryField(), Qt::Key_Return);
    QTRY_VERIFY(!title.isEmpty());
    // As the year button and Description would: the year selected, the viewer's own caption.
    QCOMPARE(context.catalog.browser.Title, QStringLiteral("1954"));
    QCOMPARE(title, description.title);
    QCOMPARE(marks, 2);
    QCOMPARE(platform.messages.count(), 0);
}

QTEST_MAIN(TestSearchOpening)
#include "tst_searchopening.moc"
