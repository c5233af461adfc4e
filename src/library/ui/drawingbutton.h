#pragma once

#include <QAbstractButton>
#include <QColor>

namespace quelvarium {

// A drawing of the series as a line of text on its page, in the caption colour that says whether it was
// opened in this run.
class DrawingButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QColor foreColor READ foreColor WRITE setForeColor)

public:
    DrawingButton(int index, const QString &caption, QWidget *parent = nullptr);

    int index() const { return m_index; }
    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor &color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_index;
    QColor m_foreColor{Qt::black};
};

} // namespace quelvarium
