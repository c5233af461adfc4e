#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace quelvarium {

// Clipboard, web addresses, outside programs and the end of the process.
class Desktop
{
public:
    virtual ~Desktop() = default;

    virtual void setClipboardImage(const QImage &image) = 0;
    virtual QImage clipboardImage() const = 0;

    // Hands the address to the desktop's default handler without waiting; false when none took it, and
    // for any address isOpenableUrl refuses.
    virtual bool openUrl(const QUrl &url) = 0;
    // Starts a program detached; false when it could not be started.
    virtual bool startProgram(const QString &program, const QStringList &arguments) = 0;
    // Starts a program and waits for its end while the windows keep painting; its exit code, or
    // -1 when it could not be started or crashed.
    virtual int runAndWait(const QString &program, const QStringList &arguments) = 0;
    // Looks a program up on the search path; empty when it is not installed.
    virtual QString findProgram(const QString &name) const = 0;

    // Ends the process at once, without any closing step. In tests it only records the call, so
    // callers must return right after it.
    virtual void endProcessNow() = 0;
};

// Web pages (http, https, with a host) and local files. Other schemes can start programs through the
// desktop's handlers, so an address that came from the content must never reach them.
inline bool isOpenableUrl(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    return scheme == QLatin1String("file") && url.isLocalFile() && url.host().isEmpty();
}

} // namespace quelvarium
