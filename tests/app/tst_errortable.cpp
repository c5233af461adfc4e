/*
 * Checks the error table's three functions against fixed expectations: the text for each code, the
 * whole message with its heading, optional disk hint and sound path, and the report's buttons,
 * icon and what it does to the main window and the year buttons' focus afterwards. Each check is
 * data driven with one row per case, so a failure names the code or rule that changed.
 */
#include "app/errortable.h"

#include <QTest>

using namespace quelvarium;

class TestErrorTable : public QObject
{
    Q_OBJECT

private slots:
    void messageText_data();
    void messageText();
    void composedMessage_data();
    void composedMessage();
    void buttonsAndAftermath_data();
    void buttonsAndAftermath();
};

void TestErrorTable::messageText_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");

    // Texts are compared exactly, with leading, doubled and trailing blanks, so the texts several
    // codes share are spelled once here.
    const QString textFile = QStringLiteral(" Unable to load text file.");
    const QString disc = QStringLiteral(" Unable to detect the Quelvarium disk.");
    QTest::newRow("ER001") << "ER001" << disc;
    QTest::newRow("ER002 listed") << "ER002" << textFile;
    // ER003 lies between listed codes yet has its own text, so a lookup by range must not swallow
    // it.
    QTest::newRow("ER003 between listed codes") << "ER003"
                                                << " Unable to load Intel Video driver install software.";
    QTest::newRow("ER004 range start") << "ER004" << textFile;
    QTest::newRow("ER005 inside range") << "ER005" << textFile;
    QTest::newRow("ER008 listed and in range") << "ER008" << textFile;
    QTest::newRow("ER010 range end") << "ER010" << textFile;
    QTest::newRow("ER013 range") << "ER013"
                                 << " Unable to load Slide Show photo or clip art.";
    QTest::newRow("ER019 range end") << "ER019"
                                     << " Unable to load Slide Show photo or clip art.";
    QTest::newRow("ER020 unraised") << "ER020"
                                    << " Error loading text file.";
    QTest::newRow("ER021 doubled blanks") << "ER021"
                                          << " Unable to load  Script  for year selected.";
    QTest::newRow("ER030 inside range") << "ER030" << textFile;
    QTest::newRow("ER031 range end") << "ER031" << textFile;
    QTest::newRow("ER034") << "ER034" << textFile;
    QTest::newRow("ER041") << "ER041"
                           << " Unable to load  Rear Emblem for year selected.";
    QTest::newRow("ER047") << "ER047" << textFile;
    QTest::newRow("ER055") << "ER055" << disc;
    QTest::newRow("ER059 trailing blank") << "ER059"
                                          << " You must select both a Start Year and an End Year. ";
    QTest::newRow("ER555")
        << "ER555"
        << "Unable to detect the Quelvarium disk.  It is required to view the Quelvane videos.";
    QTest::newRow("ER666") << "ER666"
                           << "No default printer found!";
    QTest::newRow("ER999 ends with a line break")
        << "ER999"
        << "Sorry! This information will be included in the final release of the Quelvarium.\r\n";
    // The ranges compare text byte by byte, not numbers.
    QTest::newRow("ER0050 sorts inside ER004..ER010") << "ER0050" << textFile;
    // "ER02" sorts after "ER019" and, as a prefix, before "ER020", so it falls in no range and has
    // no text.
    QTest::newRow("ER02 sorts before ER020") << "ER02" << QString();
    // Lower-case letters are other bytes than the upper-case ones, so "er005" matches no entry.
    QTest::newRow("lower case misses") << "er005" << QString();
    QTest::newRow("ER061 unknown") << "ER061" << QString();
    QTest::newRow("empty code") << "" << QString();
}

void TestErrorTable::messageText()
{
    QFETCH(QString, code);
    QFETCH(QString, text);
    QCOMPARE(errorMessageText(code), text);
}

