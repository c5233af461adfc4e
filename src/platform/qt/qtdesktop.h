#pragma once

#include "platform/desktop.h"

namespace quelvarium {

// The clipboard, the desktop's URL handler and outside programs through Qt.
class QtDesktop : public Desktop
{
public:
    void setClipboardImage(const QImage &image) override;
    QImage clipboardImage() const override;
    bool openUrl(const QUrl &url) override;
    bool startProgram(const QString &program, const QStringList &arguments) override;
    int runAndWait(const QString &program, const QStringList &arguments) override;
    QString findProgram(const QString &name) const override;
    [[noreturn]] void endProcessNow() override;
};

} // namespace quelvarium
