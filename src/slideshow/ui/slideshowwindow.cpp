/*
 * A frameless modal dialog that hosts one SlideShow and serves as its SlideView, with every
 * control built once at fixed positions in 1/1440 inch and converted to pixels. Each button,
 * panel, mouse, key and timer event goes through run(), which calls one SlideShow operation and
 * then refresh(). refresh() copies the whole SlideScreen into the widgets: geometry, pictures,
 * captions, enabled state, option colours, focus and timer intervals. The show closes the window
 * through closeWindow(), while a close from the system asks closeRequested() first.
 * OpenSlideShow() comes after construction and blocks until the dialog ends.
 */
#include "slideshow/ui/slideshowwindow.h"

#include "platform/controls/colorbutton.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/spinbutton.h"
#include "platform/twips.h"
#include "slideshow/slidesteps.h"
#include "slideshow/ui/slidepictureview.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace quelvarium {

namespace {

QRect pixelsOf(const QRect &twips)
{
    return {pixelsFromTwips(twips.x()), pixelsFromTwips(twips.y()), pixelsFromTwips(twips.width()),
            pixelsFromTwips(twips.height())};
}

QPoint pixelsOf(const QPoint &twips)
{
    return {pixelsFromTwips(twips.x()), pixelsFromTwips(twips.y())};
}

// The option groups keep their state in the caption colour: red selected, black not.
const QColor kSelected(255, 0, 0);
const QColor kNotSelected(0, 0, 0);
// Background of the five option buttons, whose selection shows only in the caption colour.
const QColor kOptionBack(0xe4, 0xe6, 0xea);

// In milliseconds; each clock tick updates the three status panels alone, without a full
// refresh().
constexpr int kClockInterval = 10;

} // namespace

