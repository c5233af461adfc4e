/*
 * Stands in for the printer, sound, video and speech services without loading the device module
 * until some call needs one. Each wrapper asks deviceModule() on first real use, creates the
 * module's object then, and forwards later calls to it. Without the module, each wrapper answers
 * as a missing device would: no printer, a sound that cannot open, a film panel that fails, speech
 * that says why. LazySpeech keeps the rate and its callbacks itself, so they also reach an engine
 * made later.
 */
#include "platform/qt/lazydevices.h"

#include "platform/qt/devicemodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace quelvarium {

LazyPrinters::LazyPrinters() = default;
LazyPrinters::~LazyPrinters() = default;

Printers *LazyPrinters::loaded()
{
    // deviceModule() caches even a failed load, so an empty m_printers costs only that cached
    // lookup on each call.
    if (!m_printers) {
        if (DeviceModule *module = deviceModule())
            m_printers = module->createPrinters();
    }
    return m_printers.get();
}

QPagedPaintDevice *LazyPrinters::current()
{
    Printers *printers = loaded();
    return printers ? printers->current() : nullptr;
}

// Without the module there was no printer, so the job counts as failed.
bool LazyPrinters::jobFailed(const QPagedPaintDevice &printer) const
{
    // A job drawn here had a printer from current(), so the module is loaded.
    return !m_printers || m_printers->jobFailed(printer);
}

QPrinter *LazyPrinters::setupTarget()
{
    Printers *printers = loaded();
    return printers ? printers->setupTarget() : nullptr;
}

void LazyPrinters::acceptSetup()
{
    if (Printers *printers = loaded())
        printers->acceptSetup();
}

LazyWaveAudio::LazyWaveAudio() = default;
LazyWaveAudio::~LazyWaveAudio() = default;

bool LazyWaveAudio::open(const QString &path)
{
    if (!m_audio) {
        if (DeviceModule *module = deviceModule())
            m_audio = module->createWaveAudio();
    }
    // The module's sound object is made at the first open() and reused by every later one.
    return m_audio && m_audio->open(path);
}

bool LazyWaveAudio::play()
{
    // Until an open() has made the sound object, play() returns false and the other calls do
    // nothing.
    return m_audio && m_audio->play();
}

void LazyWaveAudio::stop()
{
    if (m_audio)
        m_audio->stop();
}

void LazyWaveAudio::close()
{
    if (m_audio)
        m_audio->close();
}

bool LazyWaveAudio::isPlaying() const
{
    return m_audio && m_audio->isPlaying();
}

namespace {

// The module's film player behind the program's VideoPlayer, its callbacks turned into signals.
class ModuleVideoPlayer : public VideoPlayer
{
public:
    explicit ModuleVideoPlayer(std::unique_ptr<VideoDevice> device) : m_device(std::move(device))
    {
        // Both callbacks capture this, which is why the destructor clears them.
        m_device->onStatusChanged = [this](VideoStatus status) { emit statusChanged(status); };
        m_device->onFailed = [this](const QString &source, const QString &reason) {
            emit failed(source, reason);
        };
    }
    ~ModuleVideoPlayer() override
    {
        // The player stops as it goes; nothing may reach this half-destroyed object then.
        m_device->onStatusChanged = nullptr;
        m_device->onFailed = nullptr;
    }

    QWidget *widget() override { return m_device->widget(); }
    void setSource(const QString &path) override { m_device->setSource(path); }
    QString source() const override { return m_device->source(); }
    void setTitle(const QString &title) override { m_device->setTitle(title); }
    QString title() const override { return m_device->title(); }
    bool setFullScreen(bool fullScreen) override { return m_device->setFullScreen(fullScreen); }
    bool isFullScreen() const override { return m_device->isFullScreen(); }
    VideoStatus status() const override { return m_device->status(); }

private:
    std::unique_ptr<VideoDevice> m_device;
};

// Without the device module: a dark panel that says so, and every film fails the way an unplayable one
// does, from the event loop.
class UnavailableVideoPlayer : public VideoPlayer
{
public:
    explicit UnavailableVideoPlayer(QWidget *parent) : m_widget(new QLabel(parent))
    {
        m_widget->setText(QStringLiteral("Videos cannot be played on this installation."));
        m_widget->setAlignment(Qt::AlignCenter);
        m_widget->setStyleSheet(QStringLiteral("background: black; color: white;"));
    }
    ~UnavailableVideoPlayer() override { delete m_widget; }

