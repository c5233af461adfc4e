#pragma once

#include <QWidget>

class QAbstractButton;

namespace quelvarium {

// Two arrow buttons, the stand-in for the old spin button. Each press, and each repeat while a button
// is held, emits upPressed or downPressed. The arrows are buttons of their own ("Up", "Down") so that
// screen readers and other programs can press them.
class SpinButton : public QWidget
{
    Q_OBJECT

public:
    explicit SpinButton(QWidget *parent = nullptr);

    // Vertical: up above down. Horizontal: down on the left, up on the right.
    Qt::Orientation orientation() const { return m_orientation; }
    void setOrientation(Qt::Orientation orientation);

    QAbstractButton *upButton() const { return m_up; }
    QAbstractButton *downButton() const { return m_down; }

    QSize sizeHint() const override;

signals:
    void upPressed();
    void downPressed();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void layoutButtons();

    QAbstractButton *m_up = nullptr;
    QAbstractButton *m_down = nullptr;
    Qt::Orientation m_orientation = Qt::Vertical;
};

} // namespace quelvarium
