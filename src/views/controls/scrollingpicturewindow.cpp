/*
 * Shows a picture in a black tool window with its own scroll bars. picChild sits inside the
 * picParent viewport and moves to minus each bar's value, and the free LayoutScrollViewer places
 * the viewport, the bars and the Return button on every resize. setOuterGeometry fixes the window
 * so that its frame fills a given rectangle, and the fit is redone on show, on move and once more
 * after showing. A right press on either picture, or the Return button, closes the window. Closing
 * deletes the window and emits unloaded once.
 */
#include "views/controls/scrollingpicturewindow.h"

#include "platform/controls/colorbutton.h"
#include "platform/qt/placewindow.h"
#include "views/controls/picturebox.h"
#include "views/scrolllayout.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>

namespace quelvarium {

namespace {

// Width of the Return button when it sits just past the right end of the horizontal bar.
constexpr int kCornerCloseWidth = 20;

void paintBlack(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::black);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The range 0..100 lasts only until applyBar sets the maximum from the layout.
QScrollBar *designBar(Qt::Orientation orientation, int largeStep, QWidget *parent)
{
    auto *bar = new QScrollBar(orientation, parent);
    bar->setRange(0, 100);
    bar->setSingleStep(10);
    bar->setPageStep(largeStep);
    bar->hide();
    return bar;
}

void applyBar(QScrollBar *bar, const QRect &place, const ScrollBarSetting &setting)
{
    bar->setGeometry(place);
    bar->setMaximum(setting.maximum);
    bar->setEnabled(setting.enabled);
    // A largeStep of 0 or less keeps the page step that designBar set.
    if (setting.largeStep > 0)
        bar->setPageStep(setting.largeStep);
}

} // namespace

ScrollingPictureWindow::ScrollingPictureWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmScroll"));
    // Closing deletes the window, so any pointer kept to it must be a QPointer or be dropped on
    // unloaded.
    setAttribute(Qt::WA_DeleteOnClose);
    paintBlack(this);

    // Image1 and the hint lie under the viewport; only a strip of Image1 above it can be reached.
    m_image1 = new PictureBox(this);
    m_image1->setObjectName(QStringLiteral("Image1"));
    // Scaled contents stretch the image to the label, but setPicture resizes the label to the
    // picture's natural size.
    m_image1->setScaledContents(true);
    m_image1->show();
    m_hint = new QLabel(QStringLiteral("Click image to zoom in and zoom out."), this);
    m_hint->setObjectName(QStringLiteral("Label1"));
    m_hint->move(10, 40);

    m_viewport = new QWidget(this);
    m_viewport->setObjectName(QStringLiteral("picParent"));
    paintBlack(m_viewport);
    m_picture = new PictureBox(m_viewport);
    m_picture->setObjectName(QStringLiteral("picChild"));
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    paintBlack(m_picture);
    m_picture->move(0, 0);
    m_picture->show();
    // Neither picture shows PictureBox's copy tip, and a right press on either closes the window.
    for (PictureBox *box : {m_picture, m_image1}) {
        box->setToolTip(QString());
        connect(box, &PictureBox::rightPressed, this, &QWidget::close);
    }
    // eventFilter hands the viewport's wheel events to the bars.
    m_viewport->installEventFilter(this);

    m_horizontal = designBar(Qt::Horizontal, 100, this);
    m_horizontal->setObjectName(QStringLiteral("HScroll1"));
    m_vertical = designBar(Qt::Vertical, 40, this);
    m_vertical->setObjectName(QStringLiteral("VScroll1"));
    // The picture moves opposite to the bar: value 50 puts its left edge at x -50 inside the
    // viewport.
    connect(m_horizontal, &QScrollBar::valueChanged, this,
            [this](int value) { m_picture->move(-value, m_picture->y()); });
    connect(m_vertical, &QScrollBar::valueChanged, this,
            [this](int value) { m_picture->move(m_picture->x(), -value); });

    m_close = new ColorButton(QStringLiteral("Return"), this);
    m_close->setObjectName(QStringLiteral("SSCommand1"));
    connect(m_close, &QAbstractButton::clicked, this, &QWidget::close);

    m_viewport->show();
    PlaceWindow(this, true);
}

ScrollingPictureWindow::~ScrollingPictureWindow() = default;

