#include "platform/qt/devices/qtspeech.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTextToSpeech>

namespace quelvarium {

namespace {

// speech-dispatcher's server runs, or can be started: its socket is there, or its program is installed
// (the client library starts it). Without it the plugin only fails, after a connection attempt.
bool speechDispatcherReachable()
{
    if (qEnvironmentVariableIsSet("SPEECHD_ADDRESS"))
        return true;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QFileInfo::exists(runtime + QStringLiteral("/speech-dispatcher/speechd.sock")) ||
           !QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher")).isEmpty();
}

// The desktop's speech server where it runs, else Flite, which speaks on its own. The first that works
// is taken.
std::unique_ptr<QTextToSpeech> openEngine()
{
    QStringList engines = QTextToSpeech::availableEngines();
    if (!speechDispatcherReachable())
        engines.removeAll(QStringLiteral("speechd"));
    for (const QString &name : {QStringLiteral("speechd"), QStringLiteral("flite")}) {
        if (!engines.contains(name))
            continue;
        auto engine = std::make_unique<QTextToSpeech>(name);
        if (engine->state() != QTextToSpeech::Error)
            return engine;
    }
    for (const QString &name : engines) {
        auto engine = std::make_unique<QTextToSpeech>(name);
        if (engine->state() != QTextToSpeech::Error)
            return engine;
    }
    return nullptr;
}

} // namespace

QtSpeech::QtSpeech() : m_engine(openEngine())
{
    if (!m_engine)
        return;
    QObject::connect(
        m_engine.get(), &QTextToSpeech::stateChanged, m_engine.get(), [this](QTextToSpeech::State state) {
            if (!m_saying)
                return;
            switch (state) {
            case QTextToSpeech::Speaking:
                m_spoke = true;
                break;
            case QTextToSpeech::Ready:
                m_saying = false;
                if (onFinished)
                    onFinished();
                break;
            case QTextToSpeech::Error:
                // Flite at a rate other than normal ends a sentence it has said with an audio
                // error, then turns Ready: only an error before any speech is a failure.
                if (!m_spoke) {
                    m_saying = false;
                    if (onFailed)
                        onFailed(QStringLiteral("The speech engine failed: %1").arg(m_engine->errorString()));
                }
                break;
            case QTextToSpeech::Paused:
                break;
            }
        });
}

QtSpeech::~QtSpeech()
{
    if (m_engine) {
        m_saying = false;
        m_engine->stop();
    }
}

bool QtSpeech::available() const
{
    return m_engine != nullptr;
}

QString QtSpeech::unavailableReason() const
{
    return m_engine ? QString() : noSpeechEngineMessage();
}

void QtSpeech::say(const QString &text)
{
    if (!m_engine)
        return;
    m_saying = true;
    m_spoke = false;
    m_engine->say(text);
}

void QtSpeech::pause()
{
    if (m_engine)
        m_engine->pause();
}

void QtSpeech::resume()
{
    if (m_engine)
        m_engine->resume();
}

void QtSpeech::stop()
{
    m_saying = false;
    if (m_engine)
        m_engine->stop();
}

void QtSpeech::setRate(double rate)
{
    if (m_engine)
        m_engine->setRate(std::clamp(rate, -1.0, 1.0));
}

} // namespace quelvarium
