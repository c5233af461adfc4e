/*
 * Drives ReadAloud and ReadingComfort against ScriptedSpeech, which records each command sent to
 * it (say, pause, resume, stop, rate) and lets a test report a sentence's end or a failure when it
 * chooses. Each test reads for a window identified only by the address of a local int. It then
 * checks the engine commands, the sentence starts that were marked and the states reported through
 * the listener a Heard builds. The last test uses a temporary settings store to show that rate and
 * text scale written by one ReadingComfort are loaded by the next.
 */
#include "reading/readaloud.h"
#include "reading/readingcomfort.h"
#include "scriptedspeech.h"
#include "tempsettingsstore.h"

#include <QTest>

using namespace quelvarium;

namespace {

// Three sentences with their spans; the second starts at 5 and the third at 10, which the marked
// lists compare against.
QList<SpokenSentence> threeSentences()
{
    return {{{0, 4}, QStringLiteral("One.")},
            {{5, 9}, QStringLiteral("Two.")},
            {{10, 16}, QStringLiteral("Three.")}};
}

// What a window hears of its reading.
struct Heard
{
    QList<int> marked; // the start of each sentence marked
    QList<ReadAloud::State> states;
    QStringList failures;

    // The three callbacks capture this, so a Heard must outlive any reading it listens to.
    ReadAloud::Listener listener()
    {
        return {[this](const TextSpan &span) { marked << span.start; },
                [this](ReadAloud::State state) { states << state; },
                [this](const QString &reason) { failures << reason; }};
    }
};

} // namespace

class ReadAloudTest : public QObject
{
    Q_OBJECT

private slots:
    void readsSentenceBySentenceToTheEnd();
    void pausesResumesAndStops();
    void aPauseBetweenTwoSentencesResumesWithTheNext();
    void aNewDocumentStopsTheReadingBefore();
    void aWindowThatGoesHearsNoMore();
    void anEngineFailureEndsTheReading();
    void rateAndTextSizeAreRemembered();
};

void ReadAloudTest::readsSentenceBySentenceToTheEnd()
{
    ScriptedSpeech speech;
    ReadAloud reader(speech);
    Heard heard;
    int window = 0;
    // Starting at index 1 skips One.: the first command says Two. and marks its start, 5.
    reader.start(&window, threeSentences(), 1, heard.listener());
    QCOMPARE(speech.commands(), QStringList{"say Two."});
    QCOMPARE(heard.marked, QList<int>{5});
    // Only finishSaying moves the reader on; each reported end says the next sentence, and the end
    // of the last one reports Idle.
    speech.finishSaying();
    QCOMPARE(speech.commands().last(), QStringLiteral("say Three."));
    speech.finishSaying();
    QCOMPARE(heard.marked, (QList<int>{5, 10}));
    // There is one Reading at the start and one Idle at the end, and no state is reported per
    // sentence.
    QCOMPARE(heard.states, (QList<ReadAloud::State>{ReadAloud::State::Reading, ReadAloud::State::Idle}));
    QVERIFY(!reader.isReadingFor(&window));
}

void ReadAloudTest::pausesResumesAndStops()
{
    ScriptedSpeech speech;
    ReadAloud reader(speech);
    Heard heard;
    int window = 0;
    reader.start(&window, threeSentences(), 0, heard.listener());
    // pauseOrResume toggles between Paused and Reading, sending pause and then resume to the
    // engine.
    reader.pauseOrResume();
    QCOMPARE(reader.state(), ReadAloud::State::Paused);
    reader.pauseOrResume();
    QCOMPARE(reader.state(), ReadAloud::State::Reading);
    reader.stop();
    QCOMPARE(speech.commands(), (QStringList{"say One.", "pause", "resume", "stop"}));
    QCOMPARE(heard.states.last(), ReadAloud::State::Idle);
    // Nothing more is said after a stop, even if the engine reports the end late.
    speech.finishSaying();
    QCOMPARE(speech.commands().size(), 4);
}

void ReadAloudTest::aPauseBetweenTwoSentencesResumesWithTheNext()
{
    ScriptedSpeech speech;
    ReadAloud reader(speech);
    Heard heard;
    int window = 0;
    reader.start(&window, threeSentences(), 0, heard.listener());
    // The pause comes before the engine's late end report, so the reader holds the next sentence
    // back and only says it on resume.
    reader.pauseOrResume();
    // The engine had already reached the end of the sentence when the pause came.
    speech.finishSaying();
    QCOMPARE(speech.commands(), (QStringList{"say One.", "pause"}));
    reader.pauseOrResume();
    QCOMPARE(speech.commands().last(), QStringLiteral("say Two."));
    QCOMPARE(reader.state(), ReadAloud::State::Reading);
}

