/*
 * Builds the fixed-size black installation dialog from twip design boxes and runs one
 * installation: pick a picture folder, possibly wait for a photo copy, then write the delay and
 * folder through SaverSettings. prepare resets the window on each opening, and the spin button
 * steps m_delay while the panel shows its caption. InstallScreenSaver asks chooseFolder for the
 * folder; any wait inside it is bracketed by a WaitGuard, because a close during the wait destroys
 * the window. Every message box goes through showMessage, which lifts the window out of the
 * always-on-top layer around the box. closeEvent emits closed once per window.
 */
#include "screensaver/ui/saverinstallwindow.h"

#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "catalog/photocopyrecord.h"
#include "platform/contentfiles.h"
#include "platform/controls/colorbutton.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/spinbutton.h"
#include "platform/controls/viewerbuttons.h"
#include "platform/messageboxes.h"
#include "platform/qt/placewindow.h"
#include "platform/twips.h"
#include "platform/waitguard.h"
#include "screensaver/saverinstallrules.h"
#include "screensaver/saverrules.h"
#include "screensaver/saversettings.h"

#include <QCloseEvent>
#include <QLabel>
#include <QRadioButton>

namespace quelvarium {

namespace {

// Caption of every message box this window shows.
const QString kTitle = QStringLiteral("The Quelvarium");
const QString kLightBlue = QStringLiteral("#80c0ff");

// Converts each of the four values on its own, so a width is rounded by itself and not taken from
// two converted corners.
QRect pixelsOf(const QRect &twips)
{
    return {pixelsFromTwips(twips.x()), pixelsFromTwips(twips.y()), pixelsFromTwips(twips.width()),
            pixelsFromTwips(twips.height())};
}

// Starts from the viewer's font, so only the size and the weight differ between labels.
QFont windowFont(int points, bool bold)
{
    QFont font = viewerFont();
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

} // namespace

// The flags give a title bar with only a close button and ask for a fixed-size frame; m_delay
// starts at the same first delay that prepare restores.
SaverInstallWindow::SaverInstallWindow(SaverInstallerContext context, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_context(std::move(context)), m_allPhotos(new QRadioButton(QStringLiteral("All Photos"), this)),
      m_selectedPhotos(new QRadioButton(QStringLiteral("Selected Photos"), this)),
      m_spin(new SpinButton(this)), m_interval(new Panel3D(QStringLiteral("1 Second"), this)),
      m_install(makeCommandButton(QStringLiteral("Install"), this)),
      m_cancel(makeCommandButton(QStringLiteral("Cancel"), this)),
      m_help(makeCommandButton(QStringLiteral("Help"), this)), m_delay(kFirstSaverDelay)
{
    setObjectName(QStringLiteral("frmSSaver"));
    // Qt deletes the window after it closes, so a close during a wait below destroys this object;
    // that is what the WaitGuards check.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Install Quelvane Screen Saver"));
    setFixedSize(pixelsFromTwips(5910), pixelsFromTwips(3090));
    setAutoFillBackground(true);
    // Black window and light-blue text, inherited by the labels that addLabel creates.
    QPalette look = palette();
    look.setColor(QPalette::Window, Qt::black);
    look.setColor(QPalette::WindowText, QColor(kLightBlue));
    setPalette(look);
    setFont(windowFont(10, false));

    addLabel(QStringLiteral("Label7"), QStringLiteral("The Quelvarium"), {0, 240, 5895, 375}, 12, false)
        ->setAlignment(Qt::AlignCenter);
    addLabel(QStringLiteral("Label8"), QStringLiteral("Install Screen Saver"), {0, 600, 5895, 375}, 12, false)
        ->setAlignment(Qt::AlignCenter);

    // The disabled colour makes "Selected Photos" visibly unavailable when prepare turns it off;
    // %1 becomes the light blue.
    const QString optionLook =
        QStringLiteral("QRadioButton { color: %1; } QRadioButton:disabled { color: #506070; }")
            .arg(kLightBlue);
    m_allPhotos->setObjectName(QStringLiteral("Option1(0)"));
    m_allPhotos->setGeometry(pixelsOf({960, 1200, 1815, 375}));
    m_selectedPhotos->setObjectName(QStringLiteral("Option1(1)"));
    m_selectedPhotos->setGeometry(pixelsOf({2880, 1200, 2055, 375}));
    for (QRadioButton *option : {m_allPhotos, m_selectedPhotos}) {
        option->setFont(windowFont(10, true));
        option->setStyleSheet(optionLook);
    }
    // The two options share a parent, so Qt keeps exactly one checked; "All Photos" is the
    // default.
    m_allPhotos->setChecked(true);

    // Reaching further left than its design box: the bold caption is wider in the fonts found here.
    addLabel(QStringLiteral("Label9"), QStringLiteral("Select the photo delay:"), {120, 1920, 2895, 255}, 10,
             true)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_spin->setObjectName(QStringLiteral("SpinInterval"));
    m_spin->setOrientation(Qt::Horizontal);
    m_spin->setGeometry(pixelsOf({3120, 1920, 735, 255}));
    m_spin->setToolTip(QStringLiteral("Set Slide Show Delay"));
    m_interval->setObjectName(QStringLiteral("panInterval"));
    m_interval->setGeometry(pixelsOf({3960, 1920, 1410, 255}));
    m_interval->setBevel(Panel3D::Bevel::Sunken);
    m_interval->setBackColor(Qt::black);
    m_interval->setForeColor(QColor(kLightBlue));
    m_interval->setAccessibleName(QStringLiteral("Photo delay"));

    m_install->setObjectName(QStringLiteral("SSCommand4"));
    m_install->setGeometry(pixelsOf({240, 2400, 1815, 375}));
    m_cancel->setObjectName(QStringLiteral("SSCommand6"));
    m_cancel->setGeometry(pixelsOf({2040, 2400, 1815, 375}));
    m_help->setObjectName(QStringLiteral("SSCommand5"));
    m_help->setGeometry(pixelsOf({3840, 2400, 1815, 375}));

    // Each press of the spin button moves the delay one step and updates the panel.
    connect(m_spin, &SpinButton::downPressed, this, &SaverInstallWindow::delayDown);
    connect(m_spin, &SpinButton::upPressed, this, &SaverInstallWindow::delayUp);
    connect(m_install, &ColorButton::clicked, this, &SaverInstallWindow::InstallScreenSaver);
    connect(m_cancel, &ColorButton::clicked, this, &SaverInstallWindow::CloseSaverInstaller);
    // The help callback is optional; with none set, Help does nothing.
    connect(m_help, &ColorButton::clicked, this, [this] {
        if (m_context.showInstallHelp)
            m_context.showInstallHelp();
    });
}

SaverInstallWindow::~SaverInstallWindow() = default;

// The label is parented to this window, which owns and deletes it; the caller only adjusts it,
// such as its alignment.
QLabel *SaverInstallWindow::addLabel(const QString &name, const QString &text, const QRect &twips, int points,
                                     bool bold)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(name);
    label->setGeometry(pixelsOf(twips));
    label->setFont(windowFont(points, bold));
    return label;
}

void SaverInstallWindow::prepare()
{
    // "Selected Photos" can be chosen only while the selected-photos folder holds a JPEG.
    const bool selectable = folderHoldsJpeg(m_context.files, selectedPhotosFolder(m_context.state.paths));
    m_selectedPhotos->setEnabled(selectable);
    // A choice that has gone away cannot stay chosen.
    if (!selectable && m_selectedPhotos->isChecked())
        m_allPhotos->setChecked(true);
    // A successful install renamed the button "Exit"; a new opening starts with "Cancel" again.
    m_cancel->setCaption(QStringLiteral("Cancel"));
    m_delay = kFirstSaverDelay;
    // Written as literal text rather than through saverDelayCaption, so it must change together
    // with the first delay.
    m_interval->setCaption(QStringLiteral("1 Second"));
    // Focus on Cancel, so Enter or Space leaves without installing.
    m_cancel->setFocus();
}

// saverDelayDown gives the new delay, and the caption is derived from it, so the panel always
// matches m_delay.
void SaverInstallWindow::delayDown()
{
    m_delay = saverDelayDown(m_delay);
    m_interval->setCaption(saverDelayCaption(m_delay));
}

void SaverInstallWindow::delayUp()
{
    m_delay = saverDelayUp(m_delay);
    m_interval->setCaption(saverDelayCaption(m_delay));
}

// chooseSaverFolder decides from the chosen source and from whether a complete photo copy is on
// the hard drive; only AskToCopy reaches the question below.
QString SaverInstallWindow::chooseFolder()
{
    const ContentPaths &paths = m_context.state.paths;
    const SaverSource source =
        m_selectedPhotos->isChecked() ? SaverSource::SelectedPhotos : SaverSource::AllPhotos;
    switch (chooseSaverFolder(source, holdsCompletePhotoCopy(paths, m_context.files))) {
    case SaverFolderChoice::SelectedPhotos:
        return selectedPhotosFolder(paths);
    case SaverFolderChoice::HardDriveCopy:
        return hardDrivePhotoFolder(paths);
    case SaverFolderChoice::AskToCopy:
        break;
    }
    m_context.state.browser.PendingErrorCode = QStringLiteral("ER049");
    // Answering No returns the disc's photo folder, which may be empty; InstallScreenSaver then
    // stops.
    if (showMessage({kTitle, copyBeforeInstallQuestion(), MessageIcon::Question, MessageButtons::YesNo}) !=
        MessageAnswer::Yes)
        return discPhotoFolderFound(m_context.files, paths);
    // The window's own buttons wait with it: a second Install must not start inside the first. The copy
    // panel lies on the main window, so this window steps out of the way meanwhile.
    setEnabled(false);
    // Takes the window out of the always-on-top layer and lowers it, so the copy panel on the main
    // window is visible.
    PlaceWindow(this, false);
    lower();
    // The copy panel waits with the main window in use: its commands (the slide show among them) may close
    // this window meanwhile, and then the installation ends with it.
    const WaitGuard guard{this};
    // A missing copy callback counts as no copy made.
    const bool copied = m_context.copyPhotosFirst && m_context.copyPhotosFirst();
    // The window was closed while it waited and may already be destroyed, so nothing of this
    // object is touched after this check.
    if (!guard)
        return {};
    PlaceWindow(this, true);
    raise();
    setEnabled(true);
    // Empty when the copy did not take place, which ends the installation.
    return copied ? hardDrivePhotoFolder(paths) : QString();
}

// Every message box goes through here; the window returns to the top once the box is answered.
MessageAnswer SaverInstallWindow::showMessage(const MessageRequest &request)
{
    // A message box must not open beneath this always-on-top window.
    PlaceWindow(this, false);
    const MessageAnswer answer = m_context.messages.show(request);
    PlaceWindow(this, true);
    return answer;
}

// A second guard, because chooseFolder may have waited while the window was closed.
void SaverInstallWindow::InstallScreenSaver()
{
    const WaitGuard guard{this};
    const QString folder = chooseFolder();
    if (folder.isEmpty() || !guard)
        return; // no copy was made (the saver would find no pictures in that folder), or the window went
    m_context.state.browser.PendingErrorCode = QStringLiteral("ER049");
    // The interval text is derived from m_delay. If writing fails, the reporter is called and the
    // caption stays "Cancel", so the person can try again.
    if (!SaverSettings(m_context.settings).writeSaverValues(saverIntervalText(m_delay), folder)) {
        m_context.reporter.report(true);
        return;
    }
    showMessage({kTitle, saverInstalledMessage(), MessageIcon::None, MessageButtons::Ok});
    // After a successful install the same button reads "Exit", since there is nothing left to
    // cancel.
    m_cancel->setCaption(QStringLiteral("Exit"));
}

// close() only schedules the deletion, so m_context is still valid for the callback that follows.
void SaverInstallWindow::CloseSaverInstaller()
{
    PlaceWindow(this, false);
    close();
    if (m_context.returnToMainWindow)
        m_context.returnToMainWindow();
}

void SaverInstallWindow::closeEvent(QCloseEvent *event)
{
    // m_closed makes closed() fire once, even if the window gets more than one close event.
    if (!m_closed) {
        m_closed = true;
        emit closed();
    }
    QWidget::closeEvent(event);
}

} // namespace quelvarium
