#include "qtdesktop.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <cstdlib>

namespace quelvarium {

void QtDesktop::setClipboardImage(const QImage &image)
{
    QGuiApplication::clipboard()->setImage(image);
}

QImage QtDesktop::clipboardImage() const
{
    return QGuiApplication::clipboard()->image();
}

bool QtDesktop::openUrl(const QUrl &url)
{
    return isOpenableUrl(url) && QDesktopServices::openUrl(url);
}

bool QtDesktop::startProgram(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

int QtDesktop::runAndWait(const QString &program, const QStringList &arguments)
{
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    process.start(program, arguments);
    // Windows keep painting while the program runs; clicks and keys wait, so no handler runs twice.
    if (process.state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (process.error() == QProcess::FailedToStart || process.exitStatus() == QProcess::CrashExit)
        return -1;
    return process.exitCode();
}

QString QtDesktop::findProgram(const QString &name) const
{
    return QStandardPaths::findExecutable(name);
}

void QtDesktop::endProcessNow()
{
    // At once, like the old End: no destructors, no closing steps, no settings written.
    std::_Exit(0);
}

} // namespace quelvarium
