/*
 * Builds MainWindow on its own, without a running shell, and checks its fixed layout, key
 * handling, details box and busy cursor, and also runs ErrorRoutine against FakePlatform's
 * scripted message boxes and desktop. Each test makes its own window from the shared ContentFiles
 * member, so no state carries over between tests. Error tests script answers before the call, then
 * read the box the routine asked for through messages.last() and whether the desktop was told to
 * end the process. The retry test supplies a responder that repairs the folder while the box is
 * up.
 */
#include "app/appcontext.h"
#include "app/errorroutine.h"
#include "app/ui/buttonbar.h"
#include "app/ui/mainwindow.h"
#include "catalog/catalogloader.h"
#include "fakeplatform.h"
#include "harddrive/copyjob.h"
#include "harddrive/copystate.h"
#include "platform/contentfiles.h"

#include "platform/controls/panel3d.h"
#include "views/controls/detailsbox.h"
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

using namespace quelvarium;

class TestMainWindow : public QObject
{
    Q_OBJECT

    ContentFiles files;

private slots:
    void buttonBarRow();
    void buttonBarFitsItsCaptionsOnceExposed();
    void viewButtonRow();
    void yearButtonsAsLaidOut();
    void markedYearButtonGrows();
    void keysOnYearButtonsActOncePerPress();
    void detailsBoxReload();
    void errorRetryAndCancel();
    void retryListsTheFolderAgain_data();
    void retryListsTheFolderAgain();
    void errorOkMovesFocusAndEnables();
    void errorInProgressRestoresPointer();
    void hourglassOnlyOnceTheWindowWasPainted();
};

void TestMainWindow::buttonBarRow()
{
    MainWindow form(files, false);
    // Starting at 0 lets the first button pass the overlap check at any non-negative x.
    int right = 0;
    for (int index : ButtonBar::shownOrder()) {
        const QAbstractButton *button = form.barButton(index);
        QCOMPARE(button->y(), 1);
        QCOMPARE(button->height(), 23);
        // right is the last pixel column of the previous button, so x > right - 2 lets neighbours
        // share at most two columns: with right 100, a button at 99 passes and one at 98 fails.
        QVERIFY2(button->x() > right - 2, qPrintable(button->text()));
        right = button->geometry().right();
    }
    QCOMPARE(form.barButton(0)->x(), 8);
    // 8 + 1200 - 1 = 1207 is the last column of a 1200-pixel row that starts at x 8.
    QCOMPARE(right, 8 + 1200 - 1);
    QCOMPARE(form.barButton(10)->text(), QStringLiteral("Orlemby Software Website"));
    // Button 10 sits between 5 and 6 by position, whatever its index.
    QVERIFY(form.barButton(5)->x() < form.barButton(10)->x());
    QVERIFY(form.barButton(10)->x() < form.barButton(6)->x());
    QVERIFY(form.barButton(9)->isHidden());
}

void TestMainWindow::buttonBarFitsItsCaptionsOnceExposed()
{
    // Found by name, which does not ask the bar for its places: until the window is exposed no caption has
    // been measured (the first screen loads no font before it is mapped) and the buttons share the row.
    MainWindow form(files, false);
    const auto *file = form.findChild<QAbstractButton *>(QStringLiteral("mnuButton0"));
    const auto *maker = form.findChild<QAbstractButton *>(QStringLiteral("mnuButton10"));
    QVERIFY(file && maker);
    QCOMPARE(file->width(), maker->width());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Once exposed, the captions are measured and the long maker caption gets more than twice the
    // File button's width.
    QVERIFY2(maker->width() > 2 * file->width(), qPrintable(QString::number(maker->width())));
    // The same places as a bar asked for them before it was shown.
    MainWindow asked(files, false);
    // asked is never shown; its barButton calls make the bar place its buttons before any
    // exposure, and those places must match the shown window's.
    for (int index : ButtonBar::shownOrder())
        QCOMPARE(form.findChild<QAbstractButton *>(QStringLiteral("mnuButton%1").arg(index))->geometry(),
                 asked.barButton(index)->geometry());
}

