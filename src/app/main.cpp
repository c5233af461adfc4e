#include "app/appcontext.h"
#include "app/appshell.h"
#include "app/shellservices.h"
#include "platform/qt/qtplatform.h"

#include <QApplication>
#include <QStandardPaths>

using namespace quelvarium;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quelvarium"));
    // The closing step ends the run; the last window closing must not end it before that step.
    QApplication::setQuitOnLastWindowClosed(false);

    QtPlatform platform(QStringLiteral("The Quelvarium"));
    AppContext context;
    AppShell shell(platform.services(), context);
    const StartOptions options{
        startFolderFrom(qEnvironmentVariable("QUELVARIUM_HOME"), QCoreApplication::applicationDirPath()),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), app.arguments()};
    if (!shell.start(options))
        return 0;
    return app.exec();
}
