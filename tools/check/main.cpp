// quelvarium-check: walks a content tree the way the program reads it and reports every file that is
// missing or broken, before anyone ships it.
//
// Usage: quelvarium-check [--json] [--no-video-probe] CONTENT_ROOT
// Exit status: 0 clean (expected gaps allowed), 1 problems found, 2 the tree or its manifest cannot be read.

#include "check/checkoutput.h"
#include "check/contentcheck.h"
#include "videoprobe.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

using namespace quelvarium;

int main(int argc, char *argv[])
{
    // Pictures are decoded and documents laid out without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QStringList arguments = app.arguments().mid(1);
    const bool json = arguments.removeAll(QStringLiteral("--json")) > 0;
    const bool noProbe = arguments.removeAll(QStringLiteral("--no-video-probe")) > 0;
    if (arguments.size() != 1 || arguments.first().startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: quelvarium-check [--json] [--no-video-probe] CONTENT_ROOT\n");
        return 2;
    }

    ContentCheck check(arguments.first());
    // Films are opened through the media stack when this machine has one; else they only have to be there.
    if (!noProbe && canProbeVideos())
        check.setVideoProbe(probeVideo);
    // Progress only where a person watches: never into a file or a pipe.
    if (isatty(STDERR_FILENO)) {
        check.setProgress([](const QString &stage, int done, int total) {
            std::fprintf(stderr, "\r\033[Kchecking %s: %d of %d", qPrintable(stage), done, total);
            if (stage == u"done")
                std::fprintf(stderr, "\r\033[K");
            std::fflush(stderr);
        });
    }
    const CheckReport report = check.run();
    const QByteArray out = json ? reportJson(report) : reportText(report).toUtf8();
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    return reportExitStatus(report);
}
