// The Qt services on the offscreen platform: what can be checked without a person or a device.
#include "platform/qt/devices/qtprinters.h"
#include "platform/qt/devices/qtwaveaudio.h"
#include "platform/qt/placewindow.h"
#include "platform/qt/qtdesktop.h"
#include "platform/qt/qtmessageboxes.h"
#include "platform/qt/qtplatform.h"
#include "platform/qt/qtsysteminfo.h"
#include "platform/settingsstore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace quelvarium;

// Each slot checks one Qt service on the offscreen platform, and each slot with a `_data` partner
// runs once per row of that table.
class QtPlatformTest : public QObject
{
    Q_OBJECT

private slots:
    void messageBoxShowsRequestAndMapsAnswer_data();
    void messageBoxShowsRequestAndMapsAnswer();
    void messageBoxGoneWithItsWindowBacksOut_data();
    void messageBoxGoneWithItsWindowBacksOut();
    void discDrives_data();
    void discDrives();
    void singleInstance();
    void systemFacts();
    void runAndWait_data();
    void runAndWait();
    void findProgramAndClipboard();
    void openableUrls_data();
    void openableUrls();
    void printerWithoutDefaultNeedsSetup();
    void waveAudioNeverHangs();
    void placeWindowKeepsGeometry();
    void placeWindowLeavesARunningDialogOpen();
    void platformHandsOutItsServices();
};

void QtPlatformTest::messageBoxShowsRequestAndMapsAnswer_data()
{
    // The enums travel through the table as int and are cast back with MessageButtons(buttons),
    // and compared through int(result).
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("press"); // index among the box's buttons, in the order of captions
    QTest::addColumn<int>("answer");
    using B = MessageButtons;
    using A = MessageAnswer;
    // Captions are sorted by text, so in the "ok/cancel" row "Cancel" sorts before "OK": press 0
    // clicks Cancel and the answer must be Cancel.
    QTest::newRow("ok") << int(B::Ok) << int(QMessageBox::Critical) << QStringList{"OK"} << 0 << int(A::Ok);
    QTest::newRow("ok/cancel, cancel") << int(B::OkCancel) << int(QMessageBox::Warning)
                                       << QStringList{"Cancel", "OK"} << 0 << int(A::Cancel);
    QTest::newRow("yes/no, yes") << int(B::YesNo) << int(QMessageBox::Question) << QStringList{"No", "Yes"}
                                 << 1 << int(A::Yes);
    QTest::newRow("yes/no, no") << int(B::YesNo) << int(QMessageBox::Question) << QStringList{"No", "Yes"}
                                << 0 << int(A::No);
    QTest::newRow("retry/cancel, retry") << int(B::RetryCancel) << int(QMessageBox::NoIcon)
                                         << QStringList{"Cancel", "Retry"} << 1 << int(A::Retry);
}

void QtPlatformTest::messageBoxShowsRequestAndMapsAnswer()
{
    QFETCH(int, buttons);
    QFETCH(int, icon);
    QFETCH(QStringList, captions);
    QFETCH(int, press);
    QFETCH(int, answer);
    // The request takes a MessageIcon while the shown box is read as a QMessageBox icon, so this
    // map lets the test require a round trip, such as Warning becoming Exclamation and coming out
    // as Warning again.
    const QMap<int, MessageIcon> iconFor{{QMessageBox::NoIcon, MessageIcon::None},
                                         {QMessageBox::Question, MessageIcon::Question},
                                         {QMessageBox::Warning, MessageIcon::Exclamation},
                                         {QMessageBox::Critical, MessageIcon::Critical}};

    QtMessageBoxes boxes(QStringLiteral("The Quelvarium"));
    QString title, text;
    QStringList shownCaptions;
    int shownIcon = -1;
    // show() runs the box's own modal loop and returns only once a button is clicked, so the
    // checks and the click run from a zero-delay timer that fires inside that loop, where the box
    // is the active modal widget.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        text = box->text();
        shownIcon = box->icon();
        QList<QAbstractButton *> list = box->buttons();
        // Sorting by caption gives the buttons a fixed order to match `captions` and `press`, and
        // the ampersands that mark shortcut letters are stripped before comparing.
        std::sort(list.begin(), list.end(),
                  [](QAbstractButton *a, QAbstractButton *b) { return a->text() < b->text(); });
        for (QAbstractButton *b : list)
            shownCaptions << b->text().remove('&');
        list.at(press)->click();
    });
    // The text has CR LF pairs and markup: the box must show LF line ends with the tags as plain
    // text. Because the request's first field is empty, the title must be the name given to
    // QtMessageBoxes.
    const MessageAnswer result = boxes.show({QString(), " Error number: ER037\r\n\r\n<b>not bold</b>",
                                             iconFor.value(icon), MessageButtons(buttons)});
    QCOMPARE(title, QStringLiteral("The Quelvarium"));
    QCOMPARE(text, QStringLiteral(" Error number: ER037\n\n<b>not bold</b>"));
    QCOMPARE(shownIcon, icon);
    QCOMPARE(shownCaptions, captions);
    QCOMPARE(int(result), answer);
}