void ReadAloudTest::aNewDocumentStopsTheReadingBefore()
{
    ScriptedSpeech speech;
    ReadAloud reader(speech);
    Heard first;
    Heard second;
    int firstWindow = 0;
    int secondWindow = 0;
    reader.start(&firstWindow, threeSentences(), 0, first.listener());
    // A second start, even for another window, stops the first reading, tells its listener Idle,
    // and only then says the new text.
    reader.start(&secondWindow, {{{0, 6}, QStringLiteral("Other.")}}, 0, second.listener());
    QCOMPARE(speech.commands(), (QStringList{"say One.", "stop", "say Other."}));
    QCOMPARE(first.states.last(), ReadAloud::State::Idle);
    QVERIFY(reader.isReadingFor(&secondWindow));
    QVERIFY(!reader.isReadingFor(&firstWindow));
}

void ReadAloudTest::aWindowThatGoesHearsNoMore()
{
    ScriptedSpeech speech;
    ReadAloud reader(speech);
    Heard heard;
    int window = 0;
    int other = 0;
    reader.start(&window, threeSentences(), 0, heard.listener());
    // Releasing matters only for the window being read.
    reader.release(&other); // another window going changes nothing
    QVERIFY(reader.isReadingFor(&window));
    reader.release(&window);
    QCOMPARE(speech.commands().last(), QStringLiteral("stop"));
    // Releasing stops the engine but sends the departed window no Idle; its states stay at the
    // single Reading.
    QCOMPARE(heard.states, QList<ReadAloud::State>{ReadAloud::State::Reading});
}

void ReadAloudTest::anEngineFailureEndsTheReading()
{
    ScriptedSpeech speech;
    ReadAloud reader(speech);
    Heard heard;
    int window = 0;
    reader.start(&window, threeSentences(), 0, heard.listener());
    // A failure reaches the listener with its reason and leaves the reader Idle.
    speech.onFailed(QStringLiteral("no audio"));
    QCOMPARE(heard.failures, QStringList{"no audio"});
    QCOMPARE(reader.state(), ReadAloud::State::Idle);
}

void ReadAloudTest::rateAndTextSizeAreRemembered()
{
    // The store outlives the inner block, so the second ReadingComfort reads what the first one
    // wrote.
    TempSettingsStore settings;
    {
        ScriptedSpeech speech;
        ReadingComfort comfort(speech, settings);
        QCOMPARE(comfort.textScale(), 1.0);
        // One step up from 1.0; the new rate is sent to the engine at once as rate 0.25.
        comfort.setTextScale(comfort.largerTextScale());
        comfort.setSpeechRate(0.25);
        QCOMPARE(speech.commands().last(), QStringLiteral("rate 0.25"));
        // The scale is held between 0.5 and 3.0: 9.0 becomes 3.0, and at either end the step in
        // that direction returns the same value.
        comfort.setTextScale(9.0); // held to the largest
        QCOMPARE(comfort.textScale(), 3.0);
        QCOMPARE(comfort.largerTextScale(), 3.0);
        comfort.setTextScale(0.5);
        QCOMPARE(comfort.smallerTextScale(), 0.5);
        comfort.setTextScale(1.1);
    }
    ScriptedSpeech speech;
    ReadingComfort comfort(speech, settings);
    // A new ReadingComfort restores 1.1, which is not a step value, and sends the saved rate as
    // its only command.
    QCOMPARE(comfort.textScale(), 1.1);
    QCOMPARE(comfort.speechRate(), 0.25);
    QCOMPARE(speech.commands(), QStringList{"rate 0.25"});

    // A damaged value falls back to the default.
    settings.write(QStringLiteral("The Quelvarium 2014"), QStringLiteral("Reading"),
                   QStringLiteral("TextScale"), QStringLiteral("huge"));
    // Writing huge under the same group and key replaces the stored 1.1, and the unreadable value
    // gives the default 1.0.
    ReadingComfort again(speech, settings);
    QCOMPARE(again.textScale(), 1.0);
}

QTEST_GUILESS_MAIN(ReadAloudTest)
#include "tst_readaloud.moc"
