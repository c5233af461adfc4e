/*
 * Tests PhotoCommands: copying the main photo to the clipboard, copying the shown photo file to
 * disk through a save dialog, and printing the photo. The commands get the fixture state, the fake
 * platform services, the reporter, the real PhotoTools window lent through LentPhotoTools, and a
 * MainPhoto. The MainPhoto's picture is m_picture, and its show function records each path in
 * m_shown and tells whether that file exists. Tests script the save dialog and message answers,
 * then check the dialog requests, the messages, the reported codes, the folder saved in
 * PrintSettings, the browser's pending error code and the printed page count. cleanup fails any
 * test that leaves a scripted answer unused.
 */
#include "fakeplatform.h"
#include "platform/contentfiles.h"
#include "platform/controls/panel3d.h"
#include "printing/printsettings.h"
#include "printing/printsetup.h"
#include "printing/ui/photocommands.h"
#include "saverfixture.h"
#include "screensaver/ui/phototools.h"

#include <QImage>
#include <QtTest>

using namespace quelvarium;

namespace {
const QString kCopyTitle = QStringLiteral("Copy Quelvane photo to disk");

// The real photo tools window lent to the commands, as the shell lends it.
class LentPhotoTools : public PhotoToolsAccess
{
public:
    // Holds a reference, so the PhotoTools must outlive this object and the commands that own it.
    explicit LentPhotoTools(PhotoTools &tools) : m_tools(tools) {}

    QWidget *openWindow() const override { return m_tools.window(); }
    std::optional<GaugeCopy> copyOnGauge(const QString &source, const QString &target) override
    {
        // With no window there is no gauge to copy on, so nothing is returned.
        if (PhotoToolsWindow *window = m_tools.window())
            return window->copyOnGauge(source, target);
        return std::nullopt;
    }
    void close() override { m_tools.close(); }

private:
    PhotoTools &m_tools;
};
} // namespace

class TestPhotoCommands : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_saver = std::make_unique<SaverWindowFixture>();
        // The tools are made before the commands, which take a reference to them.
        m_tools = std::make_unique<PhotoTools>(
            PhotoToolsContext{m_saver->fixture.state, m_saver->files, m_saver->platform.messages,
                              m_saver->platform.settings, m_saver->reporter, [] {}});
        m_shown.clear();
        m_picture = QImage(48, 30, QImage::Format_RGB32);
        m_picture.fill(Qt::darkRed);
        m_commands = std::make_unique<PhotoCommands>(m_saver->fixture.state, m_saver->files,
                                                     m_saver->platform.services(), m_saver->reporter,
                                                     std::make_unique<LentPhotoTools>(*m_tools),
                                                     MainPhoto{[this] { return m_picture; },
                                                               [this](const QString &path) {
                                                                   m_shown << path;
                                                                   // The answer is whether the file exists, so removing
                                                                   // Opening.bmp makes the show fail.
                                                                   return QFileInfo::exists(path);
                                                               }});
        // A writable output folder inside the fixture's temporary folder.
        m_out = m_saver->fixture.dir.filePath(QStringLiteral("out"));
        QDir().mkpath(m_out);
    }
    void cleanup()
    {
        // The commands go first, because their lent tools object refers to m_tools.
        m_commands.reset();
        m_tools.reset();
        QCOMPARE(m_saver->platform.messages.unusedAnswers(), 0);
        // Dialog answers must be used up as well as message answers.
        QCOMPARE(m_saver->platform.dialogs.unusedAnswers(), 0);
    }

    void clipboardTakesTheMainPhoto();
    void copyToDiskOfferTheDialog();
    void copyRefusalsReopenTheDialog();
    void failedCopyStillKeepsTheFolder();
    void cancelChangesNothing();
    void nothingChosenCopiesTheOpeningPicture();
    void printingAPhoto();
    void printingDeclinedClosesTheWindowOnly();
    void noPrinterIsER666();
    void printSetupChoiceTakesLaterJobs();

private:
    std::unique_ptr<SaverWindowFixture> m_saver;
    std::unique_ptr<PhotoTools> m_tools;
    std::unique_ptr<PhotoCommands> m_commands;
    QImage m_picture;
    QStringList m_shown;
    QString m_out;
};

