#include "mainwindow.h"

#include "app/firstscreenwatch.h"
#include "app/photodecodecache.h"
#include "app/ui/buttonbar.h"
#include "app/ui/mainwindowlayout.h"
#include "app/ui/photostage.h"
#include "app/ui/shelllook.h"
#include "catalog/photogeometry.h"
#include "catalog/yearbuttons.h"
#include "harddrive/ui/copypanel.h"
#include "platform/contentfiles.h"
#include "platform/controls/colorbutton.h"
#include "platform/controls/colorbuttonfaces.h"
#include "platform/controls/panel3d.h"
#include "screensaver/ui/phototools.h"
#include "views/picturefiles.h"
#include "views/ui/advertisinglistwindow.h"
#include "views/ui/detailsbox.h"
#include "views/ui/richtextboxarea.h"
#include "views/ui/richtextviewer.h"
#include "views/ui/textdocumentwindow.h"
#include "views/ui/yearpictureviews.h"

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
constexpr int kRestingFontSize = 8;
constexpr int kMarkedFontSize = 10;
constexpr int kRestingStyle = 4;
constexpr int kMarkedStyle = 2;
constexpr int kMarkGrowth = 4;

const char *const kViewCaptions[ViewButtonCount]{
    "Description", "Options",     "Statistics", "Colors",         "Script",   "Rear Emblem",
    "Side Emblem", "Nose Emblem", "ClipArt ",   "Brochure Cover", "Nostalgia"};
const char *const kViewNames[ViewButtonCount]{"cmdDesc",    "cmdOptions",  "cmdStats",    "cmdColors",
                                              "cmdScript",  "cmdEmbRear",  "cmdEmbSide",  "cmdEmblem",
                                              "cmdClipArt", "cmdBrochure", "cmdNostalgia"};

} // namespace

MainWindow::MainWindow(const ContentFiles &files, bool maintenanceMode, const QString &firstPhoto,
                       QWidget *parent)
    : QWidget(parent), m_files(files), m_maintenanceMode(maintenanceMode),
      m_decodeCache(std::make_unique<PhotoDecodeCache>())
{
    // At once: the first photo is what the first paint waits for.
    if (!firstPhoto.isEmpty())
        m_decodeCache->decodeAhead(rememberAhead({firstPhoto}));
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

    m_details = new DetailsBox(RichTextBoxArea::factory(), m_files, this);
    connect(m_details, &DetailsBox::clicked, this, &MainWindow::detailsBoxClicked);

    m_showFileNames = new QAction(QStringLiteral("Show File &Names"), this);
    m_showFileNames->setObjectName(QStringLiteral("mnuNames"));
    m_showFileNames->setEnabled(false);
    connect(m_showFileNames, &QAction::triggered, this, &MainWindow::showFileNamesTriggered);

    setOuterSize(QSize(1232, 875));
    updatePhotoAccessibleName();
}

MainWindow::~MainWindow() = default;

void MainWindow::createViewButtons()
{
    for (int i = 0; i < ViewButtonCount; ++i) {
        auto *button = new ColorButton(QString::fromLatin1(kViewCaptions[i]), this);
        button->setObjectName(QString::fromLatin1(kViewNames[i]));
        button->setGeometry(mainLayout::kViewButtonLeft + i * (mainLayout::kViewButtonWidth - 1),
                            mainLayout::kViewButtonTop, mainLayout::kViewButtonWidth,
                            mainLayout::kViewButtonHeight);
        button->setFocusPolicy(Qt::NoFocus);
        ShellLook::styleViewButton(button);
        const auto view = ViewButton(i);
        connect(button, &ColorButton::clicked, this, [this, view] { emit viewButtonPressed(view); });
        m_viewButtons[i] = button;
    }
}

