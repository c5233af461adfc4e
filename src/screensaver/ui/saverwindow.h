#pragma once

#include "screensaver/savershow.h"

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <optional>

class QTimer;

namespace quelvarium {

// The screen saver's one window: black, each picture scaled to fit in its middle, or the sentence saying
// why there is nothing to show. Any key, button or wheel, or a mouse moved more than a few pixels, ends it,
// unless it is drawn inside another program's window (that program then decides when it ends).
class SaverWindow : public QWidget
{
    Q_OBJECT

public:
    explicit SaverWindow(SaverShow show, QWidget *parent = nullptr);
    ~SaverWindow() override;

    // Starts the timer of the interval; the first picture is on show already.
    void start();
    // The next picture (the timer's step).
    void showNext();
    // Embedded in another program's window: input is that program's business.
    void setEmbedded(bool embedded) { m_embedded = embedded; }

    int currentIndex() const { return m_index; }
    const QImage &currentPicture() const { return m_picture; }
    const SaverShow &show() const { return m_show; }

signals:
    // The person touched a key or the mouse.
    void inputSeen();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void load(int index);
    void ended();

    SaverShow m_show;
    QTimer *m_timer;
    int m_index = -1;
    QImage m_picture;
    std::optional<QPoint> m_firstMouse;
    bool m_embedded = false;
};

} // namespace quelvarium
