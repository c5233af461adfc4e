#pragma once

#include <QList>
#include <QRect>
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
    // captions, each overlapping its neighbour by one pixel. The captions are measured by fitCaptions():
    // until then the buttons share the row equally.
    void layOut(int left, int top, int width, int height);
    // Shares the row by the captions' lengths, once. Measuring text loads the bar's font, which the window
    // does not need to be mapped: the main window calls this when it is first exposed, before its first
    // paint, or when its buttons' places are asked for.
    void fitCaptions();

    QAbstractButton *button(int index) const { return m_buttons.at(index); }
    static const QList<int> &shownOrder();
    static QString caption(int index);

signals:
    void pressed(int index);

private:
    void place(const QList<int> &widths);

    QList<QAbstractButton *> m_buttons;
    QRect m_row;
    bool m_captionsFitted = false;
};

} // namespace quelvarium