void MainWindow::createStepControls()
{
    auto makePanel = [this](const char *name, const QString &text, const QString &toolTip, QRect place) {
        auto *panel = new Panel3D(text, this);
        panel->setObjectName(QString::fromLatin1(name));
        panel->setToolTip(toolTip);
        panel->setGeometry(place);
        panel->setCursor(Qt::PointingHandCursor);
        ShellLook::stylePanel(panel);
        panel->hide();
        return panel;
    };
    m_title = makePanel("panYear", QStringLiteral("panYear"), QStringLiteral("Click to advance 10 photos."),
                        mainLayout::kTitlePanel);
    m_counter = makePanel("panPhoto", QString(), QStringLiteral("Click to show photo #1."),
                          mainLayout::kCounterPanel);
    connect(m_title, &Panel3D::clicked, this, &MainWindow::titleClicked);
    connect(m_counter, &Panel3D::clicked, this, &MainWindow::counterClicked);

    auto makeButton = [this](const char *name, const QString &caption, QRect place) {
        auto *button = new ColorButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(place);
        button->setFocusPolicy(Qt::NoFocus);
        ShellLook::styleStepButton(button);
        button->hide();
        return button;
    };
    m_stepButtons[0] = makeButton("ButtonSpin0", QStringLiteral("+1"), mainLayout::kStepForward);
    m_stepButtons[1] = makeButton("ButtonSpin1", QStringLiteral("-1"), mainLayout::kStepBack);
    m_advance = makeButton("Button22", QStringLiteral("Advance Year"), mainLayout::kAdvanceButton);
    connect(m_stepButtons[0], &QAbstractButton::clicked, this, &MainWindow::nextPhotoRequested);
    connect(m_stepButtons[1], &QAbstractButton::clicked, this, &MainWindow::previousPhotoRequested);
    connect(m_advance, &QAbstractButton::clicked, this, &MainWindow::advanceRequested);
}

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

void MainWindow::createYearButtons()
{
    for (int i = 0; i <= kYearButtonCount; ++i) {
        auto *button = new ColorButton(this);
        button->setObjectName(QStringLiteral("cmdYR%1").arg(i));
        m_yearButtons[i] = button;
        if (i == 0) {
            button->hide();
            continue;
        }
        button->setText(yearButtonCaption(i));
        button->setAccessibleName(QString::number(yearOfButton(i)));
        button->setFocusPolicy(Qt::StrongFocus);
        button->installEventFilter(this);
        m_yearColours[i] = yearButtonColour(i);
        applyYearButtonLook(i);
        connect(button, &ColorButton::clicked, this, [this, i] { emit yearButtonPressed(i); });
    }
    m_yearButtons[1]->setToolTip(QStringLiteral("First Time"));

    auto *exit = new ColorButton(QStringLiteral("Exit"), this);
    exit->setObjectName(QStringLiteral("cmdExit"));
    exit->setFocusPolicy(Qt::StrongFocus);
    ShellLook::styleYearButton(exit, QColor(128, 0, 0), kRestingFontSize, kRestingStyle);
    connect(exit, &ColorButton::clicked, this, &QWidget::close);
    m_exit = exit;

    layOutYearButtons(YearButtonLayout::design());
}

void MainWindow::createMaintenanceButtons()
{
    const QString captions[2]{QStringLiteral("Kill photo && Reload"), QStringLiteral("Kill photo")};
    for (int k = 0; k < 2; ++k) {
        auto *button = new ColorButton(captions[k], this);
        button->setObjectName(QStringLiteral("KillPhoto%1").arg(k));
        button->setGeometry(mainLayout::kKillPhoto[k]);
        ShellLook::styleMaintenanceButton(button);
        button->hide();
        connect(button, &ColorButton::clicked, this, [this, k] { emit killPhotoRequested(k); });
        m_killPhoto[k] = button;
    }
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
                               m_yearMarked[index] ? kMarkedFontSize : kRestingFontSize,
                               m_yearMarked[index] ? kMarkedStyle : kRestingStyle);
}

bool MainWindow::showPhoto(const QString &path)
{
    if (path.isEmpty())
        return false;
    // A photo decoded ahead was found on disk when it was asked for; its file is checked unchanged.
    QString real = m_aheadRealPaths.value(path);
    QImage image = real.isEmpty() ? QImage() : m_decodeCache->take(real);
    if (image.isNull()) {
        // The catalogue keeps names upper-cased; the file on disk may be written otherwise.
        real = m_files.resolve(QStringLiteral("/"), path);
        image = readPicture(real);
    }
    m_shownRealPath = {path, real};
    if (image.isNull())
        return false;
    // A photo covers its label whole: nothing behind it need be painted first.
    const QSize size = image.size();
    m_photo->setAttribute(Qt::WA_OpaquePaintEvent, !image.hasAlphaChannel());
    m_photo->setPixmap(QPixmap::fromImage(std::move(image)));
    if (m_lowResMode) {
        m_photo->setScaledContents(true);
    } else {
        m_photo->setScaledContents(false);
        m_photo->setGeometry(QRect(CentrePhoto(size), size));
    }
    updatePhotoAccessibleName();
    return true;
}