void TestPhotoCommands::clipboardTakesTheMainPhoto()
{
    m_commands->CopyPhotoToClipboard();
    // The main photo goes to the clipboard without any message.
    QCOMPARE(m_saver->platform.desktop.clipboardImage(), m_picture);
    QCOMPARE(m_saver->platform.messages.count(), 0);
}

void TestPhotoCommands::copyToDiskOfferTheDialog()
{
    // The upper-case spelling is kept in the name the dialog suggests.
    m_saver->fixture.showPhoto(QStringLiteral("1957"),
                               QStringLiteral("57001.JPG")); // the catalogue's spelling
    m_tools->open();
    const QString target = m_out + QStringLiteral("/mine.jpg");
    m_saver->platform.dialogs.answerSave(target);
    // The window keeps to the always-on-top layer, but not over the messages of its own command.
    bool windowOnTop = true;
    // The responder runs while the message box is up and notes the tools window's stay-on-top flag
    // at that moment.
    m_saver->platform.messages.setResponder([&](const MessageRequest &) {
        windowOnTop = m_tools->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        return MessageAnswer::Ok;
    });
    m_commands->CopyPhotoToDisk();
    m_saver->platform.messages.setResponder({});
    // The flag is off during the message and back on after it.
    QVERIFY(!windowOnTop);
    QVERIFY(m_tools->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    const SaveFileRequest &request = m_saver->platform.dialogs.saveRequests().constFirst();
    QCOMPARE(request.title, kCopyTitle);
    QCOMPARE(request.fileName, QStringLiteral("57001.JPG"));
    QCOMPARE(request.defaultExtension, QStringLiteral("jpg"));
    QVERIFY(request.filter.startsWith(QLatin1String("JPG Files (*.jpg)")));
    // With no folder saved yet, the dialog opens at the default folder, which ends in a slash.
    QCOMPARE(request.initialDirectory, PrintSettings::defaultInitDir());
    QVERIFY(request.initialDirectory.endsWith(QLatin1Char('/')));

    // The copy has the 1500 bytes of the source photo, and the gauge reaches full.
    QCOMPARE(QFileInfo(target).size(), 1500);
    QCOMPARE(m_tools->window()->gauge()->floodPercent(), 100);
    QCOMPARE(m_saver->platform.messages.last().text, QStringLiteral("Photo copied to: \r\n\r\n") + target);
    QCOMPARE(m_saver->platform.messages.last().title, QStringLiteral("The Quelvarium"));
    // The target's folder is saved with a trailing slash for the next copy.
    QCOMPARE(PrintSettings(m_saver->platform.settings).initDir(), m_out + QLatin1Char('/'));
    // The pending error code is a single space afterwards, and no code is reported.
    QCOMPARE(m_saver->fixture.state.browser.PendingErrorCode, QStringLiteral(" "));
    QVERIFY(m_saver->reporter.codes.isEmpty());

    // The next copy opens where the last one wrote.
    m_saver->platform.dialogs.answerSave(std::nullopt);
    m_commands->CopyPhotoToDisk();
    // The cancelled second request opens in the folder the first copy saved.
    QCOMPARE(m_saver->platform.dialogs.saveRequests().constLast().initialDirectory, m_out + QLatin1Char('/'));
}

void TestPhotoCommands::copyRefusalsReopenTheDialog()
{
    m_saver->fixture.showPhoto(QStringLiteral("1957"), QStringLiteral("57001.jpg"));
    const QString photos = m_saver->fixture.state.paths.photoFolder();
    // Three scripted answers: the source photo in other letter case, another name in the photo
    // folder, then cancel.
    m_saver->platform.dialogs.answerSave(photos + QStringLiteral("57001.JPG"));
    m_saver->platform.dialogs.answerSave(photos + QStringLiteral("copy.jpg"));
    m_saver->platform.dialogs.answerSave(std::nullopt);
    m_saver->platform.messages.answer({MessageAnswer::Ok, MessageAnswer::Ok});
    m_commands->CopyPhotoToDisk();

    // Each refusal reopens the dialog, giving three requests and two warning messages.
    QCOMPARE(m_saver->platform.dialogs.saveRequests().size(), 3);
    QCOMPARE(m_saver->platform.messages.count(), 2);
    QCOMPARE(m_saver->platform.messages.shown().at(0).text,
             QStringLiteral(
                 "The target file name and location can not be the same as the source file name and "
                 "location!\r\n\r\nPlease choose a different location and/or filename for this photo."));
    QCOMPARE(m_saver->platform.messages.shown().at(1).text,
             QStringLiteral("The target file directory location can not be the same as the Quelvarium "
                            "photos!\r\n\r\nPlease choose a different location for this photo."));
    for (const MessageRequest &shown : m_saver->platform.messages.shown())
        QCOMPARE(shown.icon, MessageIcon::Exclamation);
    // Nothing is written into the photo folder, and the source keeps its 1500 bytes.
    QVERIFY(!QFileInfo::exists(photos + QStringLiteral("copy.jpg")));
    QCOMPARE(QFileInfo(photos + QStringLiteral("57001.jpg")).size(), 1500);
    // Refused targets save no folder.
    QCOMPARE(PrintSettings(m_saver->platform.settings).initDir(), PrintSettings::defaultInitDir());
}

void TestPhotoCommands::failedCopyStillKeepsTheFolder()
{
    m_saver->fixture.showPhoto(QStringLiteral("1957"), QStringLiteral("57001.jpg"));
    const QString missingFolder = m_out + QStringLiteral("/gone/");
    m_saver->platform.dialogs.answerSave(missingFolder + QStringLiteral("57001.jpg"));
    m_commands->CopyPhotoToDisk();
    // A target in a folder that does not exist is reported as ER060, with no success message.
    QCOMPARE(m_saver->reporter.codes, QStringList{QStringLiteral("ER060")});
    QCOMPARE(m_saver->platform.messages.count(), 0); // no success message
    // The folder is saved even though the copy failed.
    QCOMPARE(PrintSettings(m_saver->platform.settings).initDir(), missingFolder);
    QCOMPARE(m_saver->fixture.state.browser.PendingErrorCode, QStringLiteral(" "));
}

void TestPhotoCommands::cancelChangesNothing()
{
    PrintSettings(m_saver->platform.settings).setInitDir(QStringLiteral("/somewhere/"));
    m_saver->fixture.state.browser.PendingErrorCode = QStringLiteral("ER012");
    m_saver->fixture.showPhoto(QStringLiteral("1957"), QStringLiteral("57001.jpg"));
    m_saver->platform.dialogs.answerSave(std::nullopt);
    // Cancelling with nullopt and with an empty name both count as no choice.
    m_commands->CopyPhotoToDisk();
    m_saver->platform.dialogs.answerSave(QString());
    m_commands->CopyPhotoToDisk();
    // The dialog opens at the saved folder, which neither cancel changes.
    QCOMPARE(m_saver->platform.dialogs.saveRequests().constLast().initialDirectory,
             QStringLiteral("/somewhere/"));
    QCOMPARE(PrintSettings(m_saver->platform.settings).initDir(), QStringLiteral("/somewhere/"));
    // An existing pending code is not cleared by a cancelled copy.
    QCOMPARE(m_saver->fixture.state.browser.PendingErrorCode, QStringLiteral("ER012"));
    QCOMPARE(m_saver->platform.messages.count(), 0);
}

void TestPhotoCommands::nothingChosenCopiesTheOpeningPicture()
{
    m_saver->platform.dialogs.answerSave(m_out + QStringLiteral("/Opening.bmp"));
    m_saver->platform.messages.answer(MessageAnswer::Ok);
    m_commands->CopyPhotoToDisk();
    // With no photo chosen the dialog suggests Opening.bmp, and the written file must be 2100
    // bytes.
    QCOMPARE(m_saver->platform.dialogs.saveRequests().constFirst().fileName, QStringLiteral("Opening.bmp"));
    QCOMPARE(QFileInfo(m_out + QStringLiteral("/Opening.bmp")).size(), 2100);
}

void TestPhotoCommands::printingAPhoto()
{
    m_saver->fixture.showPhoto(QStringLiteral("1957"), QStringLiteral("57001.jpg"));
    m_tools->open();
    m_saver->platform.messages.answer(MessageAnswer::Ok);
    m_commands->PrintPhoto();
    // Printing closes the tools window, whatever the answer.
    QVERIFY(!m_tools->isOpen());
    const MessageRequest &question = m_saver->platform.messages.last();
    QCOMPARE(question.text, QStringLiteral("Would you like to print this photograph?"));
    QCOMPARE(question.icon, MessageIcon::Question);
    QCOMPARE(question.buttons, MessageButtons::OkCancel);
    QCOMPARE(m_saver->platform.printers.pageCount(), 1);
    // A chosen photo needs no show call before printing.
    QVERIFY(m_shown.isEmpty());
    QVERIFY(m_saver->reporter.codes.isEmpty());

    // Nothing chosen yet: the opening picture goes into the main photo first.
    m_saver->fixture.state.browser.Title = QStringLiteral("panYear");
    // Clearing the output makes the page count below belong to this run only.
    m_saver->platform.printers.clearOutput();
    m_saver->platform.messages.answer(MessageAnswer::Ok);
    m_commands->PrintPhoto();
    // The opening picture's path is shown once, and then its single page prints.
    QCOMPARE(m_shown, QStringList{m_saver->fixture.state.paths.ProgramFolder +
                                  QStringLiteral("/graphics/Opening.bmp")});
    QCOMPARE(m_saver->platform.printers.pageCount(), 1);
}

void TestPhotoCommands::printingDeclinedClosesTheWindowOnly()
{
    m_tools->open();
    // Declining closes the window but prints, shows and reports nothing.
    m_saver->platform.messages.answer(MessageAnswer::Cancel);
    m_commands->PrintPhoto();
    QVERIFY(!m_tools->isOpen());
    QCOMPARE(m_saver->platform.printers.pageCount(), 0);
    QVERIFY(m_shown.isEmpty());
    QVERIFY(m_saver->reporter.codes.isEmpty());
}

void TestPhotoCommands::noPrinterIsER666()
{
    m_saver->fixture.showPhoto(QStringLiteral("1957"), QStringLiteral("57001.jpg"));
    m_saver->platform.printers.setHasPrinter(false);
    // This answer is consumed even without a printer, so the question comes before the printer is
    // looked for; otherwise cleanup would fail.
    m_saver->platform.messages.answer(MessageAnswer::Ok);
    m_commands->PrintPhoto();
    QCOMPARE(m_saver->reporter.codes, QStringList{QStringLiteral("ER666")});

    // The opening picture cannot be read: the same error, nothing printed.
    m_saver->platform.printers.setHasPrinter(true);
    m_saver->fixture.state.browser.Title = QStringLiteral("panYear");
    // With the opening picture gone, the show call returns false.
    QFile::remove(m_saver->fixture.state.paths.ProgramFolder + QStringLiteral("/graphics/Opening.bmp"));
    m_saver->platform.messages.answer(MessageAnswer::Ok);
    m_commands->PrintPhoto();
    // Both failures give ER666, and no page is printed.
    QCOMPARE(m_saver->reporter.codes, (QStringList{QStringLiteral("ER666"), QStringLiteral("ER666")}));
    QCOMPARE(m_saver->platform.printers.pageCount(), 0);
}

// Without a printer the person picks a PDF file in the print setup, and photo printing goes there.
void TestPhotoCommands::printSetupChoiceTakesLaterJobs()
{
    m_saver->fixture.showPhoto(QStringLiteral("1957"), QStringLiteral("57001.jpg"));
    m_saver->platform.printers.setHasPrinter(false);
    // A declined setup returns false and leaves setup unaccepted.
    m_saver->platform.dialogs.answerPrintSetup(false);
    QVERIFY(!printSetup(m_saver->platform.dialogs, m_saver->platform.printers));
    QVERIFY(!m_saver->platform.printers.setupAccepted());
    m_saver->platform.dialogs.answerPrintSetup(true);
    // An accepted setup makes the setup target the current printer, so the later photo job prints
    // one page with no error.
    QVERIFY(printSetup(m_saver->platform.dialogs, m_saver->platform.printers));
    m_saver->platform.messages.answer(MessageAnswer::Ok);
    m_commands->PrintPhoto();
    QVERIFY(m_saver->reporter.codes.isEmpty());
    QCOMPARE(m_saver->platform.printers.pageCount(), 1);
}

QTEST_MAIN(TestPhotoCommands)
#include "tst_photocommands.moc"
