/*
 * Drives a SoundPanel through its buttons, using a recording wave device and a recording error
 * reporter. Each test checks which device commands a click sends and which error codes get
 * reported. init builds a fresh temp folder, catalog state and panel for every test. The panel is
 * a child of m_main, so cleanup deletes it along with that widget. The device commands read back
 * as text such as "close", "open <path>" and "play".
 */
#include "catalog/catalogstate.h"
#include "content/manifestentries.h"
#include "media/soundtable.h"
#include "media/ui/soundpanel.h"
#include "platform/contentfiles.h"
#include "recordingerrorreporter.h"
#include "recordingwaveaudio.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace quelvarium;

// A start folder whose "wav" folder holds some of the sounds; the rest are missing.
class SoundPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void playSendsCloseOpenPlay_data();
    void playSendsCloseOpenPlay();
    void samePlayButtonTwiceRestarts();
    void missingFileReportsAndLeavesDeviceAlone_data();
    void missingFileReportsAndLeavesDeviceAlone();
    void refusedFileReports();
    void stopClosesTheDevice();
    void closeLetsTheSoundFinish();
    void playingChangesNoOtherState();
    void panelShowsRowsInThreeColumns();

private:
    // Full path of a sound in the temp wav folder, in the same form the panel passes to the
    // device.
    QString soundFile(const QString &name) const { return m_dir->path() + QStringLiteral("/wav/") + name; }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QWidget> m_main;
    std::unique_ptr<CatalogState> m_state;
    std::unique_ptr<RecordingWaveAudio> m_audio;
    std::unique_ptr<RecordingErrorReporter> m_reporter;
    // m_files outlives each test, so init calls invalidateAll on it before the new folder is used.
    ContentFiles m_files;
    // Owned by m_main as a child widget; cleanup only clears this pointer.
    SoundPanel *m_panel = nullptr;
};

void SoundPanelTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_files.invalidateAll();
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("wav")));
    // Written in another letter case than the table's names: the look-up minds no case.
    for (const QString &name : {QStringLiteral("backfrng.wav"), QStringLiteral("CAR_DOOR.WAV"),
                                QStringLiteral("track2.wav"), QStringLiteral("passing.wav")}) {
        QFile file(soundFile(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("RIFF");
    }
    m_state = std::make_unique<CatalogState>();
    // The start folder and program folder both point at the temp folder that holds wav.
    m_state->paths.StartFolder = m_dir->path();
    m_state->paths.ProgramFolder = m_dir->path();
    // playingChangesNoOtherState compares these values after a few clicks.
    m_state->browser.Title = QStringLiteral("1965");
    m_state->browser.CollectionCode = QStringLiteral("65");
    m_state->browser.CurrentYearButton = 13;
    m_state->browser.CurrentPhotoIndex = 2;
    m_audio = std::make_unique<RecordingWaveAudio>();
    m_reporter = std::make_unique<RecordingErrorReporter>(m_state->browser);
    m_main = std::make_unique<QWidget>();
    m_main->resize(1232, 875);
    // Rows 0 and 1 rely on fixed names, row 10 on the manifest's file, and row 12's name climbs
    // out of the sound folder.
    const QList<SoundEntry> sounds = {
        {0, QStringLiteral("Backfiring"), {}},
        {1, QStringLiteral("Car Door"), {}},
        {10, QStringLiteral("Race Car Passing"), QStringLiteral("passing.wav")},
        {12, QStringLiteral("Race Car"), QStringLiteral("../outside.wav")},
    };
    // The reporter reads PendingErrorCode from the same state the panel gets, so each report shows
    // the code pending at that moment.
    m_panel = new SoundPanel(soundTable(sounds), *m_audio, MediaContext{*m_state, m_files, *m_reporter},
                             m_main.get());
}

void SoundPanelTest::cleanup()
{
    // Deleting the main widget also deletes the panel, so the raw pointer must not be used after
    // this.
    m_main.reset();
    m_panel = nullptr;
}

void SoundPanelTest::playSendsCloseOpenPlay_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("file");
    QTest::newRow("fixed name") << 0 << "backfrng.wav";
    // The panel opens the file under its on-disc name CAR_DOOR.WAV, whatever the case of the name
    // in the table.
    QTest::newRow("fixed name, other case on disc") << 1 << "CAR_DOOR.WAV";
    QTest::newRow("name from the manifest") << 10 << "passing.wav";
}

void SoundPanelTest::playSendsCloseOpenPlay()
{
    QFETCH(int, row);
    QFETCH(QString, file);
    m_panel->playButton(row)->click();
    // Each play sends close first, then open with the full path, then play.
    QCOMPARE(m_audio->commands(),
             QStringList({QStringLiteral("close"), QStringLiteral("open ") + soundFile(file),
                          QStringLiteral("play")}));
    QVERIFY(m_audio->isPlaying());
    QVERIFY(m_reporter->reports().isEmpty());
}

