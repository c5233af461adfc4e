#pragma once

// Watchers of a window's first appearance. The checks and benches that time the start use them: the program
// under QUELVARIUM_EXIT_AFTER_FIRST_PHOTO and the minimal window the bench compares it with use the same.

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <functional>
#include <utility>

namespace quelvarium {

// Runs a function once the watched widget has been painted for the first time, or after fallbackMs should
// it not be painted by then (a window started minimised). It only filters the widget's events, so it takes
// the widget as a QObject and this header stays free of the widgets library.
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QObject *watched, int fallbackMs, std::function<void()> then)
        : QObject(watched), m_then(std::move(then))
    {
        watched->installEventFilter(this);
        QTimer::singleShot(fallbackMs, this, [this] { run(); });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Queued: the paint event is handled first.
        if (event->type() == QEvent::Paint && m_then)
            QTimer::singleShot(0, this, [this] { run(); });
        return false;
    }

private:
    void run()
    {
        if (m_then)
            std::exchange(m_then, {})();
    }

    std::function<void()> m_then;
};

// Runs a function when the window is first exposed (mapped, under X11): at once, before the window is
// painted for the first time.
class AfterFirstExpose : public QObject
{
public:
    AfterFirstExpose(QWindow *window, std::function<void()> then) : QObject(window), m_then(std::move(then))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed() && m_then) {
            watched->removeEventFilter(this);
            std::exchange(m_then, {})();
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

// Says "Window exposed" on standard output when the window is first exposed, which is before its first
// paint.
inline void reportFirstExpose(QWindow *window)
{
    new AfterFirstExpose(window, [] {
        std::printf("Window exposed\n");
        std::fflush(stdout);
    });
}

} // namespace quelvarium