void TestErrorTable::composedMessage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("soundPath");
    QTest::addColumn<QString>("message");

    // Rows whose message ends in this hint get it after a blank line; ER036, ER060 and ER999 end
    // at their own text.
    const QString hint = QStringLiteral("\r\n\r\nPlease make sure that the Quelvarium is in the disk drive.");
    QTest::newRow("ER037 with hint") << "ER037" << QString()
                                     << "Error number: ER037\r\n\r\n Unable to load the photo array." + hint;
    QTest::newRow("ER036 without hint")
        << "ER036" << QString()
        << "Error number: ER036\r\n\r\n 'TO' year may not be earlier than 'FROM' year.";
    QTest::newRow("ER060 without hint")
        << "ER060" << QString()
        << "Error number: ER060\r\n\r\n Unable to copy photo to disk. Make sure target media is writeable.";
    QTest::newRow("ER999 without hint")
        << "ER999" << QString()
        << "Error number: ER999\r\n\r\nSorry! This information will be included in the final release of the "
           "Quelvarium.\r\n";
    QTest::newRow("ER555 with hint")
        << "ER555" << QString()
        << "Error number: ER555\r\n\r\nUnable to detect the Quelvarium disk.  It is required to view the "
           "Quelvane videos." +
               hint;
    // An unknown code still gets its heading and the hint, with an empty text between them.
    QTest::newRow("unknown code keeps the hint")
        << "ER777" << QString() << "Error number: ER777\r\n\r\n" + hint;
    // The sound path is the second argument from its sixth character on: "play " is dropped, and
    // "/opt/q/wav/horn.wav" follows the text.
    QTest::newRow("ER032 sound path from its sixth character")
        << "ER032"
        << "play /opt/q/wav/horn.wav"
        << "Error number: ER032\r\n\r\n Unable to load sound file: /opt/q/wav/horn.wav" + hint;
}

void TestErrorTable::composedMessage()
{
    QFETCH(QString, code);
    QFETCH(QString, soundPath);
    QFETCH(QString, message);
    QCOMPARE(composeErrorMessage(code, soundPath), message);
}

void TestErrorTable::buttonsAndAftermath_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("inProgress");
    QTest::addColumn<int>("currentYearButton");
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<bool>("tidies");
    QTest::addColumn<bool>("restoresPointer");
    QTest::addColumn<int>("focus");

    using B = MessageButtons;
    using I = MessageIcon;
    // The disk and photo-array codes offer Retry and Cancel with no icon, leave the window and the
    // pointer alone, and give focus 0.
    QTest::newRow("ER001 retry") << "ER001" << false << 5 << B::RetryCancel << I::None << false << false << 0;
    QTest::newRow("ER037 retry") << "ER037" << true << 5 << B::RetryCancel << I::None << false << false << 0;
    QTest::newRow("ER055 retry") << "ER055" << false << 5 << B::RetryCancel << I::None << false << false << 0;
    // Otherwise focus goes to the year button after the current one: 5 gives 6, 60 gives 61, 61
    // wraps to 1, and no current button (0) gives 1.
    QTest::newRow("ER555 only OK") << "ER555" << false << 5 << B::Ok << I::Critical << true << false << 6;
    QTest::newRow("focus after 61 wraps")
        << "ER002" << false << 61 << B::Ok << I::Critical << true << false << 1;
    QTest::newRow("no current year") << "ER023" << false << 0 << B::Ok << I::Critical << true << false << 1;
    QTest::newRow("focus after 60") << "ER023" << false << 60 << B::Ok << I::Critical << true << false << 61;
    // A code raised during work restores the pointer and leaves focus at 0; ER045 acts so even
    // when inProgress is false.
    QTest::newRow("in progress keeps focus")
        << "ER012" << true << 5 << B::Ok << I::Critical << true << true << 0;
    QTest::newRow("ER045 always in progress")
        << "ER045" << false << 5 << B::Ok << I::Critical << true << true << 0;
    QTest::newRow("unknown code") << "ER777" << false << 1 << B::Ok << I::Critical << true << false << 2;
}

void TestErrorTable::buttonsAndAftermath()
{
    QFETCH(QString, code);
    QFETCH(bool, inProgress);
    QFETCH(int, currentYearButton);
    // The report is built from the code, whether work was in progress, and the current year
    // button.
    const ErrorReport report = composeErrorReport(code, inProgress, currentYearButton);
    // Every row expects the same title, whatever its code.
    QCOMPARE(report.title, QStringLiteral("The Quelvarium"));
    QTEST(report.buttons, "buttons");
    QTEST(report.icon, "icon");
    QTEST(report.tidiesMainWindow, "tidies");
    QTEST(report.restoresPointer, "restoresPointer");
    QTEST(report.focusYearButton, "focus");
}

QTEST_GUILESS_MAIN(TestErrorTable)
#include "tst_errortable.moc"