void SoundPanelTest::samePlayButtonTwiceRestarts()
{
    m_panel->playButton(0)->click();
    m_panel->playButton(0)->click();
    const QString open = QStringLiteral("open ") + soundFile(QStringLiteral("backfrng.wav"));
    // A second click on the same button repeats the whole sequence; it is not ignored.
    QCOMPARE(m_audio->commands(), QStringList({"close", open, "play", "close", open, "play"}));
}

void SoundPanelTest::missingFileReportsAndLeavesDeviceAlone_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("fixed name not on disc") << 2;
    QTest::newRow("content row the manifest lacks") << 14;
    QTest::newRow("name leaving the sound folder") << 12;
}

void SoundPanelTest::missingFileReportsAndLeavesDeviceAlone()
{
    QFETCH(int, row);
    // A sound is started first and its commands are cleared. This shows that the failing click
    // sends nothing and leaves that sound playing.
    m_panel->playButton(0)->click();
    m_audio->clear();
    m_panel->playButton(row)->click();
    // A missing file is reported without the "!" failure mark.
    QCOMPARE(m_reporter->reports(), QStringList({QStringLiteral("ER038")}));
    QVERIFY(m_audio->commands().isEmpty());
    QVERIFY(m_audio->isPlaying());
}

void SoundPanelTest::refusedFileReports()
{
    m_audio->setOpenResult(false);
    // Row 9's file track2.wav exists, so here the device's refusal causes the failure, and the
    // report carries the mark.
    m_panel->playButton(9)->click();
    QCOMPARE(m_reporter->reports(), QStringList({QStringLiteral("ER038!")}));
    QVERIFY(!m_audio->isPlaying());
}

void SoundPanelTest::stopClosesTheDevice()
{
    // Stop sends close even when nothing is playing.
    m_panel->stopButton()->click();
    QCOMPARE(m_audio->commands(), QStringList({QStringLiteral("close")}));
    m_panel->playButton(0)->click();
    m_panel->stopButton()->click();
    QVERIFY(!m_audio->isPlaying());
    QCOMPARE(m_audio->commands().constLast(), QStringLiteral("close"));
    QVERIFY(m_reporter->reports().isEmpty());
}

void SoundPanelTest::closeLetsTheSoundFinish()
{
    QSignalSpy closed(m_panel, &SoundPanel::closed);
    m_panel->open(26, 1920);
    QVERIFY(m_panel->isVisibleTo(m_main.get()));
    // The panel's position matches what soundPanelGeometry(26, 1920) gives.
    QCOMPARE(m_panel->geometry(), QRect(688, 31, 543, 401));
    m_panel->playButton(0)->click();
    m_audio->clear();
    // Closing hides the panel and emits closed once. It sends no device command, so the sound
    // plays on.
    m_panel->closeButton()->click();
    QVERIFY(!m_panel->isVisibleTo(m_main.get()));
    QCOMPARE(closed.count(), 1);
    QVERIFY(m_audio->commands().isEmpty());
    QVERIFY(m_audio->isPlaying());
}

void SoundPanelTest::playingChangesNoOtherState()
{
    const BrowserState before = m_state->browser;
    const ContentPaths paths = m_state->paths;
    m_panel->playButton(0)->click();
    // Row 3's fixed file is not on disc, so the error path is covered as well.
    m_panel->playButton(3)->click(); // missing
    const BrowserState &after = m_state->browser;
    QCOMPARE(after.Title, before.Title);
    QCOMPARE(after.CollectionCode, before.CollectionCode);
    QCOMPARE(after.CurrentYearButton, before.CurrentYearButton);
    QCOMPARE(after.CurrentPhotoIndex, before.CurrentPhotoIndex);
    QCOMPARE(after.CodeCountText, before.CodeCountText);
    QCOMPARE(m_state->paths.ContentRoot, paths.ContentRoot);
    QCOMPARE(m_state->paths.VideoFolder, paths.VideoFolder);
}

void SoundPanelTest::panelShowsRowsInThreeColumns()
{
    QCOMPARE(m_panel->label(0)->text(), QStringLiteral("Backfiring"));
    QCOMPARE(m_panel->label(10)->text(), QStringLiteral("Race Car Passing"));
    // Rows 0, 13 and 21 head the three columns, and rows 12, 20 and 28 end them at the same x.
    const int left0 = m_panel->playButton(0)->x();
    const int left1 = m_panel->playButton(13)->x();
    const int left2 = m_panel->playButton(21)->x();
    QVERIFY(left0 < left1 && left1 < left2);
    QCOMPARE(m_panel->playButton(12)->x(), left0);
    QCOMPARE(m_panel->playButton(20)->x(), left1);
    QCOMPARE(m_panel->playButton(28)->x(), left2);
    QCOMPARE(m_panel->playButton(13)->y(), m_panel->playButton(0)->y());
    QVERIFY(m_panel->rect().contains(m_panel->playButton(12)->geometry()));
    QVERIFY(m_panel->rect().contains(m_panel->closeButton()->geometry()));
}

QTEST_MAIN(SoundPanelTest)
#include "tst_soundpanel.moc"
