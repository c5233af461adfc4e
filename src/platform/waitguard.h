#pragma once

#include <QEventLoop>
#include <QList>
#include <QObject>
#include <QPointer>

#include <initializer_list>

namespace quelvarium {

// A nested event loop (processEvents, a local QEventLoop, a dialog's exec()) is a door: while it runs, any
// window can be closed and deleted, including the one whose function is waiting. WaitGuard holds by
// QPointer what a function touches after such a loop, runs the loop, and tells whether all of it is still
// there; a function returns at once when it is not.
class WaitGuard
{
public:
    WaitGuard(std::initializer_list<QObject *> guarded);

    // Every guarded object still exists.
    bool intact() const;
    explicit operator bool() const { return intact(); }

    // One round of pending events (a repaint between the chunks of a copy); false when a guarded object
    // went meanwhile.
    bool processEvents();

    // Runs a local event loop until sender emits signal, or until a guarded object is destroyed, which
    // would otherwise leave the loop waiting on a panel or window that no longer exists. False when a
    // guarded object went.
    template <typename Sender, typename Signal> bool waitFor(const Sender *sender, Signal signal)
    {
        if (!intact())
            return false;
        QEventLoop loop;
        QObject::connect(sender, signal, &loop, &QEventLoop::quit);
        for (const QPointer<QObject> &object : m_guarded)
            QObject::connect(object.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
        return intact();
    }

private:
    QList<QPointer<QObject>> m_guarded;
};

} // namespace quelvarium