void QtPlatformTest::messageBoxGoneWithItsWindowBacksOut_data()
{
    using B = MessageButtons;
    using A = MessageAnswer;
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("answer");
    // The backing-out answer for each set: OK when it is the only button, otherwise Cancel or No.
    QTest::newRow("ok") << int(B::Ok) << int(A::Ok);
    QTest::newRow("ok/cancel") << int(B::OkCancel) << int(A::Cancel);
    QTest::newRow("yes/no") << int(B::YesNo) << int(A::No);
}

// The box lies over the active window, which can go while the box waits (the screen-saver help closes
// itself once the box takes the focus) and takes the box with it: the answer is the one that backs out.
void QtPlatformTest::messageBoxGoneWithItsWindowBacksOut()
{
    QFETCH(int, buttons);
    QFETCH(int, answer);
    // The window is on the heap because the timer destroys it with deleteLater while the box is
    // still waiting.
    auto *window = new QWidget;
    window->show();
    // The box lies over the active window, so the window must be active before show() is called.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QtMessageBoxes boxes(QStringLiteral("The Quelvarium"));
    bool overTheWindow = false;
    QTimer::singleShot(0, this, [&] {
        QWidget *box = QApplication::activeModalWidget();
        // This is read before the deletion, while the parent still exists.
        overTheWindow = box && box->parentWidget() == window;
        window->deleteLater();
    });
    const MessageAnswer result = boxes.show(
        {QString(), QStringLiteral("Copy this photo?"), MessageIcon::Question, MessageButtons(buttons)});
    QCOMPARE(int(result), answer);
    QVERIFY(overTheWindow);
}

void QtPlatformTest::discDrives_data()
{
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QStringList>("expected"); // relative to the fake root when the environment is null
    // The variable holds paths joined by colons. The empty entry between "/d/one" and "/d/three"
    // is dropped, and the rest keep their order.
    QTest::newRow("environment, in its order")
        << "/d/two:/d/one::/d/three" << QStringList{"/d/two", "/d/one", "/d/three"};
    // A variable that is set but empty gives no drives and does not fall back to scanning mounts.
    // A null string means the variable is unset.
    QTest::newRow("environment set but empty") << "" << QStringList{};
    // The expected order is not the order the folders are created in: "ann" comes before "bob"
    // under media, then run/media, then mnt.
    QTest::newRow("mounted media") << QString()
                                   << QStringList{"media/ann/DISC", "media/bob/QUELVARIUM",
                                                  "run/media/ann/USB", "mnt/cdrom"};
}

