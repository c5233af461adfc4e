#pragma once

#include "platform/desktop.h"

#include <QHash>
#include <QList>
#include <QQueue>

namespace quelvarium {

struct ProgramCall
{
    QString program;
    QStringList arguments;
};

// Keeps the clipboard in memory and records every address opened and program started. Like the real
// one it refuses addresses that isOpenableUrl refuses (they are recorded all the same). Exit codes
// of waited-for programs come from a queue (0 once it is empty); findProgram knows only the
// programs given to addProgram.
class RecordingDesktop : public Desktop
{
public:
    void setClipboardImage(const QImage &image) override { m_clipboard = image; }
    QImage clipboardImage() const override { return m_clipboard; }

    bool openUrl(const QUrl &url) override;
    bool startProgram(const QString &program, const QStringList &arguments) override;
    int runAndWait(const QString &program, const QStringList &arguments) override;
    QString findProgram(const QString &name) const override { return m_programs.value(name); }
    void endProcessNow() override { ++m_endProcessCalls; }

    void setOpenUrlResult(bool result) { m_openUrlResult = result; }
    void setStartProgramResult(bool result) { m_startProgramResult = result; }
    void queueExitCode(int exitCode) { m_exitCodes.enqueue(exitCode); }
    void addProgram(const QString &name, const QString &path) { m_programs.insert(name, path); }

    const QList<QUrl> &openedUrls() const { return m_urls; }
    const QList<ProgramCall> &startedPrograms() const { return m_started; }
    const QList<ProgramCall> &waitedPrograms() const { return m_waited; }
    int endProcessCalls() const { return m_endProcessCalls; }
    bool processEnded() const { return m_endProcessCalls > 0; }

private:
    QImage m_clipboard;
    QList<QUrl> m_urls;
    QList<ProgramCall> m_started;
    QList<ProgramCall> m_waited;
    QQueue<int> m_exitCodes;
    QHash<QString, QString> m_programs;
    bool m_openUrlResult = true;
    bool m_startProgramResult = true;
    int m_endProcessCalls = 0;
};

} // namespace quelvarium
