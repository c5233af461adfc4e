#include "views/ui/brochurewindow.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

namespace quelvarium {

BrochureWindow::BrochureWindow(const QString &caption, const QImage &picture, QWidget *parent)
    : QScrollArea(parent)
{
    setWindowFlag(Qt::Window);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setToolTip(QStringLiteral("Click the Right mouse button to close."));
    m_picture = new QLabel;
    m_picture->setPixmap(QPixmap::fromImage(picture));
    m_picture->resize(picture.size());
    m_picture->setToolTip(toolTip());
    m_picture->setAccessibleName(caption.simplified());
    m_picture->installEventFilter(this);
    viewport()->installEventFilter(this);
    setWidget(m_picture);
}

void BrochureWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        close();
    else
        QScrollArea::mousePressEvent(event);
}

bool BrochureWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        close();
        return true;
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace quelvarium