void TestMainWindow::viewButtonRow()
{
    MainWindow form(files, false);
    // The trailing space in "ClipArt " is part of the expected caption.
    const QStringList captions{"Description", "Options",        "Statistics",  "Colors",
                               "Script",      "Rear Emblem",    "Side Emblem", "Nose Emblem",
                               "ClipArt ",    "Brochure Cover", "Nostalgia"};
    for (int i = 0; i < ViewButtonCount; ++i) {
        const QAbstractButton *button = form.viewButton(ViewButton(i));
        QCOMPARE(button->text(), captions.at(i));
        QCOMPARE(button->y(), 760);
        QCOMPARE(button->height(), 21);
    }
    QCOMPARE(form.viewButton(ViewButton::Desc)->x(), 8);
    // The view row spans the same columns, 8 to 1207, as the button bar.
    QCOMPARE(form.viewButton(ViewButton::Nostalgia)->geometry().right(), 8 + 1200 - 1);
}

void TestMainWindow::yearButtonsAsLaidOut()
{
    MainWindow form(files, false);
    // Button 1 ends at column 66 (8 + 59 - 1) and button 2 starts there, so neighbours share one
    // column; button 32 opens the second row at 803 = 781 + 22.
    QCOMPARE(form.yearButton(1)->geometry(), QRect(8, 781, 59, 22));
    QCOMPARE(form.yearButton(2)->geometry(), QRect(66, 781, 39, 22));
    QCOMPARE(form.yearButton(32)->geometry(), QRect(8, 803, 59, 22));
    QCOMPARE(form.exitButton()->geometry(), QRect(1168, 803, 39, 22));
    QCOMPARE(form.yearButton(1)->text(), QStringLiteral("1953"));
    // Only some buttons carry the full year: 31 shows "84", while 1 and 32 show 1953 and 1985.
    QCOMPARE(form.yearButton(31)->text(), QStringLiteral("84"));
    QCOMPARE(form.yearButton(32)->text(), QStringLiteral("1985"));
    QCOMPARE(form.yearButton(1)->toolTip(), QStringLiteral("First Time"));
    // Index 0 exists but stays hidden, so year buttons are addressed from 1.
    QVERIFY(form.yearButton(0)->isHidden());
}

void TestMainWindow::markedYearButtonGrows()
{
    MainWindow form(files, false);
    form.setYearButtonMarked(2, true);
    // Marking grows the button by 4 pixels on each side: x 66 - 4 = 62, y 781 - 4 = 777, width 39
    // + 8 = 47, height 22 + 8 = 30.
    QCOMPARE(form.yearButton(2)->geometry(), QRect(62, 777, 47, 30));
    form.setYearButtonMarked(2, false);
    // Unmarking must restore the exact original geometry, not an approximation.
    QCOMPARE(form.yearButton(2)->geometry(), QRect(66, 781, 39, 22));
}

void TestMainWindow::keysOnYearButtonsActOncePerPress()
{
    MainWindow form(files, false);
    form.show();
    QSignalSpy keys(&form, &MainWindow::yearButtonKeyPressed);
    QSignalSpy presses(&form, &MainWindow::yearButtonPressed);
    QTest::keyClick(form.yearButton(5), Qt::Key_Space);
    QTest::keyClick(form.yearButton(5), Qt::Key_Period);
    QTest::keyClick(form.yearButton(5), Qt::Key_A);
    // Space and Period each emit one yearButtonKeyPressed carrying the button index and key; A
    // emits nothing.
    QCOMPARE(keys.count(), 2);
    QCOMPARE(keys.at(0), (QVariantList{5, int(Qt::Key_Space)}));
    QCOMPARE(keys.at(1), (QVariantList{5, int(Qt::Key_Period)}));
    QCOMPARE(presses.count(), 0); // Space does not also click the button
}

