// quelvarium-sample OUTDIR [--small] [--no-videos]
// Writes the sample content tree and its manifest.json into OUTDIR.

#include "sample/samplegenerator.h"

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

// Flags are pulled out of the argument list wherever they appear, so "OUTDIR --small" and "--small
// OUTDIR" both work. Exactly one argument must be left over, and it is taken as the output
// directory.
int main(int argc, char *argv[])
{
    // Drawing needs a GUI application but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QStringList args = app.arguments().mid(1);
    quelvarium::SampleGenerator::Options options;
    options.small = args.removeAll(QStringLiteral("--small")) > 0;
    // Videos stay enabled unless "--no-videos" appears at least once.
    options.videos = args.removeAll(QStringLiteral("--no-videos")) == 0;
    // A leftover argument that starts with "--" is an unknown flag, such as "--big". It is
    // rejected with exit code 2 rather than being used as a directory name.
    if (args.size() != 1 || args.first().startsWith(QLatin1String("--"))) {
        std::fprintf(stderr, "usage: quelvarium-sample OUTDIR [--small] [--no-videos]\n");
        return 2;
    }
    options.progress = [](const QString &line) {
        std::printf("%s\n", qPrintable(line));
        std::fflush(stdout);
    };
    quelvarium::SampleGenerator generator(options);
    // On failure each path reported by errors() is printed and the exit code is 1.
    if (!generator.generate(args.first())) {
        for (const QString &file : generator.errors())
            std::fprintf(stderr, "could not write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}
