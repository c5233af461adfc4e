/*
 * Two arrow buttons that emit upPressed or downPressed, stacked for a vertical control or side by
 * side for a horizontal one. The arrow buttons repeat while held and never take focus, so the
 * control itself takes tab focus and its key handler emits the same two signals. Children are
 * placed by hand on every resize and orientation change.
 */
#include "spinbutton.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace quelvarium {

namespace {

enum class Arrow
{
    Up,
    Down,
    Left,
    Right
};

class ArrowButton : public QAbstractButton
{
public:
    ArrowButton(Arrow arrow, QWidget *parent) : QAbstractButton(parent), m_arrow(arrow)
    {
        setAttribute(Qt::WA_Hover);
        // Tab focus lands on the SpinButton, whose key handler does the keyboard's work.
        setFocusPolicy(Qt::NoFocus);
        setAutoRepeat(true);
        // A held button first repeats after 400 ms, then every 120 ms.
        setAutoRepeatDelay(400);
        setAutoRepeatInterval(120);
    }

    void setArrow(Arrow arrow)
    {
        m_arrow = arrow;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        // At most 4 px and a quarter of the shorter side.
        const qreal radius = std::min<qreal>(4.0, std::min(frame.width(), frame.height()) / 4.0);
        QPainterPath shape;
        shape.addRoundedRect(frame, radius, radius);

        QColor back(0x36, 0x3c, 0x46);
        if (underMouse() && isEnabled())
            back = back.lighter(120);
        QLinearGradient body(frame.topLeft(), frame.bottomLeft());
        // Pressed darkens the top of the gradient for a sunken look.
        body.setColorAt(0, isDown() ? back.darker(135) : back.lighter(130));
        body.setColorAt(1, isDown() ? back.darker(105) : back.darker(115));
        painter.fillPath(shape, body);
        painter.setPen(QPen(QColor(255, 255, 255, isDown() ? 30 : 60), 1.0));
        painter.drawPath(shape);

        // A triangle filling about half of the shorter side.
        const qreal side = std::min(frame.width(), frame.height()) * 0.5;
        // Pressed shifts the arrow half a pixel right and down.
        const QPointF c = frame.center() + QPointF(isDown() ? 0.5 : 0, isDown() ? 0.5 : 0);
        // An 18 px wide button (frame 17) gets side 8.5 and h 4.25: a triangle 8.5 px across.
        const qreal h = side / 2;
        QPolygonF triangle;
        switch (m_arrow) {
        case Arrow::Up:
            // The tip reaches one pixel beyond the half-height.
            triangle << QPointF(c.x() - h, c.y() + h / 2) << QPointF(c.x() + h, c.y() + h / 2)
                     << QPointF(c.x(), c.y() - h / 2 - 1);
            break;
        case Arrow::Down:
            triangle << QPointF(c.x() - h, c.y() - h / 2) << QPointF(c.x() + h, c.y() - h / 2)
                     << QPointF(c.x(), c.y() + h / 2 + 1);
            break;
        case Arrow::Left:
            triangle << QPointF(c.x() + h / 2, c.y() - h) << QPointF(c.x() + h / 2, c.y() + h)
                     << QPointF(c.x() - h / 2 - 1, c.y());
            break;
        case Arrow::Right:
            triangle << QPointF(c.x() - h / 2, c.y() - h) << QPointF(c.x() - h / 2, c.y() + h)
                     << QPointF(c.x() + h / 2 + 1, c.y());
            break;
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(isEnabled() ? QColor(0xf2, 0xf4, 0xf7) : QColor(0x80, 0x86, 0x90));
        painter.drawPolygon(triangle);
    }

private:
    Arrow m_arrow;
};

} // namespace

SpinButton::SpinButton(QWidget *parent) : QWidget(parent)
{
    // Both are children of this widget, so they are deleted with it.
    m_up = new ArrowButton(Arrow::Up, this);
    m_down = new ArrowButton(Arrow::Down, this);
    m_up->setAccessibleName(tr("Up"));
    m_down->setAccessibleName(tr("Down"));
    // "pressed" comes once per press, once per repeat and once per click from the keyboard or a screen
    // reader, which is when the old control fired.
    connect(m_up, &QAbstractButton::pressed, this, &SpinButton::upPressed);
    connect(m_down, &QAbstractButton::pressed, this, &SpinButton::downPressed);
    setFocusPolicy(Qt::TabFocus);
    layoutButtons();
}

void SpinButton::setOrientation(Qt::Orientation orientation)
{
    m_orientation = orientation;
    // Horizontal turns up into a right arrow and down into a left one; both pointers are always
    // the ArrowButtons the constructor made.
    static_cast<ArrowButton *>(m_up)->setArrow(orientation == Qt::Vertical ? Arrow::Up : Arrow::Right);
    static_cast<ArrowButton *>(m_down)->setArrow(orientation == Qt::Vertical ? Arrow::Down : Arrow::Left);
    layoutButtons();
}

QSize SpinButton::sizeHint() const
{
    return m_orientation == Qt::Vertical ? QSize(18, 24) : QSize(36, 18);
}

void SpinButton::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The children are placed by hand, so they follow each resize.
    layoutButtons();
}

void SpinButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Plus:
        emit upPressed();
        break;
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Minus:
        emit downPressed();
        break;
    default:
        // Other keys, such as Tab, go to QWidget.
        QWidget::keyPressEvent(event);
    }
}

void SpinButton::layoutButtons()
{
    const QRect r = rect();
    if (m_orientation == Qt::Vertical) {
        // An odd height gives the extra pixel to the lower button: 25 splits into 12 and 13.
        const int half = r.height() / 2;
        m_up->setGeometry(0, 0, r.width(), half);
        m_down->setGeometry(0, half, r.width(), r.height() - half);
    } else {
        const int half = r.width() / 2;
        // Down (left arrow) sits on the left and up on the right, which gets the extra pixel of an
        // odd width.
        m_down->setGeometry(0, 0, half, r.height());
        m_up->setGeometry(half, 0, r.width() - half, r.height());
    }
}

} // namespace quelvarium
