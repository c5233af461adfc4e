#include "platform/waitguard.h"

#include <QCoreApplication>

#include <algorithm>

namespace quelvarium {

WaitGuard::WaitGuard(std::initializer_list<QObject *> guarded)
{
    for (QObject *object : guarded)
        m_guarded << QPointer<QObject>(object);
}

bool WaitGuard::intact() const
{
    return std::none_of(m_guarded.begin(), m_guarded.end(),
                        [](const QPointer<QObject> &object) { return object.isNull(); });
}

bool WaitGuard::processEvents()
{
    if (!intact())
        return false;
    QCoreApplication::processEvents();
    return intact();
}

} // namespace quelvarium
