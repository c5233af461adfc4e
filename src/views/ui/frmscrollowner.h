#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace quelvarium {

class FrmScroll;

// The program's one scrolling picture window: the brochure and the series both open their pictures
// through it, and opening one closes the other.
class FrmScrollOwner : public QObject
{
    Q_OBJECT

public:
    // The window is created over mainWindow; onUnload runs whenever it closes, by whatever way.
    explicit FrmScrollOwner(QWidget *mainWindow, std::function<void()> onUnload = {});
    ~FrmScrollOwner() override;

    void setUnloadHook(std::function<void()> onUnload) { m_onUnload = std::move(onUnload); }

    // Closes the window that is open, if any, and creates a new one, not yet shown.
    FrmScroll *create();
    // Closes the window if it is open.
    void close();
    FrmScroll *window() const;
    QWidget *mainWindow() const { return m_mainWindow; }

private:
    QWidget *m_mainWindow;
    std::function<void()> m_onUnload;
    QPointer<FrmScroll> m_window;
};

} // namespace quelvarium
