#pragma once

#include <QLabel>

namespace quelvarium {

// A picture laid over the main window at its natural size. It reports the presses; what they do is
// decided by its owner.
class PictureBox : public QLabel
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setPicture(const QImage &image);
    QImage picture() const { return m_picture; }

signals:
    void leftClicked();
    void rightPressed();
    // Any press, after the signal of its button.
    void pressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QImage m_picture;
};

} // namespace quelvarium
