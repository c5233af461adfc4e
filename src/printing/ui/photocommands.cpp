/*
 * Runs the photo tools window's three photo commands against the catalog state and platform
 * services. The clipboard copy takes the main photo's picture. The disk copy reopens a save dialog
 * until the person cancels or picks an accepted target, then copies with a gauge, shows the
 * outcome and remembers the target's folder. Printing closes the tools window, asks first, and
 * prints one page through a PrinterCanvas. During the disk copy an OutOfTopLayer guard takes the
 * tools window out of the always-on-top layer, and puts it back at scope exit if the window still
 * exists.
 */
#include "printing/ui/photocommands.h"

#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "platform/contentfiles.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/messageboxes.h"
#include "platform/printers.h"
#include "platform/qt/placewindow.h"
#include "platform/waitcursor.h"
#include "printing/photorules.h"
#include "printing/printercanvas.h"
#include "printing/printsettings.h"
#include "screensaver/copyfilewithgauge.h"
#include "screensaver/saverrules.h"
#include "screensaver/ui/phototools.h"

#include <QPointer>

namespace quelvarium {

namespace {

const QString kTitle = QStringLiteral("The Quelvarium");

// The photo tools window lives in the always-on-top layer; the dialogs and messages of its own commands
// would open behind it, out of sight, while they hold the program.
class OutOfTopLayer
{
public:
    // The constructor takes the window out of the top layer, and the destructor puts it back.
    explicit OutOfTopLayer(PhotoToolsWindow *window) : m_window(window) { PlaceWindow(m_window, false); }
    ~OutOfTopLayer()
    {
        if (m_window)
            PlaceWindow(m_window, true);
    }
    OutOfTopLayer(const OutOfTopLayer &) = delete;
    OutOfTopLayer &operator=(const OutOfTopLayer &) = delete;

private:
    // QPointer becomes null when the window is destroyed, so the destructor never places a deleted
    // window.
    QPointer<PhotoToolsWindow> m_window;
};

// On the photo tools window's gauge when the window is open.
GaugeCopy copyWithGauge(PhotoTools &tools, const QString &source, const QString &target, BrowserState &state,
                        ErrorReporter &reporter)
{
    // With the window open the copy runs on its gauge; otherwise CopyFileWithGauge runs without
    // it.
    if (PhotoToolsWindow *window = tools.window())
        return window->copyOnGauge(source, target);
    return CopyFileWithGauge(source, target, {}, state, reporter);
}

} // namespace

PhotoCommands::PhotoCommands(CatalogState &state, ContentFiles &files, const PlatformServices &services,
                             ErrorReporter &reporter, PhotoTools &tools, MainPhoto mainPhoto)
    : m_state(state), m_files(files), m_services(services), m_reporter(reporter), m_tools(tools),
      m_mainPhoto(std::move(mainPhoto))
{
}

void PhotoCommands::CopyPhotoToClipboard()
{
    // Without a picture callback, a null QImage is passed to the clipboard.
    m_services.desktop.setClipboardImage(m_mainPhoto.picture ? m_mainPhoto.picture() : QImage());
}

void PhotoCommands::CopyPhotoToDisk()
{
    const PhotoCopySource copy = photoCopySource(m_state.browser, m_state.paths);
    // The catalogue keeps names upper-cased; the file on disk may be spelt otherwise.
    const QString onDisk = m_files.resolve(QStringLiteral("/"), copy.source);
    // If no file with another spelling is found, the catalogue's path is used as it is.
    const QString source = onDisk.isEmpty() ? copy.source : onDisk;

    // The guard lasts until the function returns, covering the dialog, the refusal messages and
    // the result messages.
    const OutOfTopLayer belowDialogs(m_tools.window());
    PrintSettings settings(m_services.settings);
    SaveFileRequest request;
    request.title = QStringLiteral("Copy Quelvane photo to disk");
    request.fileName = copy.suggestedName;
    request.filter = QStringLiteral("JPG Files (*.jpg);;All Files (*)");
    request.defaultExtension = QStringLiteral("jpg");
    request.initialDirectory = settings.initDir();

    QString target;
    for (;;) {
        const std::optional<QString> chosen = m_services.dialogs.saveFileName(request);
        // Both a cancelled dialog and an empty name end the command with nothing copied.
        if (!chosen || chosen->isEmpty())
            return;
        // Both spellings of the source are checked against the chosen name. A refusal shows its
        // message and reopens the dialog with the same request.
        const CopyRefusal refusal = copyRefusal(*chosen, {copy.source, source}, m_state.paths.photoFolder());
        if (refusal == CopyRefusal::None) {
            target = *chosen;
            break;
        }
        m_services.messages.show(
            {kTitle, copyRefusalMessage(refusal), MessageIcon::Exclamation, MessageButtons::Ok});
    }

    m_state.browser.PendingErrorCode = QStringLiteral(" ");
    switch (copyWithGauge(m_tools, source, target, m_state.browser, m_reporter)) {
    case GaugeCopy::Copied:
        m_services.messages.show({kTitle, photoCopiedMessage(target), MessageIcon::None, MessageButtons::Ok});
        break;
    case GaugeCopy::Stopped:
        m_services.messages.show(
            {kTitle, photoNotCopiedMessage(target), MessageIcon::Exclamation, MessageButtons::Ok});
        break;
    case GaugeCopy::Failed:
        break; // reported as ER060
    }
    // The folder is remembered after every outcome, including a failed copy.
    settings.setInitDir(folderOfTarget(target));
    m_state.browser.PendingErrorCode = QStringLiteral(" ");
}

void PhotoCommands::PrintPhoto()
{
    // The tools window is closed before the question, so the question is not hidden behind it.
    m_tools.close();
    if (m_services.messages.show({kTitle, QStringLiteral("Would you like to print this photograph?"),
                                  MessageIcon::Question, MessageButtons::OkCancel}) != MessageAnswer::Ok)
        return;
    // Any false result, from showing the opening picture to the end of the job, takes the same
    // error path; a declined question does not.
    if (printCurrentPhotoPage())
        return;
    m_state.browser.PendingErrorCode = QStringLiteral("ER666");
    m_reporter.report(true);
}

bool PhotoCommands::printCurrentPhotoPage()
{
    const bool opening = printsOpeningPicture(m_state.browser);
    // The opening picture is first loaded into the main photo; a missing show callback counts as a
    // failure.
    if (opening && !(m_mainPhoto.show && m_mainPhoto.show(openingPicturePath(m_state.paths))))
        return false;
    // Read after the show call above, so it is the picture just loaded.
    const QImage picture = m_mainPhoto.picture ? m_mainPhoto.picture() : QImage();
    QPagedPaintDevice *printer = m_services.printers.current();
    if (!printer)
        return false;
    // The wait cursor stays up until the function returns, through begin, drawing and end.
    const WaitCursor hourglass;
    PrinterCanvas canvas(*printer, m_services.printers);
    if (!canvas.begin())
        return false;
    printPhotoPage(canvas, printedPhotoCaption(m_state.browser), picture);
    // end() also counts failed page starts and the printer's own job status.
    return canvas.end();
}

} // namespace quelvarium
