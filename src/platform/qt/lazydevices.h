#pragma once

#include "platform/printers.h"
#include "platform/speech.h"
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

// Knows whether an engine is installed from the plugin files alone, so a document window can show its
// Read Aloud entry without loading the module; the module loads when the first sentence is said.
class LazySpeech : public Speech
{
public:
    LazySpeech();
    ~LazySpeech() override;

    bool available() const override;
    QString unavailableReason() const override;
    void say(const QString &text) override;
    void pause() override;
    void resume() override;
    void stop() override;
    void setRate(double rate) override;

private:
    Speech *loaded();
    std::unique_ptr<Speech> m_speech;
    double m_rate = 0;
    mutable int m_installed = -1; // -1: not looked yet
};

class LazyVideoPlayers : public VideoPlayers
{
public:
    std::unique_ptr<VideoPlayer> create(QWidget *parent) override;
};

} // namespace quelvarium