void QtPlatformTest::discDrives()
{
    QFETCH(QString, environment);
    QFETCH(QStringList, expected);
    QTemporaryDir root;
    for (const char *folder : {"media/bob/QUELVARIUM", "media/ann/DISC", "run/media/ann/USB", "mnt/cdrom"})
        QVERIFY(QDir(root.path()).mkpath(folder));
    // A plain file under mnt must not be listed as a drive.
    QFile file(root.filePath("mnt/notafolder"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Only the mount scan gives paths under the fake root, so only then are the expected entries
    // joined onto it.
    if (environment.isNull()) {
        for (QString &e : expected)
            e = root.filePath(e);
    }
    QCOMPARE(QtSystemInfo::discDrives(environment, root.path()), expected);
}

void QtPlatformTest::singleInstance()
{
    QTemporaryDir dir;
    const QString lock = dir.filePath("quelvarium.lock");
    {
        // The inner scope destroys first and second, which frees the lock file for third.
        QtSystemInfo first(lock);
        QVERIFY(first.acquireSingleInstance());
        QVERIFY(first.acquireSingleInstance()); // asking again keeps the lock
        QtSystemInfo second(lock);
        // A second holder of the same lock file is refused while the first still holds it.
        QVERIFY(!second.acquireSingleInstance());
    }
    QtSystemInfo third(lock);
    QVERIFY(third.acquireSingleInstance());
}

void QtPlatformTest::systemFacts()
{
    QtSystemInfo system;
    QVERIFY(!system.osName().isEmpty());
    QCOMPARE(system.screenSize(), QSize(800, 800)); // the offscreen platform's screen
    QVERIFY(system.freeSpace(QDir::tempPath()) > 0);
    // A path that does not exist reports -1 free space.
    QCOMPARE(system.freeSpace("/no/such/folder/anywhere"), -1);
    QVERIFY(system.canWriteIn(QDir::tempPath()));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("file"));
    QFile(file).open(QIODevice::WriteOnly);
    // A plain file is not a folder to write in, even though it was just created writable.
    QVERIFY(!system.canWriteIn(file));
    QVERIFY(!system.canWriteIn("/no/such/folder/anywhere"));
}

void QtPlatformTest::runAndWait_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("exit code") << "sh" << QStringList{"-c", "exit 3"} << 3;
    QTest::newRow("success") << "true" << QStringList{} << 0;
    // The shell kills itself with SIGSEGV. A crash and a program that cannot be found both give
    // -1, so the two cannot be told apart by the result.
    QTest::newRow("crash") << "sh" << QStringList{"-c", "kill -SEGV $$"} << -1;
    QTest::newRow("not installed") << "no-such-program-quelvarium" << QStringList{} << -1;
}

void QtPlatformTest::runAndWait()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QtDesktop desktop;
    QCOMPARE(desktop.runAndWait(program, arguments), exitCode);
}

void QtPlatformTest::findProgramAndClipboard()
{
    QtDesktop desktop;
    QVERIFY(!desktop.findProgram("sh").isEmpty());
    QVERIFY(desktop.findProgram("no-such-program-quelvarium").isEmpty());
    // Starting a program that findProgram cannot find reports failure.
    QVERIFY(!desktop.startProgram("no-such-program-quelvarium", {}));

    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    desktop.setClipboardImage(image);
    // The clipboard can hand the image back in another pixel format, so it is converted before
    // comparing.
    QCOMPARE(desktop.clipboardImage().convertToFormat(QImage::Format_RGB32), image);
}

void QtPlatformTest::openableUrls_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("openable");
    // http and https need a host, and the scheme matches in any case. file URLs are openable only
    // without a host, and every other scheme, or a missing one, is refused.
    QTest::newRow("http") << "http://www.example.com/quelvane" << true;
    QTest::newRow("https, upper-case scheme") << "HTTPS://example.com" << true;
    QTest::newRow("local file") << "file:///usr/share/doc/readme.html" << true;
    QTest::newRow("http without host") << "http:///etc/passwd" << false;
    QTest::newRow("remote file") << "file://server/share/x.exe" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("desktop handler scheme") << "vscode://file/x" << false;
    QTest::newRow("no scheme") << "www.example.com" << false;
    QTest::newRow("empty") << "" << false;
}

void QtPlatformTest::openableUrls()
{
    QFETCH(QString, url);
    QFETCH(bool, openable);
    QCOMPARE(isOpenableUrl(QUrl(url)), openable);
    // Each refused URL must also make openUrl report failure.
    if (!openable)
        QVERIFY(!QtDesktop().openUrl(QUrl(url)));
}

void QtPlatformTest::printerWithoutDefaultNeedsSetup()
{
    // The result depends on the machine, so the test runs only where no default printer exists.
    if (QtPrinters::hasDefaultPrinter())
        QSKIP("this machine has a default printer");
    QtPrinters printers;
    QVERIFY(!printers.current());
    QPrinter *target = printers.setupTarget();
    QVERIFY(target);
    // Without a default printer, the setup target writes a PDF to a file name it already has.
    QCOMPARE(target->outputFormat(), QPrinter::PdfFormat);
    QVERIFY(!target->outputFileName().isEmpty());
    QVERIFY(!printers.current()); // set up but not accepted
    printers.acceptSetup();
    // After acceptSetup, the current device is the same QPrinter object that setupTarget handed
    // out.
    QCOMPARE(printers.current(), static_cast<QPagedPaintDevice *>(target));
}

