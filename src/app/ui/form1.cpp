#include "form1.h"

#include "app/ui/buttonbar.h"
#include "app/ui/form1layout.h"
#include "app/photodecodecache.h"
#include "app/ui/photostage.h"
#include "app/ui/shelllook.h"
#include "catalog/photogeometry.h"
#include "catalog/yearbuttons.h"
#include "harddrive/ui/copypanel.h"
#include "platform/contentfiles.h"
#include "platform/controls/colorbutton.h"
#include "platform/controls/panel3d.h"
#include "views/ui/detailsbox.h"
#include "views/ui/richtextboxarea.h"
#include "views/ui/richtextviewer.h"
#include "views/ui/textads.h"
#include "views/ui/textform.h"
#include "screensaver/ui/phototools.h"
#include "views/picturefiles.h"
#include "views/ui/yearpictureviews.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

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

Form1::Form1(const ContentFiles &files, bool maintenanceMode, QWidget *parent)
    : QWidget(parent), m_files(files), m_maintenanceMode(maintenanceMode),
      m_decodeCache(std::make_unique<PhotoDecodeCache>())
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
    m_bar->layOut(form1::kButtonBarLeft, form1::kButtonBarTop, form1::kButtonBarWidth,
                  form1::kButtonBarHeight);
    connect(m_bar, &ButtonBar::pressed, this, &Form1::barButtonPressed);

    createViewButtons();
    createStepControls();
    createYearButtons();
    createMaintenanceButtons();

    m_details = new DetailsBox(RichTextBoxArea::factory(), m_files, this);
    connect(m_details, &DetailsBox::clicked, this, &Form1::detailsBoxClicked);

    m_showFileNames = new QAction(QStringLiteral("Show File &Names"), this);
    m_showFileNames->setObjectName(QStringLiteral("mnuNames"));
    m_showFileNames->setEnabled(false);
    connect(m_showFileNames, &QAction::triggered, this, &Form1::showFileNamesTriggered);

    setOuterSize(QSize(1232, 875));
    updatePhotoAccessibleName();
}

Form1::~Form1() = default;

void Form1::createViewButtons()
{
    for (int i = 0; i < ViewButtonCount; ++i) {
        auto *button = new ColorButton(QString::fromLatin1(kViewCaptions[i]), this);
        button->setObjectName(QString::fromLatin1(kViewNames[i]));
        button->setGeometry(form1::kViewButtonLeft + i * (form1::kViewButtonWidth - 1), form1::kViewButtonTop,
                            form1::kViewButtonWidth, form1::kViewButtonHeight);
        button->setFocusPolicy(Qt::NoFocus);
        ShellLook::styleViewButton(button);
        const auto view = ViewButton(i);
        connect(button, &ColorButton::clicked, this, [this, view] { emit viewButtonPressed(view); });
        m_viewButtons[i] = button;
    }
}

void Form1::createStepControls()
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
                        form1::kTitlePanel);
    m_counter =
        makePanel("panPhoto", QString(), QStringLiteral("Click to show photo #1."), form1::kCounterPanel);
    connect(m_title, &Panel3D::clicked, this, &Form1::titleClicked);
    connect(m_counter, &Panel3D::clicked, this, &Form1::counterClicked);

    auto makeButton = [this](const char *name, const QString &caption, QRect place) {
        auto *button = new ColorButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(place);
        button->setFocusPolicy(Qt::NoFocus);
        ShellLook::styleStepButton(button);
        button->hide();
        return button;
    };
    m_stepButtons[0] = makeButton("ButtonSpin0", QStringLiteral("+1"), form1::kStepForward);
    m_stepButtons[1] = makeButton("ButtonSpin1", QStringLiteral("-1"), form1::kStepBack);
    m_advance = makeButton("Button22", QStringLiteral("Advance Year"), form1::kAdvanceButton);
    connect(m_stepButtons[0], &QAbstractButton::clicked, this, &Form1::nextPhotoRequested);
    connect(m_stepButtons[1], &QAbstractButton::clicked, this, &Form1::previousPhotoRequested);
    connect(m_advance, &QAbstractButton::clicked, this, &Form1::advanceRequested);

    m_fileName = new QLineEdit(this);
    m_fileName->setObjectName(QStringLiteral("txtFile"));
    m_fileName->setGeometry(form1::kFileNameBox);
    m_fileName->setReadOnly(true);
    m_fileName->setFocusPolicy(Qt::NoFocus);
    ShellLook::styleFileNameBox(m_fileName);
    m_fileName->installEventFilter(this);
    m_fileName->hide();
}

