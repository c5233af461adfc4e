#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace quelvarium {

class ScrollingPictureWindow;

// The program's one scrolling picture window: the brochure and the series both open their pictures
// through it, and opening one closes the other.
class ScrollingPictureOwner : public QObject
{
    Q_OBJECT

public:
    // The window is created over mainWindow; onUnload runs whenever it closes, by whatever way.
    explicit ScrollingPictureOwner(QWidget *mainWindow, std::function<void()> onUnload = {});
    ~ScrollingPictureOwner() override;

    void setUnloadHook(std::function<void()> onUnload) { m_onUnload = std::move(onUnload); }

    // Closes the window that is open, if any, and creates a new one, not yet shown.
    ScrollingPictureWindow *create();
    // Closes the window if it is open.
    void close();
    ScrollingPictureWindow *window() const;
    QWidget *mainWindow() const { return m_mainWindow; }

private:
    QWidget *m_mainWindow;
    std::function<void()> m_onUnload;
    QPointer<ScrollingPictureWindow> m_window;
};

} // namespace quelvarium