void MainWindow::setPhotoVisible(bool visible)
{
    m_photo->setVisible(visible);
}

QStringList MainWindow::rememberAhead(const QStringList &photoPaths)
{
    QStringList real;
    QHash<QString, QString> found;
    if (m_decodeAhead) {
        // The photo behind was the current one, already found: each step looks up only the new one.
        for (const QString &path : photoPaths) {
            QString realPath =
                path == m_shownRealPath.first ? m_shownRealPath.second : m_aheadRealPaths.value(path);
            if (realPath.isEmpty())
                realPath = m_files.resolve(QStringLiteral("/"), path);
            found.insert(path, realPath);
            real.append(realPath);
        }
    }
    m_aheadRealPaths = found;
    return real;
}

void MainWindow::decodeAhead(const QStringList &photoPaths)
{
    const QStringList real = rememberAhead(photoPaths);
    // Before the first paint the worker would take the core the first screen is drawn on: it starts then.
    if (!m_painted) {
        m_aheadAfterFirstPaint = real;
        return;
    }
    m_decodeCache->decodeAhead(real);
}

void MainWindow::setDecodeAheadEnabled(bool enabled)
{
    m_decodeAhead = enabled;
    if (!enabled) {
        m_aheadAfterFirstPaint.clear();
        m_decodeCache->clear();
    }
}

void MainWindow::setCounterText(const QString &text)
{
    m_counter->setCaption(text);
    updatePhotoAccessibleName();
}

void MainWindow::setTitle(const QString &title)
{
    m_title->setCaption(title);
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

void MainWindow::setAdvanceButtonVisible(bool visible)
{
    m_advance->setVisible(visible);
}

void MainWindow::setStepControlsVisible(bool visible)
{
    for (QWidget *control : {static_cast<QWidget *>(m_advance), static_cast<QWidget *>(m_stepButtons[0]),
                             static_cast<QWidget *>(m_stepButtons[1]), static_cast<QWidget *>(m_counter),
                             static_cast<QWidget *>(m_title)}) {
        control->setVisible(visible);
        control->raise();
    }
}

void MainWindow::setKillPhotoButtonsVisible(bool visible)
{
    for (QAbstractButton *button : m_killPhoto) {
        button->setVisible(visible);
        button->setEnabled(visible);
    }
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

void MainWindow::setWebCaption(const QString &caption)
{
    m_bar->button(5)->setText(caption);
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

void MainWindow::hidePicturePanel(PicturePanel panel)
{
    if (m_pictures)
        m_pictures->hide(panel);
}

void MainWindow::reloadVisiblePicturePanels()
{
    if (m_pictures)
        m_pictures->reloadVisible();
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
            if (!m_aheadAfterFirstPaint.isEmpty())
                m_decodeCache->decodeAhead(std::exchange(m_aheadAfterFirstPaint, {}));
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

void MainWindow::loadPhotoToolsPreview(const QString &path)
{
    if (m_photoTools)
        m_photoTools->loadPreview(path);
}

void MainWindow::resetPhotoToolsGauge()
{
    if (m_photoTools)
        m_photoTools->resetGauge();
}

void MainWindow::updateSaverButtons()
{
    if (m_photoTools)
        m_photoTools->refreshSaverButtons();
}

void MainWindow::closePhotoTools()
{
    if (m_photoTools)
        m_photoTools->close();
}

void MainWindow::openPhotoTools(const QString &)
{
    if (m_photoTools)
        m_photoTools->openFromPhoto();
}

void MainWindow::closeDocumentViewer()
{
    if (m_viewer)
        m_viewer->closeDocumentViewer();
}

void MainWindow::resetCopyGauge()
{
    if (m_copyPanel)
        m_copyPanel->fileGauge()->setFloodPercent(0);
}

} // namespace quelvarium