void TestMainWindow::detailsBoxReload()
{
    QTemporaryDir dir;
    QFile rtf(dir.filePath(QStringLiteral("ttdetails.rtf")));
    QVERIFY(rtf.open(QIODevice::WriteOnly));
    rtf.write("{\\rtf1\\ansi Ten notable people}");
    rtf.close();
    MainWindow form(files, false);
    // The catalogue writes names upper-cased; the file is found all the same.
    QVERIFY(form.reloadDetailsBox(dir.filePath(QStringLiteral("TTDETAILS.RTF"))));
    const DetailsBox *details = form.detailsBox();
    QCOMPARE(details->objectName(), QStringLiteral("rtbDetails"));
    const auto *box = details->findChild<QTextEdit *>();
    QVERIFY(box);
    QCOMPARE(box->toPlainText(), QStringLiteral("Ten notable people"));
    // Below the button bar, at the Description button.
    QCOMPARE(details->geometry(), QRect(16, 32, 329, 106));
    QVERIFY(form.reloadDetailsBox(dir.filePath(QStringLiteral("ttdetails.rtf"))));
    // Reloading the same file keeps one direct QTextDocument child, so reloads do not pile up
    // documents.
    QCOMPARE(box->findChildren<QTextDocument *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    // A failed load returns false and leaves the previous text on show.
    QVERIFY(!form.reloadDetailsBox(dir.filePath(QStringLiteral("missing.rtf"))));
    QCOMPARE(box->toPlainText(), QStringLiteral("Ten notable people"));
}

void TestMainWindow::errorRetryAndCancel()
{
    FakePlatform platform;
    AppContext context;
    MainWindow form(files, false);
    ErrorRoutine errors(platform.messages, platform.desktop, context);
    errors.setMainWindow(&form);
    // Disabled beforehand so the last check can show the Cancel path leaves it disabled.
    form.setMainWindowEnabled(false);

    context.catalog.browser.PendingErrorCode = QStringLiteral("ER037");
    // The scripted answers are used in order: Retry for the first box, Cancel for the second.
    platform.messages.answer({MessageAnswer::Retry, MessageAnswer::Cancel});
    // The true argument asks for a Retry/Cancel box, shown with no icon.
    QCOMPARE(errors.ShowErrorByCode(true), ErrorChoice::Retry);
    QCOMPARE(platform.messages.last().buttons, MessageButtons::RetryCancel);
    QCOMPARE(platform.messages.last().icon, MessageIcon::None);
    QCOMPARE(platform.messages.last().title, QStringLiteral("The Quelvarium"));
    QVERIFY(!platform.desktop.processEnded());

    // Cancel becomes Ended, and the desktop records exactly one request to end the process.
    QCOMPARE(errors.ShowErrorByCode(true), ErrorChoice::Ended);
    QCOMPARE(platform.desktop.endProcessCalls(), 1);
    QVERIFY(!form.isEnabled()); // nothing is tidied on the way out
}

void TestMainWindow::retryListsTheFolderAgain_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("code");
    // Each row names a folder, a file the repaired folder will hold, and the error code its failed
    // listing must show.
    QTest::newRow("photo catalogue") << "quelvanes"
                                     << "53001.JPG"
                                     << "ER037";
    QTest::newRow("videos to copy") << "Videos"
                                    << "INTRO.WMV"
                                    << "ER055";
}

