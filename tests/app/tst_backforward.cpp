/*
 * Drives the whole program on a fixture tree to check Back and Forward, favourites that survive a
 * restart and a moved tree, and a damaged favourites file. Run writes two description documents,
 * then polls every 10 ms for a modal document window: it records the window's caption, lets a test
 * act inside it through inDocument, and closes it. Each test starts the program, acts through year
 * buttons, the step button, menus and key presses, and compares place(), a string of title,
 * counter and photo file name, with what each command should show.
 */
#include "app/appcontext.h"
#include "app/ui/appshell.h"
#include "app/ui/mainwindow.h"
#include "catalog/yearbuttons.h"
#include "history/navigationhistory.h"
#include "history/ui/favouriteswindow.h"
#include "library/ui/mainmenus.h"
#include "platform/controls/colorbutton.h"
#include "platform/controls/panel3d.h"
#include "shellrun.h"
#include "views/controls/textdocumentwindow.h"
#include "views/yeartextdocuments.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace quelvarium;

namespace {

// One photo for 1953, four for 1957 and two for collection code TT, which is why 1957's counter
// reads "of 04" and 1953's reads "of 01".
const QStringList kPhotos{"53001.jpg", "57001.jpg", "57002.jpg", "57003.jpg",
                          "57004.jpg", "TT001.jpg", "TT002.jpg"};

// The one collection's title "Top Ten " keeps its trailing blank, and Run's constructor names the
// description file from this same title, so the two spellings must stay equal.
Manifest manifestWithTopTen()
{
    Manifest manifest;
    manifest.booklet.caption = QStringLiteral("Q-Max");
    manifest.booklet.key = QStringLiteral("AZ");
    CollectionEntry topTen;
    topTen.code = QStringLiteral("TT");
    topTen.title = QStringLiteral("Top Ten ");
    manifest.collections = {topTen};
    return manifest;
}

// The program on a fixture tree with 1957's photos, the Top Ten of the Literature menu and the two
// descriptions; every document window that opens is read and closed by the person's stand-in.
struct Run : ShellRun
{
    // The description files are written before start(), under the names yearTextDocument gives, so
    // the Desc button finds a document both for 1957 and for the Top Ten.
    Run() : ShellRun(kPhotos)
    {
        for (const QString &title : {QStringLiteral("1957"), QStringLiteral("Top Ten ")}) {
            const QString document =
                yearTextDocument(YearTextView::Description, title, manifestWithTopTen())->document;
            QDir().mkpath(content.root() + QStringLiteral("/Text"));
            QFile file(content.root() + QStringLiteral("/Text/") + document);
            if (file.open(QIODevice::WriteOnly))
                file.write("{\\rtf1 Description of " + title.toUtf8() + "\\par}");
        }
        // The poll stands in for the person: a window that reports itself finished is skipped, so
        // a closing window is not counted twice; otherwise its caption is added to opened once and
        // the window is closed.
        QObject::connect(&poll, &QTimer::timeout, [this] {
            if (auto *form = qobject_cast<TextDocumentWindow *>(QApplication::activeModalWidget())) {
                if (form->isFinished())
                    return;
                opened << form->windowTitle();
                if (inDocument)
                    inDocument(form);
                form->close();
            }
        });
        poll.start(10);
    }

    bool start()
    {
        // The manifest is written at every start, so a second start() after stop() reads the same
        // one.
        writeManifest(manifestWithTopTen(), content.root() + QStringLiteral("/manifest.json"));
        return ShellRun::start() && QTest::qWaitForWindowExposed(shell->mainWindow());
    }
    void settle() { QCoreApplication::processEvents(); }
    // Clicks the button buttonOfYear maps the year to, then runs queued events so that place()
    // reads the settled window.
    void selectYear(int year)
    {
        form().yearButton(buttonOfYear(year))->click();
        settle();
    }
    // The first step button is the "+1" step to the next photo.
    void step()
    {
        form().stepButton(0)->click();
        settle();
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QTest::keyClick(&form(), key, modifiers);
        settle();
    }
    // For example "1957|3 of 04|57003.JPG": only the photo's file name is kept, not its full path,
    // so a place can compare equal on a tree at another root.
    QString place() const
    {
        return form().titlePanel()->caption() + QLatin1Char('|') + form().counterPanel()->caption() +
               QLatin1Char('|') + QFileInfo(context.catalog.browser.CurrentPhotoPath).fileName();
    }

