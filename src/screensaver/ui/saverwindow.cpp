/*
 * Runs the slide show in one window. The constructor loads the first picture, and start runs a
 * timer whose timeouts call showNext, which takes the next index from nextSaverPicture and loads
 * it. paintEvent draws the picture scaled to fit and centred on black, or the problem text
 * instead. A key, a mouse button, the wheel, or a mouse move beyond the slack emits inputSeen,
 * except when the window is embedded.
 */
#include "screensaver/ui/saverwindow.h"

#include "views/picturefiles.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace quelvarium {

namespace {
// Mouse jitter and the pointer event a window gets when it appears under the mouse are not the person.
constexpr int kMouseSlack = 10;
} // namespace

SaverWindow::SaverWindow(SaverShow show, QWidget *parent)
    : QWidget(parent), m_show(std::move(show)), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("saverWindow"));
    setWindowTitle(QStringLiteral("The Quelvarium Screen Saver"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setCursor(Qt::BlankCursor);
    setAccessibleName(QStringLiteral("The Quelvarium Screen Saver"));
    // Clamped to at least 100 ms, so a zero or negative interval cannot make the timer fire
    // without pause.
    m_timer->setInterval(std::max(m_show.intervalMs, 100));
    connect(m_timer, &QTimer::timeout, this, &SaverWindow::showNext);
    // With no pictures, m_index stays -1 and the screen stays black or shows the problem.
    if (!m_show.pictures.isEmpty())
        load(0);
}

SaverWindow::~SaverWindow() = default;

void SaverWindow::start()
{
    // A single picture never changes, so it needs no timer.
    if (m_show.pictures.size() > 1)
        m_timer->start();
}

void SaverWindow::showNext()
{
    load(nextSaverPicture(m_index, int(m_show.pictures.size())));
}

void SaverWindow::load(int index)
{
    // A negative index from nextSaverPicture keeps the current picture.
    if (index < 0)
        return;
    m_index = index;
    // A picture that cannot be read leaves the screen black until the next one.
    m_picture = readPicture(m_show.pictures.at(index));
    setAccessibleDescription(m_picture.isNull() ? QString() : m_show.pictures.at(index));
    update();
}

void SaverWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (!m_show.problem.isEmpty()) {
        QFont font = p.font();
        font.setPointSize(16);
        p.setFont(font);
        p.setPen(QColor(0x80, 0xc0, 0xff));
        const QString text =
            m_show.problem + (m_embedded ? QString()
                                         : QStringLiteral("\n\nPress any key or move the mouse to "
                                                          "leave."));
        p.drawText(rect().adjusted(40, 40, -40, -40), Qt::AlignCenter | Qt::TextWordWrap, text);
        return;
    }
    if (m_picture.isNull())
        return;
    // For example, 800x600 in a 1920x1080 window becomes 1440x1080, drawn from x = (1920 - 1440) /
    // 2 = 240.
    const QSize fitted = m_picture.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect place(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(place, m_picture);
}

void SaverWindow::ended()
{
    if (m_embedded)
        return;
    emit inputSeen();
}

void SaverWindow::keyPressEvent(QKeyEvent *)
{
    ended();
}

void SaverWindow::mousePressEvent(QMouseEvent *)
{
    ended();
}

void SaverWindow::wheelEvent(QWheelEvent *)
{
    ended();
}

void SaverWindow::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->globalPosition().toPoint();
    // The first move only records where the pointer is; later moves are measured from there. Moves
    // of 6 and 5 pixels give a distance of 11, which ends the show.
    if (!m_firstMouse) {
        m_firstMouse = at;
        return;
    }
    if ((at - *m_firstMouse).manhattanLength() > kMouseSlack)
        ended();
}

} // namespace quelvarium
