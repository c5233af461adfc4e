#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

class QLabel;
class QScrollBar;

namespace quelvarium {

class ColorButton;
class PictureBox;

// frmScroll, the scrolling picture window of the brochure covers and the series drawings: a black window
// whose viewport (picParent) shows part of a picture box (picChild) as large as its picture, moved by the
// two scroll bars. A right press on the picture or the close button closes it.
class ScrollingPictureWindow : public QWidget
{
    Q_OBJECT

public:
    // The load step: always on top, viewport and picture box at their start, the scroll bars hidden.
    explicit ScrollingPictureWindow(QWidget *parent = nullptr);
    ~ScrollingPictureWindow() override;

    // Loads the picture into the picture box, which takes its size, and into Image1.
    void setPicture(const QImage &picture);
    QImage picture() const;

    // Window position and outer size (frame included), like the old window's Left, Top, Width, Height.
    void setOuterGeometry(const QRect &outer);
    QRect outerGeometry() const { return m_outer; }

    // The drawings' close button sits in the corner between the two bars instead of over the picture.
    void setCloseButtonInCorner(bool corner);

    // Places the viewport, the bars, the picture (as picturePlace says) and the close button for the window's
    // size; run on every resize.
    void LayoutScrollViewer();

    QWidget *picParent() const { return m_viewport; }
    PictureBox *picChild() const { return m_picture; }
    PictureBox *image1() const { return m_image1; }
    QScrollBar *hScroll1() const { return m_horizontal; }
    QScrollBar *vScroll1() const { return m_vertical; }
    ColorButton *ssCommand1() const { return m_close; }
    int barThickness() const;

signals:
    // The window is closing, whoever closed it.
    void unloaded();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitToOuterGeometry();

    QWidget *m_viewport = nullptr;
    PictureBox *m_picture = nullptr;
    PictureBox *m_image1 = nullptr;
    QLabel *m_hint = nullptr;
    QScrollBar *m_horizontal = nullptr;
    QScrollBar *m_vertical = nullptr;
    ColorButton *m_close = nullptr;
    QRect m_outer;
    bool m_outerSet = false;
    bool m_cornerClose = false;
    bool m_unloaded = false;
};

} // namespace quelvarium