void Form1::createYearButtons()
{
    for (int i = 0; i <= kYearButtonCount; ++i) {
        auto *button = new ColorButton(this);
        button->setObjectName(QStringLiteral("cmdYR%1").arg(i));
        m_yearButtons[i] = button;
        if (i == 0) {
            button->hide();
            continue;
        }
        button->setText(YearButtonCaption(i));
        button->setAccessibleName(QString::number(YearOfButton(i)));
        button->setFocusPolicy(Qt::StrongFocus);
        button->installEventFilter(this);
        m_yearColours[i] = YearButtonColour(i);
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

void Form1::createMaintenanceButtons()
{
    const QString captions[2]{QStringLiteral("Kill photo && Reload"), QStringLiteral("Kill photo")};
    for (int k = 0; k < 2; ++k) {
        auto *button = new ColorButton(captions[k], this);
        button->setObjectName(QStringLiteral("KillPhoto%1").arg(k));
        button->setGeometry(form1::kKillPhoto[k]);
        ShellLook::styleMaintenanceButton(button);
        button->hide();
        connect(button, &ColorButton::clicked, this, [this, k] { emit killPhotoRequested(k); });
        m_killPhoto[k] = button;
    }
}

QAbstractButton *Form1::barButton(int index) const
{
    return m_bar->button(index);
}

void Form1::setOuterSize(QSize outerSize)
{
    m_outerSize = outerSize;
    fitClientToOuterSize();
}

void Form1::fitClientToOuterSize()
{
    // The frame is known only once the window system has decorated the window; until then the client
    // area takes the whole outer size.
    const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
    QSize client = m_outerSize - frame;
    // The maintenance buttons lie below the normal client area; a maintainer must be able to reach them.
    if (m_maintenanceMode)
        client.setHeight(
            std::max(client.height(), form1::kKillPhoto[0].bottom() + 1 + form1::kMaintenanceMargin));
    if (client != size() || minimumSize() != maximumSize())
        setFixedSize(client);
}

void Form1::layOutYearButtons(const YearButtonLayout &layout)
{
    m_yearLayout = layout;
    for (int i = 1; i <= kYearButtonCount; ++i) {
        const QRect place = layout.buttons[i];
        m_yearButtons[i]->setGeometry(
            m_yearMarked[i] ? place.adjusted(-kMarkGrowth, -kMarkGrowth, kMarkGrowth, kMarkGrowth) : place);
    }
    m_exit->setGeometry(layout.exit);
}

void Form1::applyYearButtonLook(int index)
{
    ShellLook::styleYearButton(m_yearButtons[index], m_yearColours[index],
                               m_yearMarked[index] ? kMarkedFontSize : kRestingFontSize,
                               m_yearMarked[index] ? kMarkedStyle : kRestingStyle);
}

bool Form1::showPhoto(const QString &path)
{
    if (path.isEmpty())
        return false;
    // The catalogue keeps names upper-cased; the file on disk may be written otherwise.
    const QString real = m_files.resolve(QStringLiteral("/"), path);
    QImage image = m_decodeCache->take(real);
    if (image.isNull())
        image = readPicture(real);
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

void Form1::setPhotoVisible(bool visible)
{
    m_photo->setVisible(visible);
}

void Form1::decodeAhead(const QStringList &photoPaths)
{
    QStringList real;
    if (m_decodeAhead) {
        for (const QString &path : photoPaths)
            real.append(m_files.resolve(QStringLiteral("/"), path));
    }
    m_decodeCache->decodeAhead(real);
}

void Form1::setDecodeAheadEnabled(bool enabled)
{
    m_decodeAhead = enabled;
    if (!enabled)
        m_decodeCache->clear();
}

void Form1::setCounterText(const QString &text)
{
    m_counter->setCaption(text);
    updatePhotoAccessibleName();
}

void Form1::setTitle(const QString &title)
{
    m_title->setCaption(title);
    updatePhotoAccessibleName();
}

void Form1::setFileName(const QString &text, const QString &toolTip)
{
    m_fileName->setText(text);
    m_fileName->setToolTip(toolTip);
}

void Form1::setFileNameBoxVisible(bool visible)
{
    m_fileName->setVisible(visible);
    if (visible)
        m_fileName->raise();
}

void Form1::setYearButtonColour(int index, const QColor &colour)
{
    m_yearColours[index] = colour;
    applyYearButtonLook(index);
}

void Form1::setYearButtonMarked(int index, bool marked)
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

void Form1::setYearButtonToolTip(int index, const QString &toolTip)
{
    m_yearButtons[index]->setToolTip(toolTip);
}

void Form1::setYearButtonEnabled(int index, bool enabled)
{
    m_yearButtons[index]->setEnabled(enabled);
}

void Form1::focusYearButton(int index)
{
    if (index >= 1 && index <= kYearButtonCount)
        m_yearButtons[index]->setFocus(Qt::OtherFocusReason);
}

void Form1::setAdvanceButtonVisible(bool visible)
{
    m_advance->setVisible(visible);
}

void Form1::setStepControlsVisible(bool visible)
{
    for (QWidget *control : {static_cast<QWidget *>(m_advance), static_cast<QWidget *>(m_stepButtons[0]),
                             static_cast<QWidget *>(m_stepButtons[1]), static_cast<QWidget *>(m_counter),
                             static_cast<QWidget *>(m_title)}) {
        control->setVisible(visible);
        control->raise();
    }
}

void Form1::setKillPhotoButtonsVisible(bool visible)
{
    for (QAbstractButton *button : m_killPhoto) {
        button->setVisible(visible);
        button->setEnabled(visible);
    }
}

void Form1::setViewButtonEnabled(ViewButton button, bool enabled)
{
    viewButton(button)->setEnabled(enabled);
}

void Form1::setViewButtonCaption(ViewButton button, const QString &caption)
{
    viewButton(button)->setText(caption);
}

void Form1::setWebCaption(const QString &caption)
{
    m_bar->button(5)->setText(caption);
}

void Form1::setShowFileNamesEnabled(bool enabled)
{
    m_showFileNames->setEnabled(enabled);
}

void Form1::setMainWindowEnabled(bool enabled)
{
    setEnabled(enabled);
}

void Form1::setBusy(bool busy)
{
    // The pointer is either the hourglass or the default, never nested: going back to the default
    // clears every hourglass a long operation may have left up.
    if (busy) {
        if (!QGuiApplication::overrideCursor())
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        return;
    }
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

bool Form1::isDetailsBoxVisible() const
{
    return m_details->isVisible();
}

void Form1::hideDetailsBox()
{
    m_details->hide();
}

bool Form1::reloadDetailsBox(const QString &documentPath)
{
    placeDetailsBox();
    return m_details->load(QStringLiteral("/"), documentPath);
}

void Form1::placeDetailsBox()
{
    const QAbstractButton *bar = m_bar->button(0);
    m_details->place(viewButton(ViewButton::Desc)->x(), bar->y() + bar->height());
}

void Form1::hidePicturePanel(PicturePanel panel)
{
    if (m_pictures)
        m_pictures->hide(panel);
}

void Form1::reloadVisiblePicturePanels()
{
    if (m_pictures)
        m_pictures->reloadVisible();
}

void Form1::updatePhotoAccessibleName()
{
    const QString title =
        m_title->caption() == QLatin1String("panYear") ? QString() : m_title->caption().trimmed();
    m_photo->setAccessibleName(title.isEmpty()
                                   ? QStringLiteral("Photo")
                                   : QStringLiteral("Photo of %1, %2").arg(title, m_counter->caption()));
}

void Form1::closeEvent(QCloseEvent *event)
{
    if (!m_closing) {
        m_closing = true;
        emit closing();
    }
    event->accept();
}

void Form1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        emit deactivated();
    QWidget::changeEvent(event);
}

void Form1::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // The window manager reports its frame by moving the window into it.
    fitClientToOuterSize();
}

void Form1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fitClientToOuterSize();
    // A window manager may add its decorations only after the window is mapped; fit again once it has.
    QTimer::singleShot(0, this, &Form1::fitClientToOuterSize);
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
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

void Form1::loadPhotoToolsPreview(const QString &path)
{
    if (m_photoTools)
        m_photoTools->loadPreview(path);
}

void Form1::resetPhotoToolsGauge()
{
    if (m_photoTools)
        m_photoTools->resetGauge();
}

void Form1::updateSaverButtons()
{
    if (m_photoTools)
        m_photoTools->UpdateSaverButtons();
}

void Form1::closePhotoTools()
{
    if (m_photoTools)
        m_photoTools->close();
}

void Form1::openPhotoTools(const QString &)
{
    if (m_photoTools)
        m_photoTools->openFromPhoto();
}

void Form1::closeDocumentViewer()
{
    if (m_viewer)
        m_viewer->closeDocumentViewer();
}

void Form1::resetCopyGauge()
{
    if (m_copyPanel)
        m_copyPanel->fileGauge()->setFloodPercent(0);
}

} // namespace quelvarium
