#include "fontwarmup.h"

#include <QFontDatabase>
#include <QStringList>
#include <QThread>
#include <fontconfig/fontconfig.h>

namespace quelvarium {

FontWarmUp::FontWarmUp()
{
    // Qt takes the first thread that asks for its thread data as the program's main thread: this one, before
    // the worker below can.
    QThread::currentThread();
    m_thread = std::thread([this] { run(); });
}

FontWarmUp::~FontWarmUp()
{
    finish();
}

void FontWarmUp::applicationCreated()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_next == Next::Wait)
            m_next = Next::ListFonts;
    }
    m_changed.notify_one();
}

void FontWarmUp::finish()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_next == Next::Wait)
            m_next = Next::Stop;
    }
    m_changed.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

void FontWarmUp::run()
{
    FcInit();
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_next != Next::Wait; });
        if (m_next == Next::Stop)
            return;
    }
    QFontDatabase::families();
}

} // namespace quelvarium
