#include "app/appcontext.h"
#include "app/contentreadahead.h"
#include "app/firstscreenwatch.h"
#include "app/fontwarmup.h"
#include "app/shellservices.h"
#include "app/ui/appshell.h"
#include "app/ui/mainwindow.h"
#include "catalog/contentpaths.h"
#include "platform/qt/qtplatform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <filesystem>

using namespace quelvarium;

namespace {

// Where an installed program finds its content: relative to its own folder, so that a package unpacked
// anywhere (dpkg -x into a scratch root) still finds the content that came with it.
QString installedContentFolder(const QString &applicationDir)
{
    const QString configured = QStringLiteral(QUELVARIUM_CONTENT_FROM_BINDIR);
    return QDir::cleanPath(QDir(applicationDir).absoluteFilePath(configured));
}

// The program's folder before the QApplication exists, from the link Qt itself reads once it does; empty
// where there is no such link.
QString programFolderBeforeTheApplication()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? QString() : QFile::decodeName(program.parent_path().c_str());
}

// The folder the start reads its content from, for a program in applicationDir.
QString startFolderOf(const QString &applicationDir)
{
    return startFolderFrom(qEnvironmentVariable("QUELVARIUM_HOME"), applicationDir,
                           installedContentFolder(applicationDir));
}

// The program folder the start will read from, as far as it can be told before the application exists.
QString likelyProgramFolder()
{
    const QString dir = programFolderBeforeTheApplication();
    return dir.isEmpty() ? QString() : ContentPaths::programFolderOf(startFolderOf(dir));
}

// The icon of the installed desktop entry, read from beside the program (where the package puts it) before
// the icon theme is asked: a theme lookup walks every folder of every installed theme, which costs more
// than the first screen's photo.
QIcon programIcon(const QString &applicationDir)
{
    // Read as the PNG it is: given a file name, QIcon (and QImageReader left to guess) first asks every
    // image plugin whether it reads the file, which loads them all.
    const QString file = QDir(applicationDir).absoluteFilePath(QStringLiteral(QUELVARIUM_ICON_FROM_BINDIR));
    if (QFileInfo::exists(file)) {
        QImageReader reader(file, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            return QIcon(QPixmap::fromImage(image));
    }
    // A program run from its build folder.
    return QIcon::fromTheme(QStringLiteral("org.quelvarium.Quelvarium"));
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

} // namespace

int main(int argc, char *argv[])
{
    // Work for the second core that needs no application, begun before it: see fontwarmup.h and
    // contentreadahead.h.
    FontWarmUp fonts;
    const QString programFolder = likelyProgramFolder();
    const auto inProgramFolder = [&programFolder](const char *name) {
        return programFolder.isEmpty() ? QString() : programFolder + QLatin1Char('/') + QLatin1String(name);
    };
    ContentReadAhead readAhead(inProgramFolder("manifest.json"), inProgramFolder("quelvanes"));
    QApplication app(argc, argv);
    fonts.applicationCreated();
    const auto fontsDone = qScopeGuard([&fonts] { fonts.finish(); });
    QCoreApplication::setApplicationName(QStringLiteral("quelvarium"));
    // Ties the windows to the installed desktop entry, for its icon and name in the task bar.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quelvarium.Quelvarium"));
    // The closing step ends the run; the last window closing must not end it before that step.
    QApplication::setQuitOnLastWindowClosed(false);
    const QString applicationDir = QCoreApplication::applicationDirPath();

    QtPlatform platform(QStringLiteral("The Quelvarium"));
    AppContext context;
    AppShell shell(platform.services(), context);
    const StartOptions options{
        startFolderOf(applicationDir), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
        app.arguments(), QStandardPaths::writableLocation(QStandardPaths::CacheLocation), &readAhead};
    if (!shell.start(options))
        return 0;
    // The icon is for the task bar, which can take it a moment later: it is set once the first screen has
    // been painted, after the events already waiting.
    const auto setIcon = [applicationDir] { QApplication::setWindowIcon(programIcon(applicationDir)); };
    if (MainWindow *form = shell.mainWindow())
        new AfterFirstPaint(form, 1000, [form, setIcon] { QTimer::singleShot(0, form, setIcon); });
    else
        setIcon();
    if (qEnvironmentVariableIsSet("QUELVARIUM_EXIT_AFTER_FIRST_PHOTO")) {
        const auto report = [&app, &shell, &context] { app.exit(reportFirstPhoto(shell, context)); };
        // Once the photo is on the screen; at once when there is none to wait for, and in any case
        // after a few seconds, should the window never be painted.
        if (QWindow *window = shell.mainWindow() ? shell.mainWindow()->windowHandle() : nullptr)
            reportFirstExpose(window);
        QLabel *photo = shell.mainWindow() ? shell.mainWindow()->photo() : nullptr;
        if (photo && photo->isVisible())
            new AfterFirstPaint(photo, 10000, report);
        else
            QTimer::singleShot(0, &app, report);
    }
    return app.exec();
}