    QWidget *widget() override { return m_widget; }
    void setSource(const QString &path) override
    {
        m_source = path;
        m_status = VideoStatus::Failed;
        // A zero timer makes the failure arrive from the event loop after setSource() returns, as
        // a real load failure would; tied to this object, it does not fire once the object is
        // gone.
        QTimer::singleShot(0, this, [this, path] {
            emit statusChanged(VideoStatus::Failed);
            emit failed(path, QStringLiteral("the media library could not be loaded"));
        });
    }
    QString source() const override { return m_source; }
    void setTitle(const QString &title) override { m_title = title; }
    QString title() const override { return m_title; }
    bool setFullScreen(bool) override { return false; }
    bool isFullScreen() const override { return false; }
    VideoStatus status() const override { return m_status; }

private:
    QPointer<QLabel> m_widget; // goes with its parent when that goes first
    QString m_source;
    QString m_title;
    VideoStatus m_status = VideoStatus::Idle;
};

} // namespace

std::unique_ptr<VideoPlayer> LazyVideoPlayers::create(QWidget *parent)
{
    if (DeviceModule *module = deviceModule())
        return std::make_unique<ModuleVideoPlayer>(module->createVideo(parent));
    return std::make_unique<UnavailableVideoPlayer>(parent);
}

LazySpeech::LazySpeech() = default;
LazySpeech::~LazySpeech() = default;

// Before loading, speech counts as available when any Qt library path has a texttospeech folder
// holding a *qtexttospeech_* file. m_installed caches that answer (-1 not yet checked, 0 none, 1
// found), so the folders are searched only once. Once an engine exists, its own answer is used.
bool LazySpeech::available() const
{
    if (m_speech)
        return m_speech->available();
    if (m_installed < 0) {
        m_installed = 0;
        for (const QString &folder : QCoreApplication::libraryPaths()) {
            if (!QDir(folder + QStringLiteral("/texttospeech"))
                     .entryList({QStringLiteral("*qtexttospeech_*")}, QDir::Files)
                     .isEmpty()) {
                m_installed = 1;
                break;
            }
        }
    }
    return m_installed == 1;
}

QString LazySpeech::unavailableReason() const
{
    if (m_speech)
        return m_speech->unavailableReason();
    return available() ? QString() : noSpeechEngineMessage();
}

Speech *LazySpeech::loaded()
{
    if (!m_speech && available()) {
        if (DeviceModule *module = deviceModule()) {
            m_speech = module->createSpeech();
            // The rate set before loading takes effect now, and the forwarding lambdas read
            // onFinished and onFailed at each call, so those may be set after loading.
            m_speech->setRate(m_rate);
            m_speech->onFinished = [this] {
                if (onFinished)
                    onFinished();
            };
            m_speech->onFailed = [this](const QString &reason) {
                if (onFailed)
                    onFailed(reason);
            };
        }
    }
    return m_speech.get();
}

void LazySpeech::say(const QString &text)
{
    Speech *speech = loaded();
    // An engine that loaded but found no working speech engine also fails here, at once, with its
    // own reason.
    if (speech && speech->available())
        speech->say(text);
    else if (onFailed)
        onFailed(unavailableReason());
}

void LazySpeech::pause()
{
    // Pause, resume and stop do nothing before the first say() has loaded an engine.
    if (m_speech)
        m_speech->pause();
}

void LazySpeech::resume()
{
    if (m_speech)
        m_speech->resume();
}

void LazySpeech::stop()
{
    if (m_speech)
        m_speech->stop();
}

void LazySpeech::setRate(double rate)
{
    // The rate is kept so that an engine created later starts with it.
    m_rate = rate;
    if (m_speech)
        m_speech->setRate(rate);
}

} // namespace quelvarium