void QtPlatformTest::waveAudioNeverHangs()
{
    QTemporaryDir dir;
    // 80 ms of 16-bit mono silence at 8000 Hz.
    QByteArray wav("RIFF\0\0\0\0WAVEfmt ", 16);
    auto le = [&wav](quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav.append(char((v >> (8 * i)) & 0xff));
    };
    // The fmt chunk: chunk size 16, PCM format 1, one channel, 8000 Hz, 16000 bytes a second (8000
    // samples of 2 bytes), 2-byte blocks, 16 bits.
    le(16, 4), le(1, 2), le(1, 2), le(8000, 4), le(16000, 4), le(2, 2), le(16, 2);
    wav.append("data");
    // 1280 bytes are 640 two-byte samples, which is 80 ms at 8000 Hz.
    le(1280, 4);
    wav.append(QByteArray(1280, '\0'));
    QFile file(dir.filePath("beep.wav"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(wav);
    file.close();

    // Without an audio output nothing can play: the sound does not open, so its button can say so.
    QtWaveAudio silent([] { return false; });
    QVERIFY(!silent.open(file.fileName()));
    QVERIFY(!silent.play());
    QVERIFY(!silent.isPlaying());

    QtWaveAudio audio([] { return true; });
    // A failed open leaves nothing loaded, so play() fails too.
    QVERIFY(!audio.open(dir.filePath("missing.wav")));
    QVERIFY(!audio.play());
    QVERIFY(audio.open(file.fileName()));
    QVERIFY(audio.play());
    QVERIFY(audio.isPlaying());
    // The 80 ms sound must end by itself well within the 2 s allowed.
    QTRY_VERIFY_WITH_TIMEOUT(!audio.isPlaying(), 2000);
    // A finished sound plays again without being reopened.
    QVERIFY(audio.play());
    audio.close();
    QVERIFY(!audio.isPlaying());
}

void QtPlatformTest::placeWindowKeepsGeometry()
{
    QWidget window;
    window.setGeometry(120, 90, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect before = window.geometry();

    // Changing a shown widget's window flags through QWidget hides it, so the test checks that the
    // window is still visible, keeps its geometry, and that its native window carries the flag
    // too.
    PlaceWindow(&window, true);
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window.isVisible());
    QCOMPARE(window.geometry(), before);

    PlaceWindow(&window, false);
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window.isVisible());
    QCOMPARE(window.geometry(), before);

    QWidget hidden;
    // On a hidden widget the flag is set without showing it, and the native window created by
    // show() still has the flag.
    PlaceWindow(&hidden, true);
    QVERIFY(hidden.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!hidden.isVisible());
    hidden.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hidden));
    QVERIFY(hidden.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
}

void QtPlatformTest::placeWindowLeavesARunningDialogOpen()
{
    QDialog dialog;
    int result = -1;
    // PlaceWindow runs while exec() is inside its loop. exec() returning the 7 from done() shows
    // that the dialog's modal run was not ended early.
    QTimer::singleShot(0, &dialog, [&] {
        PlaceWindow(&dialog, true);
        QVERIFY(dialog.isVisible());
        dialog.done(7);
    });
    result = dialog.exec();
    QCOMPARE(result, 7);
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void QtPlatformTest::platformHandsOutItsServices()
{
    QTemporaryDir dir;
    QtPlatform platform(QStringLiteral("The Quelvarium"), dir.path());
    PlatformServices services = platform.services();
    // A value is addressed by a name, a section and a key. read() returns its last argument when
    // the key is absent.
    services.settings.write("The Quelvarium 2014", "Settings", "MainLeft", "75");
    QCOMPARE(services.settings.read("The Quelvarium 2014", "Settings", "MainLeft", "0"),
             QStringLiteral("75"));
    // The first argument names an .ini file in the folder given to QtPlatform.
    QVERIFY(QFileInfo::exists(dir.filePath("The Quelvarium 2014.ini")));
}

QTEST_MAIN(QtPlatformTest)
#include "tst_qtplatform.moc"
