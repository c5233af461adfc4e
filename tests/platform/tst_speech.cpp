#include "platform/qt/lazydevices.h"

#include <QElapsedTimer>
#include <QTest>

using namespace quelvarium;

// The desktop's real speech engine, as the document windows use it: it says a sentence through the
// sound server to its end.
class SpeechTest : public QObject
{
    Q_OBJECT

private slots:
    void anInstalledEngineSaysASentenceToItsEnd();
};

void SpeechTest::anInstalledEngineSaysASentenceToItsEnd()
{
    LazySpeech speech;
    if (!speech.available()) {
        // The setup script installs an engine, so a run in CI has one.
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL(qPrintable(speech.unavailableReason()));
        QSKIP("no speech engine installed");
    }
    QVERIFY(speech.unavailableReason().isEmpty());
    bool finished = false;
    QString failure;
    speech.onFinished = [&] { finished = true; };
    speech.onFailed = [&](const QString &reason) { failure = reason; };
    speech.setRate(0.5);
    speech.say(QStringLiteral("The Quelvane won."));
    QTRY_VERIFY_WITH_TIMEOUT(finished || !failure.isEmpty(), 60000);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

QTEST_MAIN(SpeechTest)
#include "tst_speech.moc"
