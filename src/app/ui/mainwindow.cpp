#include "mainwindow.h"

#include "app/firstscreenwatch.h"
#include "app/ui/buttonbar.h"
#include "app/ui/mainwindowlayout.h"
#include "app/ui/photostage.h"
#include "app/ui/shelllook.h"
#include "catalog/photogeometry.h"
#include "catalog/yearbuttons.h"
#include "platform/contentfiles.h"
#include "platform/controls/colorbutton.h"
#include "platform/controls/colorbuttonfaces.h"
#include "platform/controls/panel3d.h"
#include "views/controls/advertisinglistwindow.h"
#include "views/controls/detailsbox.h"
#include "views/controls/richtextboxarea.h"
#include "views/controls/textdocumentwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace quelvarium {

namespace {

const QColor kMarkedColour(255, 0, 0);
constexpr int kMarkedFontSize = 10;
constexpr int kMarkedStyle = 2;
constexpr int kMarkGrowth = 4;

} // namespace

MainWindow::MainWindow(const ContentFiles &files, bool maintenanceMode, QWidget *parent)
    : QWidget(parent), m_maintenanceMode(maintenanceMode)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("The Quelvarium  2014"));
    // A fixed-size window: it can be minimised and closed, not maximised.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    ShellLook::styleWindow(this);

    m_stage = new PhotoStage(this);
    m_stage->setObjectName(QStringLiteral("photoStage"));
    m_stage->setGeometry(PhotoArea.adjusted(-1, -1, 1, 1));

    m_photo = new QLabel(this);
    m_photo->setObjectName(QStringLiteral("Image4"));
    m_photo->setGeometry(PhotoArea);
    m_photo->setToolTip(QStringLiteral(
        "Click left mouse button to advance year, right button to copy photo or add to Screen Saver"));
    m_photo->installEventFilter(this);

    m_lowResEmblem = new QLabel(this);
    m_lowResEmblem->setObjectName(QStringLiteral("Low_Res_Emblem"));
    m_lowResEmblem->setAccessibleName(QStringLiteral("The Quelvarium emblem"));
    m_lowResEmblem->hide();

    m_bar = new ButtonBar(this);
    m_bar->layOut(mainLayout::kButtonBarLeft, mainLayout::kButtonBarTop, mainLayout::kButtonBarWidth,
                  mainLayout::kButtonBarHeight);
    connect(m_bar, &ButtonBar::pressed, this, &MainWindow::barButtonPressed);

    createViewButtons();
    createStepControls();
    createYearButtons();
    createMaintenanceButtons();

    m_details = new DetailsBox(RichTextBoxArea::factory(), files, this);
    connect(m_details, &DetailsBox::clicked, this, &MainWindow::detailsBoxClicked);

    m_showFileNames = new QAction(QStringLiteral("Show File &Names"), this);
    m_showFileNames->setObjectName(QStringLiteral("mnuNames"));
    m_showFileNames->setEnabled(false);
    connect(m_showFileNames, &QAction::triggered, this, &MainWindow::showFileNamesTriggered);

    setOuterSize(QSize(1232, 875));
    updatePhotoAccessibleName();
}

MainWindow::~MainWindow() = default;

QLineEdit *MainWindow::fileNameBox()
{
    // Made when first needed: it is hidden until a person asks for file names, and a line edit lays out its
    // text (loading its own font) as soon as it is made, which the first screen would wait for.
    if (!m_fileName) {
        m_fileName = new QLineEdit(this);
        m_fileName->setObjectName(QStringLiteral("txtFile"));
        m_fileName->setGeometry(mainLayout::kFileNameBox);
        m_fileName->setReadOnly(true);
        m_fileName->setFocusPolicy(Qt::NoFocus);
        ShellLook::styleFileNameBox(m_fileName);
        m_fileName->installEventFilter(this);
        m_fileName->setText(std::exchange(m_fileNameText, {}));
        m_fileName->setToolTip(std::exchange(m_fileNameToolTip, {}));
        m_fileName->hide();
    }
    return m_fileName;
}

QAbstractButton *MainWindow::barButton(int index) const
{
    // Whoever asks for a button may read its place.
    m_bar->fitCaptions();
    return m_bar->button(index);
}

void MainWindow::setOuterSize(QSize outerSize)
{
    m_outerSize = outerSize;
    fitClientToOuterSize();
}

