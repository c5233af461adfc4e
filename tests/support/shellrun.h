#pragma once

#include "app/appcontext.h"
#include "app/ui/appshell.h"
#include "app/ui/mainwindow.h"
#include "contentfixture.h"
#include "fakeplatform.h"

#include <QSize>
#include <QStringList>
#include <memory>

namespace quelvarium {

// The whole program, as main builds it, on a fixture tree and the scripted platform, on a screen large
// enough for the main window at its full size. A test derives from it to add what it drives or reads back.
struct ShellRun
{
    ShellRun() { platform.system.setScreenSize(QSize(1600, 1000)); }
    explicit ShellRun(const QStringList &photoNames) : content(photoNames)
    {
        platform.system.setScreenSize(QSize(1600, 1000));
    }

    bool start(const QStringList &arguments = {QStringLiteral("quelvarium")})
    {
        shell = std::make_unique<AppShell>(platform.services(), context);
        return shell->start({content.root(), content.userFolder(), arguments, cacheFolder});
    }
    // Ends the run and leaves the state as a new process finds it, for a test that starts the program again.
    void stop()
    {
        shell.reset();
        context = AppContext();
    }
    MainWindow &form() const { return *shell->mainWindow(); }

    ContentFixture content;
    FakePlatform platform;
    // The per-user cache handed to the start; empty, as by default: no search index is kept.
    QString cacheFolder;
    AppContext context;
    std::unique_ptr<AppShell> shell;
};

} // namespace quelvarium
