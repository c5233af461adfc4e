#pragma once

#include <QImage>
#include <QScrollArea>

class QLabel;

namespace quelvarium {

// A sales brochure cover in a scrolling window the size of the main window; a right click closes it.
class BrochureWindow : public QScrollArea
{
    Q_OBJECT

public:
    BrochureWindow(const QString &caption, const QImage &picture, QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_picture = nullptr;
};

} // namespace quelvarium
