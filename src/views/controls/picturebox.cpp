/*
 * Holds an image at its natural size so the owner can copy it out later, and turns each mouse
 * press into signals for the owner.
 */
#include "views/controls/picturebox.h"

#include <QMouseEvent>
#include <QPixmap>

namespace quelvarium {

PictureBox::PictureBox(QWidget *parent) : QLabel(parent)
{
    setToolTip(QStringLiteral("Click the Right mouse button to copy"));
    setFrameShape(QFrame::NoFrame);
    setContentsMargins(0, 0, 0, 0);
    hide();
}

void PictureBox::setPicture(const QImage &image)
{
    m_picture = image;
    setPixmap(QPixmap::fromImage(image));
    resize(image.size());
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit leftClicked();
    else if (event->button() == Qt::RightButton)
        emit rightPressed();
    // Sent after leftClicked or rightPressed, and also for other buttons, which have no signal of
    // their own.
    emit pressed();
}

} // namespace quelvarium
