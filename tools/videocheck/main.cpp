// Opens the video window on a content tree the way the Videos button does, presses a title, and reports
// what the player does, for trying the real player by hand or under Xvfb:
//   quelvarium-videocheck CONTENT_DIR [TITLE] [--fullscreen] [--stay]
// The tree is searched for as a disc (QUELVARIUM_DRIVES defaults to CONTENT_DIR). Prints each player
// status; exits 0 once the film ran to its end, 1 when it failed or an error was reported.

#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "content/manifestreader.h"
#include "media/mediacontext.h"
#include "media/ui/openvideowindow.h"
#include "media/ui/videowindow.h"
#include "platform/contentfiles.h"
#include "platform/qt/lazydevices.h"
#include "platform/qt/qtsysteminfo.h"
#include "platform/videoplayer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <QTimer>

using namespace quelvarium;

namespace {

// Prints the pending error code and counts the reports. The count decides the exit code, and
// returning Ok lets the run go on as if the message were dismissed.
class PrintingReporter : public ErrorReporter
{
public:
    explicit PrintingReporter(const BrowserState &state) : m_state(state) {}
    ErrorChoice report(bool) override
    {
        QTextStream(stdout) << "error " << m_state.PendingErrorCode << Qt::endl;
        ++reports;
        return ErrorChoice::Ok;
    }
    int reports = 0;

private:
    // Held by reference, so the state must outlive the reporter; main declares the state first.
    const BrowserState &m_state;
};

const char *statusName(VideoStatus status)
{
    switch (status) {
    case VideoStatus::Idle:
        return "Idle";
    case VideoStatus::Loading:
        return "Loading";
    case VideoStatus::Playing:
        return "Playing";
    case VideoStatus::Ended:
        return "Ended";
    case VideoStatus::Failed:
        return "Failed";
    }
    // Reached only for a value outside the listed enumerators.
    return "?";
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        QTextStream(stderr) << "usage: quelvarium-videocheck CONTENT_DIR [TITLE] [--fullscreen] [--stay]\n";
        return 2;
    }
    const QString content = QDir(arguments.at(1)).absolutePath();
    // The title is the second argument unless it starts with "--". For example "videocheck dir
    // --stay" plays title 1, and non-numeric text gives 0 through toInt.
    const int title = arguments.size() > 2 && !arguments.at(2).startsWith(QLatin1String("--"))
                          ? arguments.at(2).toInt()
                          : 1;
    const bool fullScreen = arguments.contains(QStringLiteral("--fullscreen"));
    const bool stay = arguments.contains(QStringLiteral("--stay"));
    // Only set when the variable is unset or empty, so a drive list given in the environment wins.
    if (qEnvironmentVariableIsEmpty("QUELVARIUM_DRIVES"))
        qputenv("QUELVARIUM_DRIVES", content.toLocal8Bit());

    const ManifestLoad manifest = loadManifest(content + QStringLiteral("/manifest.json"));
    CatalogState state;
    state.paths.StartFolder = state.paths.ProgramFolder = state.paths.ContentRoot = content;
    state.paths.DiscRoot = content;
    PrintingReporter reporter(state.browser);
    ContentFiles files;
    QtSystemInfo system;
    LazyVideoPlayers players;
    // Stays 1 unless the film reaches Ended with no error reported.
    int result = 1;

    // Set before openVideoWindow is called, it acts on whatever modal widget is active 500 ms
    // later. If that is not a VideoWindow, it prints a line and result stays 1.
    QTimer::singleShot(500, &app, [&] {
        auto *window = qobject_cast<VideoWindow *>(QApplication::activeModalWidget());
        if (!window) {
            QTextStream(stdout) << "no video window" << Qt::endl;
            return;
        }
        QTextStream(stdout) << "video folder " << state.paths.VideoFolder << Qt::endl;
        // Connected before the title is clicked so the first statuses are not missed. Using the
        // window as context drops the connection when the window goes.
        QObject::connect(&window->player(), &VideoPlayer::statusChanged, window,
                         [&, window](VideoStatus status) {
                             QTextStream(stdout) << "status " << statusName(status) << Qt::endl;
                             if (status == VideoStatus::Ended || status == VideoStatus::Failed) {
                                 // Failed, or Ended after any error report, both give 1.
                                 result = status == VideoStatus::Ended && reporter.reports == 0 ? 0 : 1;
                                 if (!stay)
                                     window->exitButton()->click();
                             }
                         });
        window->titleButton(title)->click();
        QTextStream(stdout) << "title " << window->player().title() << " source " << window->player().source()
                            << Qt::endl;
        // If pressing the title already reported an error, the window is closed without waiting
        // for a status. Otherwise full screen is pressed 300 ms later when asked for.
        if (reporter.reports > 0 && !stay)
            window->exitButton()->click();
        else if (fullScreen)
            QTimer::singleShot(300, window, [window] { window->fullScreenButton()->click(); });
    });
    // Returns 1 when the window cannot be opened; otherwise returns the result set by the status
    // handler.
    if (!openVideoWindow(manifest.manifest.videos, MediaContext{state, files, reporter}, system, players,
                         nullptr))
        return 1;
    return result;
}
