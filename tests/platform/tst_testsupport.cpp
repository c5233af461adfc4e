// The scripted fakes are what every other test stands on, so their own promises are checked here.
#include "fakeplatform.h"

#include <QPainter>
#include <QPrinter>
#include <QTest>

using namespace quelvarium;

// Tests the fakes from fakeplatform.h: scripted message boxes and dialogs, the PDF printer set,
// the recording desktop and wave audio, the temporary settings store and the fixed free-space
// table.
class TestSupportTest : public QObject
{
    Q_OBJECT

private slots:
    void messageBoxesAnswerInOrderAndRecord();
    void unscriptedMessageBoxFailsWithSafeAnswer_data();
    void unscriptedMessageBoxFailsWithSafeAnswer();
    void unscriptedDialogsFailAndCancel();
    void pdfPrinterCountsPages();
    void noPrinterUntilSetupAccepted();
    void desktopRecords();
    void waveAudioRecordsCommands();
    void settingsRoundTripInTemporaryFolder();
    void freeSpaceByFolder();
};

void TestSupportTest::messageBoxesAnswerInOrderAndRecord()
{
    FakePlatform platform;
    MessageBoxes &boxes = platform.services().messages;
    // Answers are queued and handed out one per shown box, in order.
    platform.messages.answer({MessageAnswer::Retry, MessageAnswer::Cancel});
    QCOMPARE(boxes.show({"T", "one", MessageIcon::None, MessageButtons::RetryCancel}), MessageAnswer::Retry);
    QCOMPARE(boxes.show({"T", "two", MessageIcon::Critical, MessageButtons::RetryCancel}),
             MessageAnswer::Cancel);
    // Every shown box is recorded, and last() is the most recent one.
    QCOMPARE(platform.messages.count(), 2);
    QCOMPARE(platform.messages.last().text, QStringLiteral("two"));
    QCOMPARE(platform.messages.last().icon, MessageIcon::Critical);
    // Zero unused answers means the script was used up exactly.
    QCOMPARE(platform.messages.unusedAnswers(), 0);
}

void TestSupportTest::unscriptedMessageBoxFailsWithSafeAnswer_data()
{
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<MessageAnswer>("expected");
    // Without a script the fake falls back to the declining button: Ok when it is the only one,
    // otherwise Cancel or No, and never Retry, so a loop that repeats on Retry still ends.
    QTest::newRow("ok") << MessageButtons::Ok << MessageAnswer::Ok;
    QTest::newRow("ok/cancel") << MessageButtons::OkCancel << MessageAnswer::Cancel;
    QTest::newRow("yes/no") << MessageButtons::YesNo << MessageAnswer::No;
    QTest::newRow("retry/cancel never retries") << MessageButtons::RetryCancel << MessageAnswer::Cancel;
}

void TestSupportTest::unscriptedMessageBoxFailsWithSafeAnswer()
{
    QFETCH(MessageButtons, buttons);
    QFETCH(MessageAnswer, expected);
    ScriptedMessageBoxes boxes;
    // The expected failure is taken by the check the fake makes inside show. If show did not fail,
    // the expected failure would fall on the comparison below and pass unexpectedly, which QTest
    // counts as a failure. Continue lets the test go on to check the answer.
    QEXPECT_FAIL("", "an unscripted box must fail the test", Continue);
    const MessageAnswer answer = boxes.show({"Title", "Text", MessageIcon::None, buttons});
    QCOMPARE(answer, expected);
    // The unscripted box is still recorded.
    QCOMPARE(boxes.count(), 1);
}

void TestSupportTest::unscriptedDialogsFailAndCancel()
{
    ScriptedDialogs dialogs;
    QEXPECT_FAIL("", "an unscripted save dialog must fail the test", Continue);
    const auto path = dialogs.saveFileName({"Save", "JPEG (*.jpg)", "jpg", "/tmp"});
    // An unscripted save dialog answers as if cancelled.
    QVERIFY(!path.has_value());
    QPrinter printer;
    QEXPECT_FAIL("", "an unscripted print setup must fail the test", Continue);
    const bool accepted = dialogs.printSetup(printer);
    QVERIFY(!accepted);
    // Both unscripted calls are counted even though they failed.
    QCOMPARE(dialogs.saveRequests().size(), 1);
    QCOMPARE(dialogs.printSetupCount(), 1);
}