    QTimer poll;
    QStringList opened;
    std::function<void(TextDocumentWindow *)> inDocument;
};

} // namespace

class TestBackForward : public QObject
{
    Q_OBJECT

private slots:
    void backAndForwardOpenWhatThePersonOpened();
    void favouritesOpenAfterARestartAndAMove();
    void aDamagedFavouritesFileIsKeptAsideAndSaidOnce();
};

// 1957, "+1" twice, the Top Ten from the Literature menu, its description: Back comes to the Top Ten's
// photo and then to 1957's third, with the title, counter and photo its own commands show; Forward runs
// the description again in its window.
void TestBackForward::backAndForwardOpenWhatThePersonOpened()
{
    Run run;
    QVERIFY(run.start());
    run.selectYear(1957);
    run.step();
    run.step();
    const QString third = run.place();
    QCOMPARE(third, QStringLiteral("1957|3 of 04|57003.JPG"));
    QVERIFY(run.shell->menus()->choose(QStringLiteral("mnuTopTen")));
    run.settle();
    const QString topTen = run.place();
    run.form().viewButton(ViewButton::Desc)->click();
    // QTRY because the document is opened and closed through the poll timer, not within the click.
    QTRY_COMPARE(run.opened.size(), 1);
    QAction *back = run.shell->menus()->action(QStringLiteral("mnuBack"));
    QAction *forward = run.shell->menus()->action(QStringLiteral("mnuForward"));
    // Back is already on after the first arrival, since the program's opening at 1953 is itself an
    // entry; Forward is off at the newest entry.
    QVERIFY(back->isEnabled());
    QVERIFY(!forward->isEnabled());

    // Alt+Left on the main window is Back: the first lands on the Top Ten's photo, the second on
    // 1957's third photo.
    run.key(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(run.place(), topTen);
    run.key(Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(run.place(), third);
    QVERIFY(back->isEnabled()); // to 1953, where the program opened
    QVERIFY(forward->isEnabled());

    forward->trigger();
    run.settle();
    QCOMPARE(run.place(), topTen);
    // Alt+Right runs the description's command again, so a second caption is recorded and must
    // equal the first.
    run.key(Qt::Key_Right, Qt::AltModifier);
    QTRY_COMPARE(run.opened.size(), 2);
    QCOMPARE(run.opened.at(1), run.opened.at(0));
    QVERIFY(!forward->isEnabled());

    // Back from within the document closes it first; a new arrival then drops the way ahead.
    run.inDocument = [](TextDocumentWindow *form) { QTest::keyClick(form, Qt::Key_Left, Qt::AltModifier); };
    run.form().viewButton(ViewButton::Desc)->click();
    QTRY_COMPARE(run.opened.size(), 3);
    // QTRY because the Back inside the document is pressed from the poll's callback, after the
    // click has already returned.
    QTRY_VERIFY(forward->isEnabled());
    QCOMPARE(run.place(), topTen);
    run.selectYear(1957);
    QVERIFY(!forward->isEnabled());
    QCOMPARE(run.shell->history().entries().size(), 4); // 1953, 1957, the Top Ten, 1957 again
    QCOMPARE(run.platform.messages.count(), 0);
}

// A photo and a document are added (Ctrl+D on the main window, Ctrl+D in the viewer); the next run, and a
// run on a moved copy of the tree with the same per-user data, list both and open each as before. A photo
// missing from the tree shows as such and opens nothing.
void TestBackForward::favouritesOpenAfterARestartAndAMove()
{
    // Carried out of the first program's scope: saved holds the favourites file's bytes,
    // description the document's caption.
    QByteArray saved;
    QString description;
    {
        Run run;
        QVERIFY(run.start());
        run.selectYear(1957);
        run.step();
        run.key(Qt::Key_D, Qt::ControlModifier);
        run.inDocument = [](TextDocumentWindow *form) {
            QTest::keyClick(form, Qt::Key_D, Qt::ControlModifier);
        };
        run.form().viewButton(ViewButton::Desc)->click();
        QTRY_COMPARE(run.opened.size(), 1);
        description = run.opened.first();
        QCOMPARE(run.shell->favourites().size(), 2);
        QFile file(run.content.userFolder() + QStringLiteral("/favourites.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        saved = file.readAll();
        // The saved favourites must not name the tree's root; that is what lets a tree at another
        // path open them.
        QVERIFY(!saved.contains(run.content.root().toUtf8()));

        // A restart on the same tree reads both favourites back.
        run.stop();
        QVERIFY(run.start());
        QCOMPARE(run.shell->favourites().size(), 2);
    }
    // Each pass makes a new Run on its own tree and copies the saved favourites into its user
    // folder before start(), so they are read at startup.
    for (const bool photoGone : {false, true}) {
        Run moved;
        // On the second pass the favourite photo 57002.jpg is deleted from the tree.
        if (photoGone)
            QVERIFY(QFile::remove(moved.content.root() + QStringLiteral("/quelvanes/57002.jpg")));
        QDir().mkpath(moved.content.userFolder());
        QFile file(moved.content.userFolder() + QStringLiteral("/favourites.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(saved);
        file.close();
        QVERIFY(moved.start());
        // Ctrl+B opens the favourites window.
        moved.key(Qt::Key_B, Qt::ControlModifier);
        FavouritesWindow *window = moved.shell->favouritesWindow();
        QVERIFY(window);
        QCOMPARE(window->favourites().size(), 2);
        // Newest first: the document, then the photo.
        QTreeWidgetItem *photo = window->itemOf(1);
        QVERIFY(photo);
        QCOMPARE(photo->text(0).contains(QStringLiteral("not in this content")), photoGone);
        window->list()->setCurrentItem(photo);
        window->openCurrent();
        moved.settle();
        // The missing photo opens nothing, so the place stays where the program started, 1953's
        // only photo; otherwise it is 1957's second photo, as it was added.
        QCOMPARE(moved.place(), photoGone ? QStringLiteral("1953|1 of 01|53001.JPG")
                                          : QStringLiteral("1957|2 of 04|57002.JPG"));
        window->list()->setCurrentItem(window->itemOf(0));
        window->openCurrent();
        // The document favourite opens the same caption as in the first run, and only once.
        QTRY_COMPARE(moved.opened, QStringList{description});
        QCOMPARE(moved.platform.messages.count(), 0);
    }
}

// A truncated favourites file is reported once, when the favourites window first opens, and kept
// aside under a name containing favourites.json.damaged; after Ctrl+D and a second opening of the
// window, no second message appears and two files match favourites.json*.
void TestBackForward::aDamagedFavouritesFileIsKeptAsideAndSaidOnce()
{
    Run run;
    QDir().mkpath(run.content.userFolder());
    QFile file(run.content.userFolder() + QStringLiteral("/favourites.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\"version\": 1, \"favourites\": [{");
    file.close();
    QVERIFY(run.start());
    // The one expected message is answered with OK in advance, so the test is never left waiting
    // on it.
    run.platform.messages.answer(MessageAnswer::Ok);
    run.key(Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(run.platform.messages.count(), 1);
    QVERIFY(run.platform.messages.last().text.contains(QStringLiteral("favourites.json.damaged")));
    QVERIFY(run.shell->favouritesWindow()->favourites().isEmpty());
    run.key(Qt::Key_D, Qt::ControlModifier);
    run.shell->favouritesWindow()->close();
    run.settle();
    run.key(Qt::Key_B, Qt::ControlModifier);
    QCOMPARE(run.platform.messages.count(), 1);
    QCOMPARE(QDir(run.content.userFolder()).entryList({"favourites.json*"}, QDir::Files).size(), 2);
}

QTEST_MAIN(TestBackForward)
#include "tst_backforward.moc"