void ScrollingPictureWindow::setPicture(const QImage &picture)
{
    m_picture->setPicture(picture);
    m_image1->setPicture(picture);
    // The accessible name is taken from the title at this moment, so the title has to be set
    // before the picture.
    const QString name = windowTitle().simplified();
    m_picture->setAccessibleName(name);
    m_image1->setAccessibleName(name);
}

QImage ScrollingPictureWindow::picture() const
{
    return m_picture->picture();
}

int ScrollingPictureWindow::barThickness() const
{
    // The style's scroll bar thickness, which the layout reserves for each bar.
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

void ScrollingPictureWindow::setOuterGeometry(const QRect &outer)
{
    m_outer = outer;
    m_outerSet = true;
    fitToOuterGeometry();
}

void ScrollingPictureWindow::fitToOuterGeometry()
{
    if (!m_outerSet)
        return;
    // The frame is known only once the window system has decorated the window.
    const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
    // Example: an outer size of 800x600 with a 16x39 frame gives a client of 784x561; a frame
    // larger than the outer size gives 0.
    const QSize client = (m_outer.size() - frame).expandedTo(QSize(0, 0));
    // Only changed values are applied, since moveEvent and resizeEvent lead back here.
    if (pos() != m_outer.topLeft())
        move(m_outer.topLeft());
    // setFixedSize pins the minimum and maximum, so a window that is not yet fixed gets fixed even
    // at its present size.
    if (client != size() || minimumSize() != maximumSize())
        setFixedSize(client);
}

void ScrollingPictureWindow::setCloseButtonInCorner(bool corner)
{
    m_cornerClose = corner;
    LayoutScrollViewer();
}

void ScrollingPictureWindow::LayoutScrollViewer()
{
    // Computed from the window size, the bar thickness and the picture size; picturePlace then
    // positions the picture from the layout and the bars' current values.
    const ScrollViewerLayout l = quelvarium::LayoutScrollViewer(size(), barThickness(), m_picture->size());
    m_viewport->setGeometry(l.viewport);
    applyBar(m_horizontal, l.horizontalBar, l.horizontal);
    applyBar(m_vertical, l.verticalBar, l.vertical);
    m_picture->move(picturePlace(l, m_picture->size(), QPoint(m_horizontal->value(), m_vertical->value())));
    // In the corner, the button takes 20 pixels right after the horizontal bar, on the same row;
    // otherwise it takes the layout's place.
    if (m_cornerClose)
        m_close->setGeometry(l.horizontalBar.right() + 1, l.horizontalBar.top(), kCornerCloseWidth,
                             l.horizontalBar.height());
    else
        m_close->setGeometry(l.closeButton);
    // Raised above the viewport and the images so they stay on top, and Return takes the focus.
    m_horizontal->raise();
    m_vertical->raise();
    m_close->raise();
    m_close->setFocus();
}

void ScrollingPictureWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayoutScrollViewer();
}

void ScrollingPictureWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Fitted first, because the frame can be measured only once the window is visible.
    fitToOuterGeometry();
    LayoutScrollViewer();
    // A window manager may add its decorations only after the window is mapped; fit again once it has.
    QTimer::singleShot(0, this, &ScrollingPictureWindow::fitToOuterGeometry);
}

void ScrollingPictureWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // The window manager reports its frame by moving the window into it.
    fitToOuterGeometry();
}

void ScrollingPictureWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // An ignored close keeps the window. m_unloaded keeps a second accepted close from emitting
    // again.
    if (event->isAccepted() && !m_unloaded) {
        m_unloaded = true;
        PlaceWindow(this, false);
        emit unloaded();
    }
}

bool ScrollingPictureWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_viewport && event->type() == QEvent::Wheel) {
        // The wheel scrolls the picture as the bars would; sideways with Shift or a sideways wheel.
        const auto *wheel = static_cast<QWheelEvent *>(event);
        const bool sideways = wheel->modifiers().testFlag(Qt::ShiftModifier) ||
                              qAbs(wheel->angleDelta().x()) > qAbs(wheel->angleDelta().y());
        QScrollBar *bar = sideways ? m_horizontal : m_vertical;
        // Forwarded only to a visible, enabled bar, but consumed either way, so it never passes on
        // to the window.
        if (bar->isVisible() && bar->isEnabled())
            QCoreApplication::sendEvent(bar, event);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quelvarium