void TestSupportTest::pdfPrinterCountsPages()
{
    PdfPrinters printers;
    QCOMPARE(printers.pageCount(), 0);
    QPagedPaintDevice *printer = printers.current();
    QVERIFY(printer);
    // Job 1 draws 2 pages and job 2 draws 3. The count after each job is 2 and then 3, not 5, so
    // it holds only the latest job's pages, not a running total.
    for (int job = 1; job <= 2; ++job) {
        QPainter painter;
        QVERIFY(painter.begin(printer));
        for (int page = 0; page < job + 1; ++page) {
            // newPage goes between pages only; the first page starts with begin.
            if (page > 0)
                printer->newPage();
            painter.drawText(100, 100, QStringLiteral("Page %1").arg(page + 1));
        }
        painter.end();
        QCOMPARE(printers.pageCount(), job + 1);
    }
    printers.clearOutput();
    QCOMPARE(printers.pageCount(), 0);
}

void TestSupportTest::noPrinterUntilSetupAccepted()
{
    PdfPrinters printers;
    printers.setHasPrinter(false);
    QVERIFY(!printers.current());
    printers.acceptSetup();
    // After setup is accepted, current returns the setup target instead of null.
    QCOMPARE(printers.current(), static_cast<QPagedPaintDevice *>(printers.setupTarget()));
}

void TestSupportTest::desktopRecords()
{
    RecordingDesktop desktop;
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    desktop.setClipboardImage(image);
    QCOMPARE(desktop.clipboardImage(), image);

    QVERIFY(desktop.openUrl(QUrl("https://example.org/")));
    desktop.setOpenUrlResult(false);
    QVERIFY(!desktop.openUrl(QUrl("https://example.org/two")));
    desktop.setOpenUrlResult(true);
    // A javascript: link is refused even while the result is set to true. Every attempt, refused
    // ones included, is recorded, which makes three in all.
    QVERIFY(!desktop.openUrl(QUrl("javascript:alert(1)")));
    QCOMPARE(desktop.openedUrls().size(), 3);

    desktop.queueExitCode(3);
    // A queued exit code is used once; the next run gives 0.
    QCOMPARE(desktop.runAndWait("setup", {"-q"}), 3);
    QCOMPARE(desktop.runAndWait("setup", {}), 0);
    QCOMPARE(desktop.waitedPrograms().first().arguments, QStringList{"-q"});

    QVERIFY(desktop.findProgram("sysinfo").isEmpty());
    desktop.addProgram("sysinfo", "/usr/bin/sysinfo");
    QCOMPARE(desktop.findProgram("sysinfo"), QStringLiteral("/usr/bin/sysinfo"));

    QVERIFY(!desktop.processEnded());
    desktop.endProcessNow();
    QCOMPARE(desktop.endProcessCalls(), 1);
}

void TestSupportTest::waveAudioRecordsCommands()
{
    RecordingWaveAudio audio;
    // open fails until setOpenResult(true), and play after a failed open fails too.
    QVERIFY(!audio.open("/no/such/sound.wav"));
    QVERIFY(!audio.play());
    QVERIFY(!audio.isPlaying());
    audio.setOpenResult(true);
    QVERIFY(audio.open("/wav/horn.wav"));
    QVERIFY(audio.play());
    QVERIFY(audio.isPlaying());
    audio.close();
    QVERIFY(!audio.isPlaying());
    // Failed commands are recorded alongside successful ones, in call order.
    QCOMPARE(audio.commands(),
             (QStringList{"open /no/such/sound.wav", "play", "open /wav/horn.wav", "play", "close"}));
}

void TestSupportTest::settingsRoundTripInTemporaryFolder()
{
    QString folder;
    {
        TempSettingsStore settings;
        folder = settings.folder();
        QCOMPARE(settings.read("The Quelvarium 2014", "Settings", "MainLeft", "0"), QStringLiteral("0"));
        settings.write("The Quelvarium 2014", "Settings", "MainLeft", "1500");
        QCOMPARE(settings.read("The Quelvarium 2014", "Settings", "MainLeft", "0"), QStringLiteral("1500"));
        QVERIFY(QFileInfo::exists(settings.fileName("The Quelvarium 2014")));
    }
    // The temporary folder is removed together with the store.
    QVERIFY(!QFileInfo::exists(folder));
}

void TestSupportTest::freeSpaceByFolder()
{
    FixedSystemInfo system;
    system.setFreeSpace(1000);
    system.setFreeSpace("/home", 50);
    system.setFreeSpace("/home/user/disc", 7);
    // The longest matching folder wins. /homework does not match /home, so matching stops at
    // folder boundaries, and any other path gets the default of 1000.
    QCOMPARE(system.freeSpace("/tmp/x"), 1000);
    QCOMPARE(system.freeSpace("/home/user/x"), 50);
    QCOMPARE(system.freeSpace("/home/user/disc/quelvanes"), 7);
    QCOMPARE(system.freeSpace("/homework"), 1000);
}

QTEST_MAIN(TestSupportTest)
#include "tst_testsupport.moc"
