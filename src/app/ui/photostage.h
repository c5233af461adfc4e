#pragma once

#include <QPixmap>
#include <QWidget>

namespace quelvarium {

// The dark stage behind the main window's photo. Every photo step uncovers some of it; it is drawn once
// into a pixmap and copied from there, and it is opaque, so nothing behind it is painted first.
class PhotoStage : public QWidget
{
public:
    explicit PhotoStage(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_background;
};

} // namespace quelvarium