void MainWindow::fitClientToOuterSize()
{
    // The frame is known only once the window system has decorated the window; until then the client
    // area takes the whole outer size.
    const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
    QSize client = m_outerSize - frame;
    // The maintenance buttons lie below the normal client area; a maintainer must be able to reach them.
    if (m_maintenanceMode)
        client.setHeight(std::max(client.height(),
                                  mainLayout::kKillPhoto[0].bottom() + 1 + mainLayout::kMaintenanceMargin));
    if (client != size() || minimumSize() != maximumSize())
        setFixedSize(client);
}

void MainWindow::layOutYearButtons(const YearButtonLayout &layout)
{
    m_yearLayout = layout;
    for (int i = 1; i <= kYearButtonCount; ++i) {
        const QRect place = layout.buttons[i];
        m_yearButtons[i]->setGeometry(
            m_yearMarked[i] ? place.adjusted(-kMarkGrowth, -kMarkGrowth, kMarkGrowth, kMarkGrowth) : place);
    }
    m_exit->setGeometry(layout.exit);
}

void MainWindow::applyYearButtonLook(int index)
{
    ShellLook::styleYearButton(m_yearButtons[index], m_yearColours[index],
                               m_yearMarked[index] ? kMarkedFontSize : mainLayout::kYearButtonFontSize,
                               m_yearMarked[index] ? kMarkedStyle : mainLayout::kYearButtonStyle);
}

void MainWindow::drawPhoto(QImage photo)
{
    // A photo covers its label whole: nothing behind it need be painted first.
    const QSize size = photo.size();
    m_photo->setAttribute(Qt::WA_OpaquePaintEvent, !photo.hasAlphaChannel());
    m_photo->setPixmap(QPixmap::fromImage(std::move(photo)));
    if (m_lowResMode) {
        m_photo->setScaledContents(true);
    } else {
        m_photo->setScaledContents(false);
        m_photo->setGeometry(QRect(CentrePhoto(size), size));
    }
    updatePhotoAccessibleName();
}

void MainWindow::setShown(MainControl control, bool shown)
{
    switch (control) {
    case MainControl::Photo:
        m_photo->setVisible(shown);
        return;
    case MainControl::AdvanceButton:
        m_advance->setVisible(shown);
        return;
    case MainControl::StepControls:
        for (QWidget *step : {static_cast<QWidget *>(m_advance), static_cast<QWidget *>(m_stepButtons[0]),
                              static_cast<QWidget *>(m_stepButtons[1]), static_cast<QWidget *>(m_counter),
                              static_cast<QWidget *>(m_title)}) {
            step->setVisible(shown);
            step->raise();
        }
        return;
    case MainControl::KillPhotoButtons:
        for (QAbstractButton *button : m_killPhoto) {
            button->setVisible(shown);
            button->setEnabled(shown);
        }
        return;
    }
}

void MainWindow::setCaption(MainCaption caption, const QString &text)
{
    switch (caption) {
    case MainCaption::Title:
        m_title->setCaption(text);
        break;
    case MainCaption::Counter:
        m_counter->setCaption(text);
        break;
    case MainCaption::WebLink:
        m_bar->button(5)->setText(text);
        return;
    }
    updatePhotoAccessibleName();
}

void MainWindow::setFileName(const QString &text, const QString &toolTip)
{
    if (!m_fileName) {
        m_fileNameText = text;
        m_fileNameToolTip = toolTip;
        return;
    }
    m_fileName->setText(text);
    m_fileName->setToolTip(toolTip);
}

void MainWindow::setFileNameBoxVisible(bool visible)
{
    if (!visible && !m_fileName)
        return;
    QLineEdit *box = fileNameBox();
    box->setVisible(visible);
    if (visible)
        box->raise();
}

void MainWindow::setYearButtonColour(int index, const QColor &colour)
{
    m_yearColours[index] = colour;
    applyYearButtonLook(index);
}

void MainWindow::setYearButtonMarked(int index, bool marked)
{
    if (index < 1 || index > kYearButtonCount)
        return;
    m_yearMarked[index] = marked;
    if (marked)
        m_yearColours[index] = kMarkedColour;
    const QRect place = m_yearLayout.buttons[index];
    m_yearButtons[index]->setGeometry(
        marked ? place.adjusted(-kMarkGrowth, -kMarkGrowth, kMarkGrowth, kMarkGrowth) : place);
    applyYearButtonLook(index);
    if (marked)
        m_yearButtons[index]->raise();
}

void MainWindow::setYearButtonToolTip(int index, const QString &toolTip)
{
    m_yearButtons[index]->setToolTip(toolTip);
}