// The steps that list a folder again on Retry, against the real error routine: a code whose message
// offered no Retry would leave them giving up at the first failure.
void TestMainWindow::retryListsTheFolderAgain()
{
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, code);
    QTemporaryDir dir;
    const QString path = dir.filePath(folder);
    QFile blocker(path); // a file where the folder belongs cannot be listed
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    FakePlatform platform;
    AppContext context;
    context.catalog.paths.ProgramFolder = dir.path();
    context.catalog.paths.ContentRoot = dir.path();
    ErrorRoutine errors(platform.messages, platform.desktop, context);
    // The person mends the content while the message is up, then chooses Retry.
    platform.messages.setResponder([&](const MessageRequest &) {
        // The blocking file goes first, or mkpath cannot create the folder at that path.
        QFile::remove(path);
        QDir().mkpath(path);
        QFile listed(path + QLatin1Char('/') + file);
        listed.open(QIODevice::WriteOnly);
        return MessageAnswer::Retry;
    });

    CopyState copy;
    // Videos runs the copy job's listing; any other folder runs the photo catalogue load.
    const bool done = folder == QLatin1String("Videos")
                          ? BuildVideoList(copy, context.catalog, context.files, errors)
                          : LoadPhotoCatalog(context.catalog, context.files, errors);
    QVERIFY(done);
    // One box means the first listing failed and the listing after Retry succeeded.
    QCOMPARE(platform.messages.count(), 1);
    QVERIFY(platform.messages.last().text.startsWith(QStringLiteral("Error number: ") + code));
    QCOMPARE(platform.messages.last().buttons, MessageButtons::RetryCancel);
    const QStringList names =
        folder == QLatin1String("Videos")
            ? copy.VideoList
            : QStringList{context.catalog.catalog.photo(1).section(QLatin1Char('/'), -1)};
    // The single name also shows the listing read the repaired folder and found nothing else.
    QCOMPARE(names, QStringList{file});
    QVERIFY(!platform.desktop.processEnded());
}

void TestMainWindow::errorOkMovesFocusAndEnables()
{
    FakePlatform platform;
    AppContext context;
    MainWindow form(files, false);
    form.show();
    ErrorRoutine errors(platform.messages, platform.desktop, context);
    errors.setMainWindow(&form);
    form.setMainWindowEnabled(false);

    context.catalog.browser.PendingErrorCode = QStringLiteral("ER023");
    // With the current year button set to 61, focus is still expected to land on year button 1
    // once Ok is chosen.
    context.catalog.browser.CurrentYearButton = 61;
    platform.messages.answer(MessageAnswer::Ok);
    // The false argument gives an Ok-only box with the Critical icon, unlike the Retry case with
    // no icon.
    QCOMPARE(errors.ShowErrorByCode(false), ErrorChoice::Ok);
    QCOMPARE(platform.messages.last().icon, MessageIcon::Critical);
    QCOMPARE(platform.messages.last().buttons, MessageButtons::Ok);
    QVERIFY(form.isEnabled());
    QCOMPARE(form.focusWidget(), form.yearButton(1));
    // The routine keeps the text of the box it last showed.
    QCOMPARE(errors.lastMessage(), platform.messages.last().text);
}

void TestMainWindow::errorInProgressRestoresPointer()
{
    FakePlatform platform;
    AppContext context;
    MainWindow form(files, false);
    form.show();
    form.focusYearButton(7);
    ErrorRoutine errors(platform.messages, platform.desktop, context);
    errors.setMainWindow(&form);

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Pushed twice: the check below needs the routine to clear the whole cursor stack, not just
    // one level.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    context.catalog.browser.PendingErrorCode = QStringLiteral("ER045");
    context.catalog.browser.CurrentYearButton = 3;
    platform.messages.answer(MessageAnswer::Ok);
    QCOMPARE(errors.ShowErrorByCode(false), ErrorChoice::Ok);
    QVERIFY(!QGuiApplication::overrideCursor());
    // Focus stays on button 7, which had it before the error, although the current year button is
    // 3.
    QCOMPARE(form.focusWidget(), form.yearButton(7));
}

// The first photo is chosen after the window is shown but before it is first painted; an hourglass then
// would only make the window system load its cursors on the way to the first screen. Once painted, busy
// steps put it up and take it down.
void TestMainWindow::hourglassOnlyOnceTheWindowWasPainted()
{
    MainWindow form(files, false);
    form.show();
    form.setBusy(true);
    // Shown but not yet exposed or painted, so busy puts up no cursor.
    QVERIFY(!QGuiApplication::overrideCursor());
    form.setBusy(false);

    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Processing events lets the first paint happen, after which busy steps show the hourglass.
    QCoreApplication::processEvents();
    form.setBusy(true);
    QVERIFY(QGuiApplication::overrideCursor());
    form.setBusy(false);
    QVERIFY(!QGuiApplication::overrideCursor());

    form.hide(); // only the way to the very first screen goes without
    form.setBusy(true);
    QVERIFY(QGuiApplication::overrideCursor());
    form.setBusy(false);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
