#pragma once

#include "platform/videoplayer.h"

#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace quelvarium {

class Printers;
class Speech;
class WaveAudio;

// A film player as the device module makes it: VideoPlayer's controls, with callbacks in place of Qt's
// signals, whose meta-object lives in the program and not in the module.
class VideoDevice : public VideoControls
{
public:
    std::function<void(VideoStatus status)> onStatusChanged;
    std::function<void(const QString &source, const QString &reason)> onFailed;
};

// What the program needs of Qt Multimedia and Qt Print Support. They live in a module of their own
// (libquelvarium-devices.so), loaded when the program first prints, plays a sound or shows a film: the
// first window needs none of them, and with GStreamer and CUPS they are a third of the program's shared
// libraries.
class DeviceModule
{
public:
    virtual ~DeviceModule() = default;
    virtual std::unique_ptr<Printers> createPrinters() = 0;
    // The print-setup dialog over parent; true when the person accepted it.
    virtual bool printSetup(QPrinter &printer, QWidget *parent) = 0;
    virtual std::unique_ptr<WaveAudio> createWaveAudio() = 0;
    virtual std::unique_ptr<VideoDevice> createVideo(QWidget *parent) = 0;
    virtual std::unique_ptr<Speech> createSpeech() = 0;
};

// The module's file, found through the program's run path, and its one exported function.
inline constexpr char kDeviceModuleFile[] = "libquelvarium-devices.so";
inline constexpr char kDeviceModuleEntry[] = "quelvariumDeviceModule";
using DeviceModuleEntry = DeviceModule *(*)();

// The device module, loaded on the first call; nullptr, with a warning that says why, when it cannot be
// loaded. Then nothing prints or plays, and each feature reports its failure as it would without a
// printer or a sound device.
DeviceModule *deviceModule();

} // namespace quelvarium
