// Any bytes, read as RTF: the reader must end on its own, within its limits, without touching memory it
// does not own.
#include "rtf/rtfreader.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Pictures and fonts need a GUI application; the offscreen one needs no display.
// It gets only the program's name: the fuzzer's own options are not Qt's to take.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int qtArgc = 1;
    static char *qtArgv[] = {(*argv)[0], nullptr};
    static QGuiApplication application(qtArgc, qtArgv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const quelvarium::RtfResult result =
        quelvarium::RtfReader::read(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (result.ok())
        (void)result.document->toPlainText();
    return 0;
}
