#pragma once

#include <QPixmap>
#include <QRegion>
#include <QWidget>

namespace quelvarium {

// The dark stage behind the main window's photo. Every photo step uncovers some of it; each part is drawn
// once into a pixmap and copied from there, and it is opaque, so nothing behind it is painted first.
class PhotoStage : public QWidget
{
public:
    explicit PhotoStage(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_background;
    QRegion m_drawn; // the parts of m_background drawn so far
    bool m_completionQueued = false;
};

} // namespace quelvarium
