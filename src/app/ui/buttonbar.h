#pragma once

#include <QList>
#include <QWidget>

class QAbstractButton;

namespace quelvarium {

// The row of buttons across the top of the main window that stands in for its hidden menu bar:
// mnuButton(0..10), shown left to right as 0, 1, 2, 3, 4, 5, 10, 6, 7, 8; button 9 exists but stays hidden.
class ButtonBar : public QObject
{
    Q_OBJECT

public:
    static constexpr int Count = 11;

    explicit ButtonBar(QWidget *window);

    // Places the shown buttons in one row from left, sharing width between them by the length of their
    // captions, each overlapping its neighbour by one pixel.
    void layOut(int left, int top, int width, int height);

    QAbstractButton *button(int index) const { return m_buttons.at(index); }
    static const QList<int> &shownOrder();
    static QString caption(int index);

signals:
    void pressed(int index);

private:
    QList<QAbstractButton *> m_buttons;
};

} // namespace quelvarium
