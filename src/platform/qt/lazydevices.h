#pragma once

#include "platform/printers.h"
#include "platform/videoplayers.h"
#include "platform/waveaudio.h"

#include <memory>

namespace quelvarium {

// The printers, the wave-audio device and the film players of the device module, which is loaded only
// when one of them is first used (see devicemodule.h). Until then they answer as idle devices do.

class LazyPrinters : public Printers
{
public:
    LazyPrinters();
    ~LazyPrinters() override;

    QPagedPaintDevice *current() override;
    bool jobFailed(const QPagedPaintDevice &printer) const override;
    QPrinter *setupTarget() override;
    void acceptSetup() override;

private:
    Printers *loaded();
    std::unique_ptr<Printers> m_printers;
};

class LazyWaveAudio : public WaveAudio
{
public:
    LazyWaveAudio();
    ~LazyWaveAudio() override;

    bool open(const QString &path) override;
    bool play() override;
    void stop() override;
    void close() override;
    bool isPlaying() const override;

private:
    std::unique_ptr<WaveAudio> m_audio;
};

class LazyVideoPlayers : public VideoPlayers
{
public:
    std::unique_ptr<VideoPlayer> create(QWidget *parent) override;
};

} // namespace quelvarium
