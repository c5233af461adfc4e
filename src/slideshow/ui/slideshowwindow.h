#pragma once

#include "slideshow/slideshow.h"

#include <QDialog>
#include <array>
#include <memory>

class QLineEdit;
class QTimer;

namespace quelvarium {

class ColorButton;
class Panel3D;
class SlidePictureView;
class SpinButton;

// The slide-show window frmSlide: borderless, black, over the main window, drawing the SlideShow's screen
// and passing every button, key, mouse press and timer tick to it. One window is one opening.
class SlideShowWindow : public QDialog, private SlideView
{
    Q_OBJECT

public:
    SlideShowWindow(const SlideShowContext &context, SlideShowHooks hooks, QWidget *parent = nullptr);
    ~SlideShowWindow() override;

    SlideShow &slideShow() { return *m_show; }
    // Runs the opening steps and shows the window; returns once it has closed.
    void OpenSlideShow();
    // The opening steps and the window shown, without waiting for its end.
    void begin();

    QWidget *control(SlideControl control) const { return m_controls[size_t(control)]; }
    SlidePictureView *picture(int index) const { return m_pictures[size_t(index - 1)]; } // 1 = Image1
    Panel3D *titlePanel() const { return m_panYear; }
    Panel3D *photoNumberPanel() const { return m_photoNumber; }
    Panel3D *intervalPanel() const { return m_interval; }
    Panel3D *statusPanel(int i) const { return m_status[size_t(i)]; } // day, date, time
    QWidget *controlPanel() const { return m_panel; }
    QLineEdit *fileNameBox() const { return m_fileName; }
    QTimer *timer(PlayTimer t) const { return m_timers[size_t(t)]; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;

private:
    void refresh() override;
    void closeWindow() override;
    void refreshClock();
    // Runs an operation of the show, then draws the result.
    template <typename Operation> void run(Operation operation);

    void buildPanel();
    ColorButton *addButton(SlideControl control, const QString &caption, const QRect &twips,
                           const QString &toolTip = {});
    Panel3D *addPanel(const QRect &twips, const QString &caption = {});
    void placePicture(SlidePictureView *view, const SlidePicture &picture);

    std::unique_ptr<SlideShow> m_show;
    std::array<QWidget *, SlideControlCount> m_controls{};
    std::array<SlidePictureView *, 4> m_pictures{};
    std::array<QTimer *, PlayTimerCount> m_timers{};
    std::array<Panel3D *, 3> m_status{};
    QTimer *m_clock = nullptr;
    QWidget *m_panel = nullptr;
    Panel3D *m_panYear = nullptr;
    Panel3D *m_photoNumber = nullptr;
    Panel3D *m_interval = nullptr;
    QLineEdit *m_fileName = nullptr;
    bool m_closingByShow = false;
};

} // namespace quelvarium