SlideShowWindow::SlideShowWindow(const SlideShowContext &context, SlideShowHooks hooks, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSlide"));
    setWindowTitle(QStringLiteral("The Quelvarium     Slide Show"));
    setAccessibleName(QStringLiteral("Slide Show"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    // Starts at the design size; the first refresh() replaces this with SlideScreen's window
    // rectangle.
    resize(pixelsOf(QRect(QPoint(), slidelayout::kDesignSize)).size());

    m_pictures[0] = new SlidePictureView(this);
    m_pictures[0]->setObjectName(QStringLiteral("Image1"));
    m_pictures[0]->setToolTip(QStringLiteral(
        "Click the Left mouse button to view file name. Click the Right mouse button to copy."));
    // Picture2 to Picture4 start hidden; refresh() shows them when SlideScreen marks them visible.
    for (int i = 1; i < 4; ++i) {
        m_pictures[i] = new SlidePictureView(this);
        m_pictures[i]->setObjectName(QStringLiteral("Picture%1").arg(i + 1));
        m_pictures[i]->setToolTip(QStringLiteral("Click the Right mouse button to copy"));
        m_pictures[i]->hide();
    }
    m_fileName = new QLineEdit(this);
    m_fileName->setObjectName(QStringLiteral("txtFileName"));
    m_fileName->setReadOnly(true);
    m_fileName->setAlignment(Qt::AlignCenter);
    m_fileName->setGeometry(pixelsOf(slidelayout::kFileName));
    m_fileName->hide();

    buildPanel();

    // One QTimer per PlayTimer, and each tick goes through run() so it ends in a full refresh.
    // Timers are started only from refresh(), once their interval is non-zero.
    for (int t = 0; t < PlayTimerCount; ++t) {
        m_timers[t] = new QTimer(this);
        connect(m_timers[t], &QTimer::timeout, this,
                [this, t] { run([this, t] { m_show->tick(PlayTimer(t)); }); });
    }
    m_clock = new QTimer(this);
    m_clock->setInterval(kClockInterval);
    connect(m_clock, &QTimer::timeout, this, [this] {
        m_show->statusClockTick();
        refreshClock();
    });

    // Created after buildPanel(): the connections made there reach m_show only when they fire, but
    // refresh() reads it at once, so no refresh may run before this line.
    m_show = std::make_unique<SlideShow>(context, std::move(hooks), static_cast<SlideView &>(*this));

    SlidePictureView *image = m_pictures[0];
    connect(image, &SlidePictureView::leftPressed, this,
            [this] { run([this] { m_show->pictureLeftPressed(); }); });
    connect(image, &SlidePictureView::released, this, [this] { run([this] { m_show->pictureReleased(); }); });
    connect(image, &SlidePictureView::clicked, this, [this] { run([this] { m_show->pictureClicked(); }); });
    // Right presses on the four pictures pass the numbers 1 to 4, with Image1 as 1. Clicks on
    // Picture2 to Picture4 count as panel clicks, while a click on Image1 goes to pictureClicked.
    for (int i = 0; i < 4; ++i) {
        connect(m_pictures[i], &SlidePictureView::rightPressed, this,
                [this, i] { run([this, i] { m_show->pictureRightPressed(i + 1); }); });
        if (i > 0)
            connect(m_pictures[i], &SlidePictureView::clicked, this,
                    [this] { run([this] { m_show->panelClicked(); }); });
    }
}

SlideShowWindow::~SlideShowWindow() = default;

void SlideShowWindow::buildPanel()
{
    // Every control below is a child of this panel, so their twips are relative to it, and moving
    // the panel in refresh() carries them all.
    auto *panel = new Panel3D(this);
    panel->setObjectName(QStringLiteral("SSPanel1"));
    panel->setGeometry(pixelsOf(slidelayout::kPanel));
    m_panel = panel;

    m_panYear = addPanel(slidelayout::kTitle);
    m_panYear->setObjectName(QStringLiteral("panYear"));
    m_photoNumber = addPanel({0, 495, 4380, 405});
    m_photoNumber->setObjectName(QStringLiteral("pnlPhotoNumber"));
    addPanel({0, 1005, 4380, 360}, QStringLiteral(" The  Quelvane "))
        ->setObjectName(QStringLiteral("PnlCoStar"));
    // Three status panels side by side on the bottom row, for day, date and time, filled by
    // refreshClock().
    const int statusLeft[] = {4380, 6900, 9420};
    const int statusWidth[] = {2535, 2535, 2520};
    const char *statusNames[] = {"StatusDay", "StatusDate", "StatusTime"};
    for (int i = 0; i < 3; ++i) {
        m_status[i] = addPanel({statusLeft[i], 1005, statusWidth[i], 360});
        m_status[i]->setObjectName(QLatin1String(statusNames[i]));
    }

    // The buttons are laid end to end from kButtonsLeft: button 3 starts at kButtonsLeft + 2970.
    const int generationWidth[] = {990, 990, 990, 1020, 1020, 1020, 1140, 1305};
    int left = slidelayout::kButtonsLeft;
    for (int g = 0; g < GenerationCount; ++g) {
        addButton(generationControl(g), generationCaption(g), {left, 0, generationWidth[g], 285},
                  generationToolTip(g));
        left += generationWidth[g];
    }
    addButton(SlideControl::Sequential, QStringLiteral("Sequential"), {12915, 0, 2550, 285},
              QStringLiteral("Select for sequential play."));
    addButton(SlideControl::Random, QStringLiteral("Random"), {15480, 0, 2520, 285},
              QStringLiteral("Select for random play."));
    addButton(SlideControl::Beginning, QStringLiteral("Beginning"), {4440, 300, 2220, 300},
              QStringLiteral("Jump to beginning."));
    addButton(SlideControl::Quarter, QStringLiteral("1/4"), {6720, 300, 1980, 300},
              QStringLiteral("Jump 1/4 of the way thru photos."));
    addButton(SlideControl::Middle, QStringLiteral("Middle"), {8760, 300, 1980, 300},
              QStringLiteral("Jump 1/2 of the way thru photos."));
    addButton(SlideControl::ThreeQuarters, QStringLiteral("3/4"), {10800, 300, 1980, 300},
              QStringLiteral("Jump 3/4 of the way thru photos."));
    addButton(SlideControl::Photos, QStringLiteral("Photos"), {12915, 300, 1650, 300});
    addButton(SlideControl::Insignias, QStringLiteral("Insignias"), {14620, 300, 1650, 300});
    addButton(SlideControl::ClipArt, QStringLiteral("ClipArt"), {16320, 300, 1680, 300});

    struct SlideButton
    {
        SlideControl control;
        const char *caption;
        int left;
        int width;
        const char *toolTip;
    };
    // The seven play buttons on the row at 615 twips, each 315 twips high.
    static constexpr SlideButton SlideButtons[] = {
        {SlideControl::StepBackOne, "-1", 4440, 1020, "Back 1 photo."},
        {SlideControl::StepForwardOne, "+1", 5520, 1020, "Forward 1 photo."},
        {SlideControl::Play, "Play", 6600, 1380, "Play Slide Show."},
        {SlideControl::Pause, "Pause", 8040, 1380, "Pause Slide Show."},
        {SlideControl::StepBackTwenty, "-20", 9480, 1020, "Back 20 photos."},
        {SlideControl::StepForwardTwenty, "+20", 10560, 1020, "Forward 20 photos."},
        {SlideControl::Exit, "Exit", 11640, 1200, "Exit Slide Show."},
    };
    for (const SlideButton &b : SlideButtons)
        addButton(b.control, QLatin1String(b.caption), {b.left, 615, b.width, 315}, QLatin1String(b.toolTip));

    auto *spin = new SpinButton(m_panel);
    spin->setObjectName(QStringLiteral("SpinInterval"));
    spin->setGeometry(pixelsOf(QRect(12915, 615, 975, 345)));
    spin->setOrientation(Qt::Horizontal);
    spin->setToolTip(QStringLiteral("Set Slide Show Delay"));
    m_controls[size_t(SlideControl::Spin)] = spin;
    // The up arrow lengthens the delay and the down arrow shortens it.
    connect(spin, &SpinButton::upPressed, this, [this] { run([this] { m_show->lengthenDelay(); }); });
    connect(spin, &SpinButton::downPressed, this, [this] { run([this] { m_show->shortenDelay(); }); });
    m_interval = addPanel({13920, 645, 4070, 315});
    m_interval->setObjectName(QStringLiteral("panInterval"));

    // Starts with kEnterFullScreen; each refresh() replaces it with SlideScreen's
    // fullScreenCaption.
    addButton(SlideControl::FullScreen, kEnterFullScreen, {12000, 1005, 3375, 380});
    addButton(SlideControl::ExitSlideShow, QStringLiteral("Exit Slide Show"), {15435, 1005, 2570, 380});

    for (SlideControl c : {SlideControl::Sequential, SlideControl::Random, SlideControl::Photos,
                           SlideControl::ClipArt, SlideControl::Insignias})
        static_cast<ColorButton *>(control(c))->setBackColor(kOptionBack);

    // The connection keeps the operation by value, and each click runs it on the show and then
    // refreshes. The cast relies on the control under c having been created by addButton.
    const auto wire = [this](SlideControl c, auto operation) {
        connect(static_cast<ColorButton *>(control(c)), &QAbstractButton::clicked, this,
                [this, operation] { run([this, operation] { operation(*m_show); }); });
    };
    wire(SlideControl::StepBackOne, [](SlideShow &s) { s.StepBackOne(); });
    wire(SlideControl::StepForwardOne, [](SlideShow &s) { s.StepForwardOne(); });
    wire(SlideControl::Play, [](SlideShow &s) { s.PlaySlideShow(); });
    wire(SlideControl::Pause, [](SlideShow &s) { s.PauseSlideShow(); });
    wire(SlideControl::StepBackTwenty, [](SlideShow &s) { s.StepBackTwenty(); });
    wire(SlideControl::StepForwardTwenty, [](SlideShow &s) { s.StepForwardTwenty(); });
    wire(SlideControl::Exit, [](SlideShow &s) { s.ExitSlideShow(); });
    // Both the Exit play button and "Exit Slide Show" lead to the same exit.
    wire(SlideControl::ExitSlideShow, [](SlideShow &s) { s.ExitSlideShow(); });
    wire(SlideControl::Beginning, [](SlideShow &s) { s.JumpToBeginning(); });
    wire(SlideControl::Quarter, [](SlideShow &s) { s.JumpToFraction(1); });
    wire(SlideControl::Middle, [](SlideShow &s) { s.JumpToFraction(2); });
    wire(SlideControl::ThreeQuarters, [](SlideShow &s) { s.JumpToFraction(3); });
    wire(SlideControl::Sequential, [](SlideShow &s) { s.SetPlayOrder(PlayOrder::Sequential); });
    wire(SlideControl::Random, [](SlideShow &s) { s.SetPlayOrder(PlayOrder::Random); });
    wire(SlideControl::Photos, [](SlideShow &s) { s.SetSlideMode(SlideMode::Photos); });
    wire(SlideControl::ClipArt, [](SlideShow &s) { s.SetSlideMode(SlideMode::ClipArt); });
    wire(SlideControl::Insignias, [](SlideShow &s) { s.SetSlideMode(SlideMode::Insignias); });
    wire(SlideControl::FullScreen, [](SlideShow &s) { s.ToggleFullScreen(); });
    for (int g = 0; g < GenerationCount; ++g)
        wire(generationControl(g), [g](SlideShow &s) { s.JumpToGeneration(g); });
}

// Registers the button under c in m_controls. refresh() enables every slot up to
// SlideControlCount, so each SlideControl must be registered here or, for the spin button, in
// buildPanel.
ColorButton *SlideShowWindow::addButton(SlideControl c, const QString &caption, const QRect &twips,
                                        const QString &toolTip)
{
    auto *button = new ColorButton(caption, m_panel);
    button->setGeometry(pixelsOf(twips));
    button->setToolTip(toolTip);
    // With auto-default off, Return does not press the focused button.
    button->setAutoDefault(false);
    button->setFontSize(8);
    m_controls[size_t(c)] = button;
    return button;
}

Panel3D *SlideShowWindow::addPanel(const QRect &twips, const QString &caption)
{
    auto *panel = new Panel3D(caption, m_panel);
    panel->setGeometry(pixelsOf(twips));
    panel->setBevel(Panel3D::Bevel::Sunken);
    // Every panel, the status panels included, reports its click as a panel click.
    connect(panel, &Panel3D::clicked, this, [this] { run([this] { m_show->panelClicked(); }); });
    return panel;
}

template <typename Operation> void SlideShowWindow::run(Operation operation)
{
    operation();
    // After closeWindow() the dialog is finished; a refresh then would restart the timers it has
    // just stopped.
    if (!m_closingByShow)
        refresh();
}

void SlideShowWindow::begin()
{
    // open() fills SlideScreen before the first refresh(), so the window is placed and shows its
    // first picture before it appears.
    m_show->open();
    refresh();
    show();
    raise();
    activateWindow();
    refresh(); // the focus can be given once the window is on screen
    // The clock starts last; its ticks read the show's status texts.
    m_clock->start();
}

void SlideShowWindow::OpenSlideShow()
{
    begin();
    // exec() runs the modal loop until done() is called from closeWindow() or closeEvent().
    exec();
}

void SlideShowWindow::placePicture(SlidePictureView *view, const SlidePicture &picture)
{
    view->setImage(picture.image);
    // Position and size both come in twips; the size goes through a rectangle at the origin so
    // that pixelsOf can convert it.
    view->setGeometry(QRect(pixelsOf(picture.pos), pixelsOf(QRect(QPoint(), picture.size())).size()));
    view->setVisible(picture.visible);
}

void SlideShowWindow::refresh()
{
    const SlideScreen &s = m_show->screen();
    setGeometry(pixelsOf(s.window));
    m_panel->move(pixelsOf(s.panelPos));
    placePicture(m_pictures[0], s.image1);
    placePicture(m_pictures[1], s.picture2);
    placePicture(m_pictures[2], s.picture3);
    placePicture(m_pictures[3], s.picture4);
    // Raised only when SlideScreen asks, which puts Image1 above the other three pictures.
    if (s.image1InFront)
        m_pictures[0]->raise();
    // The name is empty without a picture. Otherwise it is the trimmed title, followed by the
    // photo number in Photos mode; for example, title "1999 " in Insignias mode gives "1999".
    m_pictures[0]->setAccessibleName(s.image1.image.isNull()
                                         ? QString()
                                         : (s.title.trimmed() + QLatin1Char(' ') +
                                            (s.mode == SlideMode::Photos ? s.photoNumber : QString()))
                                               .trimmed());
    for (int i = 1; i < 4; ++i)
        m_pictures[i]->setAccessibleName(s.title.trimmed());

    m_panYear->setCaption(s.title);
    m_panYear->move(pixelsOf(s.titlePos));
    m_panYear->setVisible(s.titleVisible);
    m_photoNumber->setCaption(s.photoNumber);
    m_photoNumber->setVisible(s.photoNumberVisible);
    m_interval->setCaption(s.interval);
    m_fileName->setText(s.fileName);
    m_fileName->setVisible(s.fileNameVisible);
    // Raised so that the file-name box lies over the pictures.
    if (s.fileNameVisible)
        m_fileName->raise();
    refreshClock();

    for (int c = 0; c < SlideControlCount; ++c)
        m_controls[c]->setEnabled(s.enabled[c]);
    const auto paintOption = [this](SlideControl c, bool selected) {
        static_cast<ColorButton *>(control(c))->setForeColor(selected ? kSelected : kNotSelected);
    };
    paintOption(SlideControl::Sequential, s.order == PlayOrder::Sequential);
    paintOption(SlideControl::Random, s.order == PlayOrder::Random);
    paintOption(SlideControl::Photos, s.mode == SlideMode::Photos);
    paintOption(SlideControl::ClipArt, s.mode == SlideMode::ClipArt);
    paintOption(SlideControl::Insignias, s.mode == SlideMode::Insignias);
    static_cast<ColorButton *>(control(SlideControl::FullScreen))->setCaption(s.fullScreenCaption);
    // Only an enabled control in a shown window takes the focus; otherwise the focus stays where
    // it was.
    if (QWidget *focus = control(s.focus); focus->isEnabled() && isVisible())
        focus->setFocus();

    for (int t = 0; t < PlayTimerCount; ++t) {
        const int interval = s.timerIntervals[t];
        QTimer *timer = m_timers[t];
        // An interval of zero stops the timer. A running timer with an unchanged interval is left
        // alone, because start() would restart its countdown and each click would put off the next
        // tick.
        if (interval == 0)
            timer->stop();
        else if (!timer->isActive() || timer->interval() != interval)
            timer->start(interval);
    }
}

void SlideShowWindow::refreshClock()
{
    const SlideScreen &s = m_show->screen();
    m_status[0]->setCaption(s.statusDay);
    m_status[1]->setCaption(s.statusDate);
    m_status[2]->setCaption(s.statusTime);
}

void SlideShowWindow::closeWindow()
{
    // Set first, so that run() skips its refresh and closeEvent() accepts without asking the show.
    m_closingByShow = true;
    for (QTimer *timer : m_timers)
        timer->stop();
    m_clock->stop();
    // Ends exec() with Accepted, whereas a system close ends it with Rejected.
    done(QDialog::Accepted);
}

void SlideShowWindow::closeEvent(QCloseEvent *event)
{
    // A system close asks the show first; a refusal leaves the window open and its timers running.
    if (!m_closingByShow && !m_show->closeRequested()) {
        event->ignore();
        return;
    }
    for (QTimer *timer : m_timers)
        timer->stop();
    m_clock->stop();
    event->accept();
    // Not QDialog::closeEvent: it closes through reject(), which the show keeps closed to Escape.
    done(QDialog::Rejected);
}

void SlideShowWindow::reject()
{
    // Escape is no way out of the show; a close asked for by the system goes through closeEvent.
}

void SlideShowWindow::keyPressEvent(QKeyEvent *event)
{
    bool taken = false;
    // The show sees every key first, and its answer decides whether the dialog also gets it.
    run([this, event, &taken] { taken = m_show->keyPressed(event->key()); });
    // Escape never reaches QDialog, whose handling would lead to reject().
    if (!taken && event->key() != Qt::Key_Escape)
        QDialog::keyPressEvent(event);
}

} // namespace quelvarium
