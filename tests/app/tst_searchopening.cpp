#include "app/appcontext.h"
#include "app/ui/appshell.h"
#include "app/ui/mainwindow.h"
#include "backgroundwait.h"
#include "catalog/yearbrowser.h"
#include "fakeplatform.h"
#include "harddrive/ui/copypanel.h"
#include "harddrive/ui/harddrivecopy.h"
#include "library/ui/mainmenus.h"
#include "platform/controls/colorbutton.h"
#include "search/searchservice.h"
#include "search/ui/searchwindow.h"
#include "shellrun.h"
#include "views/controls/findbar.h"
#include "views/controls/textdocumentwindow.h"
#include "views/yeartextdocuments.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace quelvarium;

namespace {

bool writeText(const QString &path, const QByteArray &rtf)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(rtf) == rtf.size();
}

// The program started on a fixture tree, with an index in a cache of the test's own, built before the test
// goes on.
struct Run : ShellRun
{
    explicit Run(const QStringList &photos) : ShellRun(photos) { cacheFolder = cache.path(); }
    // The index in the cache is closed before the cache goes.
    ~Run() { shell.reset(); }

    bool start(const Manifest &manifest)
    {
        writeManifest(manifest, content.root() + QStringLiteral("/manifest.json"));
        if (!ShellRun::start() || !shell->search())
            return false;
        if (shell->search()->isUpdating()) {
            QSignalSpy updated(shell->search(), &SearchService::updated);
            if (!updated.wait(backgroundWaitMs()))
                return false;
        }
        return shell->search()->lastUpdate().ok && QTest::qWaitForWindowExposed(shell->mainWindow());
    }

    // Ctrl+F on the main window, the query typed, Enter on the first result.
    bool search(const QString &query)
    {
        shell->mainWindow()->activateWindow();
        QTest::keyClick(shell->mainWindow(), Qt::Key_F, Qt::ControlModifier);
        SearchWindow *window = shell->searchWindow();
        if (!window || !QTest::qWaitFor([window] { return window->isVisible(); }))
            return false;
        QTest::keyClicks(window->queryField(), query);
        QTest::keyClick(window->queryField(), Qt::Key_Return);
        return true;
    }

    QTemporaryDir cache;
};

Manifest smallManifest()
{
    Manifest manifest;
    manifest.booklet.caption = QStringLiteral("Q-Max");
    manifest.booklet.key = QStringLiteral("AZ");
    return manifest;
}

} // namespace

// The program on a fixture tree with an index in a cache of the test's own: a result is opened through the
// entry point a person would use, and the viewer marks what was found.
class TestSearchOpening : public QObject
{
    Q_OBJECT

private slots:
    void ctrlFThenEnterOpensTheDocumentWithTheWordMarked_data();
    void ctrlFThenEnterOpensTheDocumentWithTheWordMarked();
    void detailsResultStepsStraightOntoItsPhoto_data();
    void detailsResultStepsStraightOntoItsPhoto();
};

void TestSearchOpening::ctrlFThenEnterOpensTheDocumentWithTheWordMarked_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("selected");
    const Manifest manifest = smallManifest();
    const YearTextDocument description =
        *yearTextDocument(YearTextView::Description, QStringLiteral("1954"), manifest);
    // As the year button and Description would: the year selected, the viewer's own caption.
    QTest::newRow("a year's description") << description.document << description.title << "1954";
    // An entry no menu shows opens as its own command would, and the selection stays.
    QTest::newRow("hidden Help entry") << "whatsnew.rtf"
                                       << "The Quelvarium     What's New"
                                       << "1953";
}

