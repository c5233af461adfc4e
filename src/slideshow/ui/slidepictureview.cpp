/*
 * Paints one picture centred in its control, scaled to fit with its proportions kept. It turns
 * mouse presses and releases into the four signals the show window connects to the slide show.
 */
#include "slideshow/ui/slidepictureview.h"

#include <QMouseEvent>
#include <QPainter>

namespace quelvarium {

SlidePictureView::SlidePictureView(QWidget *parent) : QWidget(parent)
{
    // The margins beside a scaled picture are left unpainted, so Qt must fill the background
    // behind them.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void SlidePictureView::setImage(const QImage &image)
{
    // refresh() sets every picture again after each operation; an unchanged image is skipped
    // without a repaint, while a null image always goes through.
    if (image.cacheKey() == m_cacheKey && !image.isNull())
        return;
    m_image = image;
    m_cacheKey = image.cacheKey();
    update();
}

void SlidePictureView::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QSize drawn = m_image.size().scaled(size(), Qt::KeepAspectRatio);
    if (m_image.size() == size())
        drawn = size();
    // For example, a 400×300 image in an 800×400 control is drawn at 533×400, starting at x 133.
    const QRect target(QPoint((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), drawn);
    painter.drawImage(target, m_image);
}

void SlidePictureView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit leftPressed();
    else if (event->button() == Qt::RightButton)
        emit rightPressed();
}

void SlidePictureView::mouseReleaseEvent(QMouseEvent *event)
{
    emit released();
    // released comes for any button; clicked comes only when the release is still inside the
    // control.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace quelvarium
