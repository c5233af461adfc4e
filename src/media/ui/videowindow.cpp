/*
 * Builds the modal video dialog: one flat button per title, placed by VideoWindowLayout; a framed
 * panel holding the player widget with a title picture over it; Full Screen; and Exit Videos.
 * Pressing a title updates the per-title states and colours, finds the film in the current video
 * folder and hands it to the player. A missing file is reported at once. A player failure is
 * reported only for the source last set, and only once per press. The dialog is placed against the
 * main window by converting between pixels and twips.
 */
#include "media/ui/videowindow.h"

#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "media/videotitles.h"
#include "media/videowindowlayout.h"
#include "platform/contentfiles.h"
#include "platform/videoplayer.h"
#include "platform/videoplayers.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

namespace quelvarium {

VideoWindow::VideoWindow(QList<VideoTitle> titles, const MediaContext &context, VideoPlayers &players,
                         QWidget *mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_titles(std::move(titles)), m_context(context),
      m_states(VideoWindowLayout::TitleCount, TitleState::NotPlayed)
{
    setObjectName(QStringLiteral("frmVideos"));
    setWindowTitle(QStringLiteral(" Quelvane Videos"));
    setAutoFillBackground(true);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, QColor(0x20, 0x20, 0x28));
    setPalette(windowPalette);
    // Pads or truncates the title list to the layout's count, so every button index below has a
    // title. Padded titles are default-constructed.
    m_titles.resize(VideoWindowLayout::TitleCount);

    for (int i = 0; i < VideoWindowLayout::TitleCount; ++i) {
        auto *button = new QPushButton(m_titles.at(i).caption, this);
        button->setObjectName(QStringLiteral("optMovie_%1").arg(i));
        button->setFlat(true);
        button->setAutoFillBackground(true);
        button->setToolTip(m_titles.at(i).caption);
        button->setAccessibleName(m_titles.at(i).caption);
        connect(button, &QPushButton::clicked, this, [this, i] { playTitle(i); });
        m_buttons.append(button);
    }

    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("SSPanel2"));
    m_panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_panel->setLineWidth(2);
    // The player's widget lives inside the panel. Failures carry the failing source, which
    // onPlayerFailed compares with the current one; the second argument is ignored.
    m_player = players.create(m_panel);
    connect(m_player.get(), &VideoPlayer::failed, this,
            [this](const QString &source, const QString &) { onPlayerFailed(source); });

    m_picture = new QLabel(m_panel);
    m_picture->setObjectName(QStringLiteral("Picture1"));
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setTextFormat(Qt::RichText);
    m_picture->setText(QStringLiteral("<div style='color:#e0e0e0; font-size:30pt; font-weight:bold'>%1</div>"
                                      "<div style='color:#d02020; font-size:14pt'>%2</div>")
                           .arg(tr("Quelvane Videos"), tr("Choose a title to play")));
    m_picture->setAutoFillBackground(true);
    QPalette picturePalette = m_picture->palette();
    picturePalette.setColor(QPalette::Window, Qt::black);
    m_picture->setPalette(picturePalette);
    m_picture->setAccessibleName(tr("Quelvane Videos"));

    m_fullScreen = new QPushButton(tr("Full Screen"), this);
    m_fullScreen->setObjectName(QStringLiteral("FullScreen"));
    // Stays disabled until the first title press. playTitle enables it even when the film turns
    // out to be missing.
    m_fullScreen->setEnabled(false);
    connect(m_fullScreen, &QPushButton::clicked, this, [this] { m_player->setFullScreen(true); });

    m_exit = new QPushButton(tr("Exit Videos"), this);
    m_exit->setObjectName(QStringLiteral("SSCommand1"));
    // accept ends exec with an accepted result; the caller does not look at the result.
    connect(m_exit, &QPushButton::clicked, this, &QDialog::accept);

    layOut();
    showTitleColours();
}

VideoWindow::~VideoWindow() = default;

QAbstractButton *VideoWindow::titleButton(int index) const
{
    return m_buttons.at(index);
}

QAbstractButton *VideoWindow::fullScreenButton() const
{
    return m_fullScreen;
}

QAbstractButton *VideoWindow::exitButton() const
{
    return m_exit;
}