void TestSearchOpening::ctrlFThenEnterOpensTheDocumentWithTheWordMarked()
{
    QFETCH(QString, document);
    QFETCH(QString, caption);
    QFETCH(QString, selected);
    Run run({QStringLiteral("53001.jpg"), QStringLiteral("54001.jpg")});
    QVERIFY(writeText(run.content.root() + QStringLiteral("/Text/") + document,
                      "{\\rtf1 Sales began in spring.\\par The new sunbeam yellow paint was a favourite; "
                      "sunbeam again.\\par}"));
    QVERIFY(run.start(smallManifest()));
    QCOMPARE(run.context.catalog.browser.Title, QStringLiteral("1953"));

    QString title;
    int marks = -1;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        if (auto *form = qobject_cast<TextDocumentWindow *>(QApplication::activeModalWidget())) {
            title = form->windowTitle();
            marks = form->findBar() ? form->findBar()->matchCount() : -1;
            form->close();
        }
    });
    poll.start();
    QVERIFY(run.search(QStringLiteral("sunbeam")));
    QTRY_VERIFY(!title.isEmpty());
    QCOMPARE(run.context.catalog.browser.Title, selected);
    QCOMPARE(title, caption);
    QCOMPARE(marks, 2);
    QCOMPARE(run.platform.messages.count(), 0);
}

void TestSearchOpening::detailsResultStepsStraightOntoItsPhoto_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("found");
    QTest::newRow("photos where they were indexed") << "" << true;
    QTest::newRow("after a whole photo copy") << "copy" << true;
    QTest::newRow("photo gone since") << "remove" << false;
}

// The photo of a details result is reached in one step, as the overview's are: the broken photo between the
// collection's first and it is never read. It is found by its name in the catalogue in force.
void TestSearchOpening::detailsResultStepsStraightOntoItsPhoto()
{
    QFETCH(QString, before);
    QFETCH(bool, found);
    Run run({QStringLiteral("53001.jpg"), QStringLiteral("MA001.jpg"), QStringLiteral("MA002.jpg"),
             QStringLiteral("MA003.jpg")});
    QVERIFY(QFile::resize(run.content.root() + QStringLiteral("/quelvanes/MA002.jpg"), 0));
    QVERIFY(writeText(run.content.root() + QStringLiteral("/Text/MA003.rtf"),
                      "{\\rtf1 A zeppelin model hangs above this car.\\par}"));
    Manifest manifest = smallManifest();
    CollectionEntry museum;
    museum.code = QStringLiteral("MA");
    museum.title = QStringLiteral("Museum Annex ");
    manifest.collections = {museum};
    QVERIFY(run.start(manifest));
    const CatalogState &catalog = run.context.catalog;

    if (before == QLatin1String("copy")) {
        run.shell->menus()->action(QStringLiteral("mnuCopyPhotos"))->trigger();
        run.platform.messages.answer(MessageAnswer::Ok);
        run.shell->hardDriveCopy()->panel()->copyButton()->click();
        QCOMPARE(catalog.paths.ContentRoot, catalog.paths.UserFolder);
        run.platform.messages.clear();
    } else if (before == QLatin1String("remove")) {
        QVERIFY(QFile::remove(run.content.root() + QStringLiteral("/quelvanes/MA003.jpg")));
        run.shell->yearBrowser()->showFirstPhoto(); // the counter's click reads the photo folder again
        run.platform.messages.answer(MessageAnswer::Ok);
    }

    QVERIFY(run.search(QStringLiteral("zeppelin")));
    if (found) {
        QTRY_VERIFY(run.shell->mainWindow()->isDetailsBoxVisible());
        QCOMPARE(catalog.browser.CurrentPhotoPath,
                 catalog.paths.ContentRoot + QStringLiteral("/quelvanes/MA003.JPG"));
        QCOMPARE(run.platform.messages.count(), 0);
    } else {
        QTRY_COMPARE(run.platform.messages.count(), 1);
        QVERIFY2(run.platform.messages.last().text.contains(QStringLiteral("MA003.JPG")),
                 qPrintable(run.platform.messages.last().text));
        QVERIFY(!run.shell->mainWindow()->isDetailsBoxVisible());
    }
    QCOMPARE(catalog.browser.Title, museum.title);
}

QTEST_MAIN(TestSearchOpening)
#include "tst_searchopening.moc"
