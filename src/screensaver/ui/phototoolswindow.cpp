/*
 * Builds the photo tools window, with every control at fixed twip positions converted to pixels.
 * It runs the screen saver's add, remove and remove-all commands against the selected-photos
 * folder. refreshSaverButtons and setSaverButtons enable Add or Remove according to whether the
 * current candidate file is in that folder. Add copies through copyOnGauge, which repaints the
 * gauge after each chunk and uses WaitGuard so the window may close mid-copy; WaitPointer and the
 * guard both check that the window still exists before touching it. closeEvent runs its work once
 * per window: it saves the position and emits closed.
 */
#include "screensaver/ui/phototoolswindow.h"

#include "catalog/catalogstate.h"
#include "catalog/openingpicture.h"
#include "harddrive/copyfilewithgauge.h"
#include "platform/contentfiles.h"
#include "platform/controls/colorbutton.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/viewerbuttons.h"
#include "platform/messageboxes.h"
#include "platform/qt/placewindow.h"
#include "platform/twips.h"
#include "platform/waitguard.h"
#include "screensaver/saverrules.h"
#include "screensaver/saversettings.h"
#include "views/picturefiles.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>

namespace quelvarium {

namespace {

const QString kTitle = QStringLiteral("The Quelvarium");

// Each of x, y, width and height is converted on its own. For example, the preview box {240, 480,
// 4095, 2475} twips becomes four separate pixel values.
QRect pixelsOf(const QRect &twips)
{
    return {pixelsFromTwips(twips.x()), pixelsFromTwips(twips.y()), pixelsFromTwips(twips.width()),
            pixelsFromTwips(twips.height())};
}

// Restores the default pointer however the command ends, unless the window went during the command.
class WaitPointer
{
public:
    explicit WaitPointer(QWidget *window) : m_window(window) { m_window->setCursor(Qt::WaitCursor); }
    ~WaitPointer()
    {
        if (m_window)
            m_window->unsetCursor();
    }
    WaitPointer(const WaitPointer &) = delete;
    WaitPointer &operator=(const WaitPointer &) = delete;

private:
    // A QPointer, so the destructor sees null instead of a deleted widget when the window went
    // during the command.
    QPointer<QWidget> m_window;
};

} // namespace

PhotoToolsWindow::PhotoToolsWindow(PhotoToolsContext context, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_context(std::move(context)),
      m_heading(new QLabel(QStringLiteral("Screen Saver Photo Selection"), this)),
      m_preview(new QLabel(this)), m_gauge(new Panel3D(this))
{
    setObjectName(QStringLiteral("frmSSPhoto"));
    // Qt deletes the window later once it closes, so holders must keep it in a QPointer, as
    // PhotoTools does.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral(" The Quelvarium"));
    // The window is 4590 by 6495 twips. The controls below run from the heading at 120 down to the
    // Help and Exit row, which ends at 6000 + 375 = 6375.
    setFixedSize(pixelsFromTwips(4590), pixelsFromTwips(6495));
    setFont(viewerFont());
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::black);
    setPalette(background);

    m_heading->setObjectName(QStringLiteral("Text4"));
    // Across the whole window: the bold heading is wider in the fonts found here than in its design box.
    m_heading->setGeometry(0, pixelsFromTwips(120), width(), pixelsFromTwips(300));
    m_heading->setAlignment(Qt::AlignCenter);
    QFont headingFont = viewerFont();
    headingFont.setBold(true);
    headingFont.setPointSize(12);
    m_heading->setFont(headingFont);
    m_heading->setStyleSheet(QStringLiteral("QLabel { color: #80c0ff; background: black; }"));

    m_preview->setObjectName(QStringLiteral("Image1"));
    m_preview->setGeometry(pixelsOf({240, 480, 4095, 2475}));
    m_preview->setScaledContents(true);
    m_preview->setFrameShape(QFrame::Box);
    m_preview->setStyleSheet(QStringLiteral("QLabel { border: 1px solid #808080; background: black; }"));
    m_preview->setAccessibleName(QStringLiteral("Photo preview"));

    m_gauge->setObjectName(QStringLiteral("ProgressGuage"));
    m_gauge->setGeometry(pixelsOf({240, 3000, 4095, 375}));
    m_gauge->setGauge(true);
    m_gauge->setBevel(Panel3D::Bevel::Sunken);
    m_gauge->setAccessibleName(QStringLiteral("Copy progress"));

    // Each rectangle is x, y, width and height in twips. Help and Exit share the last row at 240
    // and 2280, each 2055 wide.
    m_add = addCommand(QStringLiteral("SSCommand7"), QStringLiteral("Add this photo to Screen Saver"),
                       {240, 3480, 4095, 375});
    m_remove = addCommand(QStringLiteral("SSCommand8"), QStringLiteral("Remove this photo from Screen Saver"),
                          {240, 3840, 4095, 375});
    m_removeAll = addCommand(QStringLiteral("SSCommand2"),
                             QStringLiteral("Remove all photos from Screen Saver"), {240, 4200, 4095, 375});
    m_clipboard = addCommand(QStringLiteral("SSCommand3"), QStringLiteral("Copy this photo to Clipboard"),
                             {240, 4680, 4095, 375});
    m_disk = addCommand(QStringLiteral("SSCommand4"), QStringLiteral("Copy this photo to disk"),
                        {240, 5040, 4095, 375});
    m_print =
        addCommand(QStringLiteral("SSCommand5"), QStringLiteral("Print this photo"), {240, 5520, 4095, 375});
    m_help = addCommand(QStringLiteral("SSCommand1"), QStringLiteral("Help"), {240, 6000, 2055, 375});
    m_exit = addCommand(QStringLiteral("SSCommand9"), QStringLiteral("Exit"), {2280, 6000, 2055, 375});

    // Add, Remove and Remove all are handled here. Clipboard, disk, print and help are only
    // re-emitted as signals. Exit goes through CloseSaverPhotoWindow, so the window leaves the
    // always-on-top layer before it closes.
    connect(m_add, &ColorButton::clicked, this, &PhotoToolsWindow::AddPhotoToSaver);
    connect(m_remove, &ColorButton::clicked, this, &PhotoToolsWindow::RemovePhotoFromSaver);
    connect(m_removeAll, &ColorButton::clicked, this, &PhotoToolsWindow::RemoveAllSaverPhotos);
    connect(m_clipboard, &ColorButton::clicked, this, &PhotoToolsWindow::copyToClipboardRequested);
    connect(m_disk, &ColorButton::clicked, this, &PhotoToolsWindow::copyToDiskRequested);
    connect(m_print, &ColorButton::clicked, this, &PhotoToolsWindow::printRequested);
    connect(m_help, &ColorButton::clicked, this, &PhotoToolsWindow::helpRequested);
    connect(m_exit, &ColorButton::clicked, this, &PhotoToolsWindow::CloseSaverPhotoWindow);

    // Sets the first Add/Remove state before the window is shown; for the opening picture it also
    // fills the preview.
    refreshSaverButtons();
    // Enters the always-on-top layer; CloseSaverPhotoWindow leaves it again with PlaceWindow(this,
    // false).
    PlaceWindow(this, true);
}

PhotoToolsWindow::~PhotoToolsWindow() = default;

ColorButton *PhotoToolsWindow::addCommand(const QString &name, const QString &caption, const QRect &twips)
{
    ColorButton *button = makeCommandButton(caption, this);
    button->setObjectName(name);
    button->setGeometry(pixelsOf(twips));
    // The longest captions fit the design width only without bold.
    QFont font = button->font();
    font.setBold(false);
    button->setFont(font);
    return button;
}

void PhotoToolsWindow::loadPreview(const QString &path)
{
    if (path.isEmpty()) {
        m_preview->clear();
        return;
    }
    // The path is resolved from the content root "/". When readPicture gives a null image, the
    // preview is emptied rather than left showing the previous photo.
    const QImage picture = readPicture(m_context.files.resolve(QStringLiteral("/"), path));
    if (picture.isNull())
        m_preview->clear();
    else
        m_preview->setPixmap(QPixmap::fromImage(picture));
}

void PhotoToolsWindow::resetGauge()
{
    m_gauge->setFloodPercent(0);
}

void PhotoToolsWindow::setSaverButtons(bool inFolder)
{
    // Add and Remove stay opposite: a photo already in the folder can only be removed, and one not
    // in it can only be added.
    m_add->setEnabled(!inFolder);
    m_remove->setEnabled(inFolder);
}

void PhotoToolsWindow::refreshSaverButtons()
{
    const ContentPaths &paths = m_context.state.paths;
    const SaverCandidate candidate = saverCandidateFor(m_context.state.browser, paths);
    // The opening picture's preview is loaded before the name check, so it happens even when both
    // buttons end up disabled.
    if (candidate.opening)
        loadPreview(openingPicturePath(paths));
    // With no candidate name there is nothing to add or remove, so both buttons are disabled.
    if (candidate.name.isEmpty()) {
        m_add->setEnabled(false);
        m_remove->setEnabled(false);
        return;
    }
    setSaverButtons(m_context.files.exists(selectedPhotosFolder(paths), candidate.name));
}

GaugeCopy PhotoToolsWindow::copyOnGauge(const QString &source, const QString &target)
{
    // The repaint after each chunk lets Exit, the close box or a main-window command close this window
    // mid-copy: the copy then stops, and no chunk touches the gauge of a deleted window.
    WaitGuard guard{this};
    return CopyFileWithGauge(
        source, target,
        [this, &guard](double percent) {
            // Once the window is gone this callback touches nothing. The last argument then
            // reports the guard as no longer intact, which ends the copy as Stopped.
            if (!guard)
                return;
            m_gauge->setFloodPercent(percent);
            // Pending events are handled here, so the gauge repaints and a close request can run
            // between chunks.
            guard.processEvents();
        },
        m_context.state.browser, m_context.reporter, [&guard] { return guard.intact(); });
}

void PhotoToolsWindow::AddPhotoToSaver()
{
    const ContentPaths &paths = m_context.state.paths;
    const SaverCandidate candidate = saverCandidateFor(m_context.state.browser, paths);
    if (candidate.name.isEmpty())
        return;
    // Made outside the block so it can still be checked after WaitPointer is gone and the copy is
    // over.
    const WaitGuard guard{this};
    bool copied = false;
    {
        const WaitPointer wait(this);
        const QString folder = selectedPhotosFolder(paths);
        QDir().mkpath(folder);
        // The folder may already hold the picture under another letter case: that file is the one replaced.
        const QString target = m_context.files.pathForWriting(folder, candidate.name);
        m_context.state.browser.PendingErrorCode = QStringLiteral(" ");
        copied = copyOnGauge(m_context.files.resolve(QStringLiteral("/"), candidate.source), target) ==
                 GaugeCopy::Copied;
    }
    // Only a finished copy into a window that is still open flips the buttons; a Failed or Stopped
    // copy leaves them as they were.
    if (copied && guard)
        setSaverButtons(true);
}

void PhotoToolsWindow::RemovePhotoFromSaver()
{
    const ContentPaths &paths = m_context.state.paths;
    const SaverCandidate candidate = saverCandidateFor(m_context.state.browser, paths);
    {
        const WaitPointer wait(this);
        const QString folder = selectedPhotosFolder(paths);
        // A file removed meanwhile by someone else counts as removed.
        const QString path = m_context.files.resolve(folder, candidate.name);
        if (!candidate.name.isEmpty() && !path.isEmpty())
            QFile::remove(path);
        // ContentFiles is told, through the cleaned folder path, that the folder changed, so later
        // lookups such as refreshSaverButtons see the removal.
        m_context.files.invalidate(QDir::cleanPath(folder));
    }
    // The message and the button reset follow even when nothing was deleted, for example with an
    // empty name or an unresolved path.
    m_context.messages.show({kTitle, QStringLiteral("Photo Successfully Removed!"), MessageIcon::Exclamation,
                             MessageButtons::Ok});
    setSaverButtons(false);
    resetGauge();
}

void PhotoToolsWindow::RemoveAllSaverPhotos()
{
    // Any answer other than Yes leaves the folder untouched.
    if (m_context.messages.show({kTitle,
                                 QStringLiteral("Would you like to remove all photos from the Quelvarium "
                                                "Screen Saver list?"),
                                 MessageIcon::Question, MessageButtons::YesNo}) != MessageAnswer::Yes)
        return;
    {
        const WaitPointer wait(this);
        const QString folder = selectedPhotosFolder(m_context.state.paths);
        // Only files matching *.jpg are removed. Each listed name is joined onto the folder to
        // make the path passed to QFile::remove.
        for (const QString &name : m_context.files.list(folder, QStringLiteral("/"), QStringLiteral("*.jpg")))
            QFile::remove(QDir(folder).filePath(name));
        m_context.files.invalidate(QDir::cleanPath(folder));
    }
    m_context.messages.show({kTitle,
                             QStringLiteral("All Photos Successfully Removed!\r\n\r\n"
                                            "You must re-install the Quelvarium Screen Saver \r\n"
                                            "if you have previously installed it to play Selected Photos."),
                             MessageIcon::None, MessageButtons::Ok});
    setSaverButtons(false);
    // Nothing in this window enables Remove all again, so it stays disabled until the window is
    // made anew.
    m_removeAll->setEnabled(false);
    resetGauge();
}

void PhotoToolsWindow::CloseSaverPhotoWindow()
{
    PlaceWindow(this, false);
    close();
}

void PhotoToolsWindow::closeEvent(QCloseEvent *event)
{
    // m_closed makes the work below run only once, even if closeEvent arrives more than once.
    if (!m_closed) {
        m_closed = true;
        if (m_context.enableMainWindow)
            m_context.enableMainWindow();
        // The position is saved only while the window is visible. It is taken from the frame's
        // top-left and stored in twips, which PhotoTools::show reads back.
        if (isVisible()) {
            const QPoint place = frameGeometry().topLeft();
            SaverSettings(m_context.settings)
                .savePhotoToolsPositionTwips({twipsFromPixels(place.x()), twipsFromPixels(place.y())});
        }
        // PhotoTools forgets the window on this signal, because the deletion itself comes only
        // later.
        emit closed();
    }
    QWidget::closeEvent(event);
}

} // namespace quelvarium