QWidget *VideoWindow::titlePicture() const
{
    return m_picture;
}

void VideoWindow::layOut()
{
    const VideoWindowLayout layout = layOutVideoWindow();
    // The outer height holds the caption bar, which the window system adds to what is set here.
    setFixedSize(VideoWindowLayout::pixels(layout.window.width()), VideoWindowLayout::pixels(layout.client));
    for (int i = 0; i < VideoWindowLayout::TitleCount; ++i) {
        QPushButton *button = m_buttons.at(i);
        button->setGeometry(VideoWindowLayout::pixels(layout.titles[i]));
        // A caption wider than its column ends in "..."; the tool tip and the player show it whole.
        button->setText(
            button->fontMetrics().elidedText(m_titles.at(i).caption, Qt::ElideRight, button->width() - 8));
        // Tab order follows title index, chaining each button to the one before it.
        if (i > 0)
            setTabOrder(m_buttons.at(i - 1), m_buttons.at(i));
    }
    m_panel->setGeometry(VideoWindowLayout::pixels(layout.player));
    // The player and the picture share the panel's inner rect. Raising the picture keeps it over
    // the player until playTitle hides it.
    const QRect inside = m_panel->contentsRect();
    m_player->widget()->setGeometry(inside);
    m_picture->setGeometry(inside);
    m_picture->raise();
    m_fullScreen->setGeometry(VideoWindowLayout::pixels(layout.fullScreen));
    m_exit->setGeometry(VideoWindowLayout::pixels(layout.exit));

    // When there is a main window, its frame rect is scaled to twips for placeVideoWindow. The
    // point returned is divided back, and QPoint division rounds to the nearest pixel.
    if (QWidget *mainWindow = parentWidget() ? parentWidget()->window() : nullptr) {
        const QRect main = mainWindow->frameGeometry();
        const int twips = VideoWindowLayout::TwipsPerPixel;
        const QPoint place =
            placeVideoWindow(QRect(main.topLeft() * twips, main.size() * twips), layout.window);
        move(place / twips);
    }
}

void VideoWindow::showTitleColours()
{
    for (int i = 0; i < VideoWindowLayout::TitleCount; ++i) {
        QPalette palette = m_buttons.at(i)->palette();
        palette.setColor(QPalette::ButtonText, titleColour(m_states.at(i)));
        palette.setColor(QPalette::Button, QColor(0x20, 0x20, 0x28));
        m_buttons.at(i)->setPalette(palette);
    }
}

void VideoWindow::playTitle(int index)
{
    if (index < 0 || index >= VideoWindowLayout::TitleCount)
        return;
    // Set first, so both the missing-file report here and a later player failure carry this code.
    // onPlayerFailed sets it again, since other code may replace it in between.
    m_context.state.browser.PendingErrorCode = QStringLiteral("ER045");
    m_picture->hide();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor on every return. The missing-file branch dismisses it and
    // restores early, so the cursor is normal while the report runs.
    auto restorePointer = qScopeGuard([] { QApplication::restoreOverrideCursor(); });

    // Colours change before the file check, so a missing film still turns red and the one before
    // it green.
    markPressedTitle(m_states, index);
    showTitleColours();
    m_fullScreen->setEnabled(true);

    const VideoTitle &title = m_titles.at(index);
    const QString path = videoFilePath(m_context.files, m_context.state.paths.VideoFolder, title.file);
    if (path.isEmpty()) {
        restorePointer.dismiss();
        QApplication::restoreOverrideCursor();
        m_context.reporter.report(true);
        return;
    }
    m_currentSource = path;
    // Cleared only when a new source is set, so each press gets at most one failure report. Late
    // signals from an earlier film fail the source comparison.
    m_failureReported = false;
    m_player->setSource(path);
    m_player->setTitle(title.caption);
}

void VideoWindow::onPlayerFailed(const QString &source)
{
    // Signals for a source replaced since, and repeats after the first report, are dropped.
    if (m_failureReported || source != m_currentSource)
        return;
    // Marked before the message: the player may signal again while the message box runs its event loop.
    m_failureReported = true;
    m_context.state.browser.PendingErrorCode = QStringLiteral("ER045");
    m_context.reporter.report(true);
}

} // namespace quelvarium
