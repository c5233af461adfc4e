#include "app/appcontext.h"
#include "app/shellservices.h"
#include "app/ui/appshell.h"
#include "app/ui/mainwindow.h"
#include "platform/qt/qtplatform.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

using namespace quelvarium;

namespace {

// Where an installed program finds its content: relative to its own folder, so that a package unpacked
// anywhere (dpkg -x into a scratch root) still finds the content that came with it.
QString installedContentFolder(const QString &applicationDir)
{
    const QString configured = QStringLiteral(QUELVARIUM_CONTENT_FROM_BINDIR);
    return QDir::cleanPath(QDir(applicationDir).absoluteFilePath(configured));
}

// The icon of the installed desktop entry; found beside the program too when the theme does not know it
// (a package unpacked anywhere).
QIcon programIcon(const QString &applicationDir)
{
    const QIcon themed = QIcon::fromTheme(QStringLiteral("org.quelvarium.Quelvarium"));
    if (!themed.isNull())
        return themed;
    // Read as the PNG it is: given a file name, QIcon (and QImageReader left to guess) first asks every
    // image plugin whether it reads the file, which loads them all and costs the start-up milliseconds.
    const QString file = QDir(applicationDir).absoluteFilePath(QStringLiteral(QUELVARIUM_ICON_FROM_BINDIR));
    if (!QFileInfo::exists(file))
        return {}; // a program run from its build folder
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

// For install checks: the start-up has shown a photo in the main window, said on standard output.
int reportFirstPhoto(const AppShell &shell, const AppContext &context)
{
    const MainWindow *form = shell.mainWindow();
    const QLabel *photo = form ? form->photo() : nullptr;
    if (!form || !form->isVisible() || !photo || !photo->isVisible() || photo->pixmap().isNull()) {
        std::fprintf(stderr, "No photo is shown in the main window\n");
        return 1;
    }
    std::printf("First photo shown: %s (%s)\n", qPrintable(context.catalog.browser.CurrentPhotoPath),
                qPrintable(photo->accessibleName()));
    // At once, not at exit: a bench times the start-up up to this line.
    std::fflush(stdout);
    return 0;
}

// Runs a function once the watched widget has been painted for the first time.
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QWidget *watched, std::function<void()> then) : QObject(watched), m_then(std::move(then))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_then) {
            // Queued: the paint event is handled first.
            QTimer::singleShot(0, watched, std::exchange(m_then, {}));
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quelvarium"));
    // Ties the windows to the installed desktop entry, for its icon and name in the task bar.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quelvarium.Quelvarium"));
    // The closing step ends the run; the last window closing must not end it before that step.
    QApplication::setQuitOnLastWindowClosed(false);
    const QString applicationDir = QCoreApplication::applicationDirPath();
    QApplication::setWindowIcon(programIcon(applicationDir));

    QtPlatform platform(QStringLiteral("The Quelvarium"));
    AppContext context;
    AppShell shell(platform.services(), context);
    const StartOptions options{startFolderFrom(qEnvironmentVariable("QUELVARIUM_HOME"), applicationDir,
                                               installedContentFolder(applicationDir)),
                               QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                               app.arguments(),
                               QStandardPaths::writableLocation(QStandardPaths::CacheLocation)};
    if (!shell.start(options))
        return 0;
    if (qEnvironmentVariableIsSet("QUELVARIUM_EXIT_AFTER_FIRST_PHOTO")) {
        auto reported = std::make_shared<bool>(false);
        const auto report = [&app, &shell, &context, reported] {
            if (!std::exchange(*reported, true))
                app.exit(reportFirstPhoto(shell, context));
        };
        // Once the photo is on the screen; at once when there is none to wait for, and in any case
        // after a few seconds, should the window never be painted.
        QLabel *photo = shell.mainWindow() ? shell.mainWindow()->photo() : nullptr;
        if (photo && photo->isVisible())
            new AfterFirstPaint(photo, report);
        else
            QTimer::singleShot(0, &app, report);
        QTimer::singleShot(10000, &app, report);
    }
    return app.exec();
}
