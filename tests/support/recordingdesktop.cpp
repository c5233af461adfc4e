#include "recordingdesktop.h"

namespace quelvarium {

bool RecordingDesktop::openUrl(const QUrl &url)
{
    m_urls.append(url);
    return isOpenableUrl(url) && m_openUrlResult;
}

bool RecordingDesktop::startProgram(const QString &program, const QStringList &arguments)
{
    m_started.append({program, arguments});
    return m_startProgramResult;
}

int RecordingDesktop::runAndWait(const QString &program, const QStringList &arguments)
{
    m_waited.append({program, arguments});
    return m_exitCodes.isEmpty() ? 0 : m_exitCodes.dequeue();
}

} // namespace quelvarium