void MainWindow::setYearButtonEnabled(int index, bool enabled)
{
    m_yearButtons[index]->setEnabled(enabled);
}

void MainWindow::focusYearButton(int index)
{
    if (index >= 1 && index <= kYearButtonCount)
        m_yearButtons[index]->setFocus(Qt::OtherFocusReason);
}

void MainWindow::setViewButtonEnabled(ViewButton button, bool enabled)
{
    viewButton(button)->setEnabled(enabled);
}

void MainWindow::setViewButtonCaption(ViewButton button, const QString &caption)
{
    viewButton(button)->setText(caption);
}

void MainWindow::setBarButtonEnabled(int index, bool enabled)
{
    m_bar->button(index)->setEnabled(enabled);
}

void MainWindow::setShowFileNamesEnabled(bool enabled)
{
    m_showFileNames->setEnabled(enabled);
}

void MainWindow::setMainWindowEnabled(bool enabled)
{
    setEnabled(enabled);
}

void MainWindow::setBusy(bool busy)
{
    // The pointer is either the hourglass or the default, never nested: going back to the default
    // clears every hourglass a long operation may have left up.
    if (busy) {
        // Until the window has been painted no pointer is over it (the first photo is chosen before the
        // first paint), and the first hourglass makes the window system load its cursor theme:
        // milliseconds the first screen would wait for.
        if (!m_painted)
            return;
        if (!QGuiApplication::overrideCursor())
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        return;
    }
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

bool MainWindow::isDetailsBoxVisible() const
{
    return m_details->isVisible();
}

void MainWindow::hideDetailsBox()
{
    m_details->hide();
}

bool MainWindow::reloadDetailsBox(const QString &documentPath)
{
    placeDetailsBox();
    return m_details->load(QStringLiteral("/"), documentPath);
}

void MainWindow::placeDetailsBox()
{
    const QAbstractButton *bar = m_bar->button(0);
    m_details->place(viewButton(ViewButton::Desc)->x(), bar->y() + bar->height());
}

void MainWindow::updatePhotoAccessibleName()
{
    const QString title =
        m_title->caption() == QLatin1String("panYear") ? QString() : m_title->caption().trimmed();
    m_photo->setAccessibleName(title.isEmpty()
                                   ? QStringLiteral("Photo")
                                   : QStringLiteral("Photo of %1, %2").arg(title, m_counter->caption()));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!m_closing) {
        m_closing = true;
        emit closing();
    }
    event->accept();
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        emit deactivated();
    QWidget::changeEvent(event);
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // The window manager reports its frame by moving the window into it.
    fitClientToOuterSize();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The bar's captions are measured once the window is mapped, before it is painted (see fitCaptions).
    if (QWindow *window = windowHandle(); window && !std::exchange(m_watchingFirstExpose, true))
        new AfterFirstExpose(window, [bar = m_bar] { bar->fitCaptions(); });
    fitClientToOuterSize();
    // A window manager may add its decorations only after the window is mapped; fit again once it has.
    QTimer::singleShot(0, this, &MainWindow::fitClientToOuterSize);
}

void MainWindow::drawButtonsAhead()
{
    QList<ColorButton *> shown;
    for (ColorButton *button : findChildren<ColorButton *>(Qt::FindDirectChildrenOnly)) {
        if (button->isVisible())
            shown.append(button);
    }
    m_buttonFaces = ColorButtonFaces::drawAhead(shown);
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    // A window drawn without having been exposed (grab(), render()) has its bar fitted here.
    m_bar->fitCaptions();
    if (!std::exchange(m_painted, true)) {
        // The buttons are painted next, first to last: a worker draws their faces from the last on.
        drawButtonsAhead();
        // Queued: after the rest of the window has been painted.
        QTimer::singleShot(0, this, [this] {
            m_buttonFaces.reset();
            emit firstPainted();
        });
    }
    QWidget::paintEvent(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (watched == m_photo) {
            emit photoClicked(mouse->button() == Qt::RightButton);
            return true;
        }
        if (watched == m_fileName) {
            emit fileNameBoxClicked();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const int index =
            int(std::find(m_yearButtons.begin(), m_yearButtons.end(), watched) - m_yearButtons.begin());
        const bool handled =
            key->key() == Qt::Key_Space || key->key() == Qt::Key_Comma || key->key() == Qt::Key_Period;
        if (index >= 1 && index <= kYearButtonCount && handled) {
            // One action per press: the button's own activation by Space is swallowed with the release.
            if (event->type() == QEvent::KeyPress)
                emit yearButtonKeyPressed(index, key->key());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quelvarium
