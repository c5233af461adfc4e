// The device module's one exported function: the program loads this file when it first prints, plays a
// sound or shows a film, and reaches Qt Multimedia and Qt Print Support only through what it returns.
#include "platform/qt/devicemodule.h"
#include "platform/qt/devices/qtprinters.h"
#include "platform/qt/devices/qtspeech.h"
#include "platform/qt/devices/qtvideoplayer.h"
#include "platform/qt/devices/qtwaveaudio.h"

#include <QPrintDialog>

namespace quelvarium {

namespace {

class QtDeviceModule : public DeviceModule
{
public:
    std::unique_ptr<Printers> createPrinters() override { return std::make_unique<QtPrinters>(); }

    bool printSetup(QPrinter &printer, QWidget *parent) override
    {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(QStringLiteral("Print Setup"));
        return dialog.exec() == QDialog::Accepted;
    }

    std::unique_ptr<WaveAudio> createWaveAudio() override { return std::make_unique<QtWaveAudio>(); }

    std::unique_ptr<VideoDevice> createVideo(QWidget *parent) override
    {
        return std::make_unique<QtVideoPlayer>(parent);
    }

    std::unique_ptr<Speech> createSpeech() override { return std::make_unique<QtSpeech>(); }
};

} // namespace

} // namespace quelvarium

extern "C" Q_DECL_EXPORT quelvarium::DeviceModule *quelvariumDeviceModule()
{
    static quelvarium::QtDeviceModule module;
    return &module;
}
