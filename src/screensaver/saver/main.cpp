// quelvarium-saver: the screen saver of The Quelvarium. Shows the pictures of the folder that the
// program's "Install Screen saver" wrote, one every interval, until the person touches a key or the mouse.

#include "platform/qtsettingsstore.h"
#include "screensaver/saversettings.h"
#include "screensaver/savershow.h"
#include "screensaver/ui/saverwindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>
#include <QWindow>

using namespace quelvarium;

namespace {

// xscreensaver hands its hacks the window to draw in through XSCREENSAVER_WINDOW (and says -root);
// -window-id names one too. 0 when there is none: the saver then covers the screen itself.
WId windowToDrawIn(const QCommandLineParser &options)
{
    QString id = options.value(QStringLiteral("window-id"));
    if (id.isEmpty())
        id = qEnvironmentVariable("XSCREENSAVER_WINDOW");
    bool ok = false;
    const qulonglong value = id.trimmed().toULongLong(&ok, 0); // decimal or 0x...
    return ok ? WId(value) : WId(0);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quelvarium-saver"));

    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("The Quelvarium Screen Saver"));
    // xscreensaver passes "-root" with one dash.
    options.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    options.addHelpOption();
    options.addOption(
        {QStringLiteral("root"), QStringLiteral("Draw in the window xscreensaver gives (accepted for "
                                                "xscreensaver; the window comes from "
                                                "XSCREENSAVER_WINDOW).")});
    options.addOption({QStringLiteral("window-id"), QStringLiteral("Draw inside the window with this id."),
                       QStringLiteral("id")});
    options.addOption({QStringLiteral("settings"),
                       QStringLiteral("Folder of The Quelvarium's settings (default: %1).")
                           .arg(QtSettingsStore::defaultFolder()),
                       QStringLiteral("folder")});
    options.process(app);

    const QString folder = options.value(QStringLiteral("settings"));
    QtSettingsStore store(folder.isEmpty() ? QtSettingsStore::defaultFolder() : folder);
    SaverWindow window(readSaverShow(SaverSettings(store)));
    QObject::connect(&window, &SaverWindow::inputSeen, &app, &QCoreApplication::quit);

    const WId host = windowToDrawIn(options);
    QWindow *foreign = host ? QWindow::fromWinId(host) : nullptr;
    if (foreign) {
        window.setEmbedded(true);
        window.setAttribute(Qt::WA_NativeWindow);
        window.windowHandle()->setParent(foreign);
        window.setGeometry(QRect(QPoint(0, 0), foreign->geometry().size()));
        window.show();
    } else {
        window.showFullScreen();
        window.activateWindow();
        window.grabKeyboard();
    }
    window.start();
    return app.exec();
}
