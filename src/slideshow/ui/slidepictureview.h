#pragma once

#include <QImage>
#include <QWidget>

namespace quelvarium {

// A picture control of the slide show: draws its picture over the whole control (keeping the picture's
// proportions when stretched into a control of another shape) and reports the mouse.
class SlidePictureView : public QWidget
{
    Q_OBJECT

public:
    explicit SlidePictureView(QWidget *parent = nullptr);

    void setImage(const QImage &image);
    const QImage &image() const { return m_image; }

signals:
    void leftPressed();
    void rightPressed();
    void released();
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage m_image;
    qint64 m_cacheKey = 0;
};

} // namespace quelvarium
