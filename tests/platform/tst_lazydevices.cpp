#include "platform/printers.h"
#include "platform/qt/qtplatform.h"
#include "platform/videoplayer.h"
#include "platform/videoplayers.h"
#include "platform/waveaudio.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cstring>
#include <link.h>

using namespace quelvarium;

namespace {

// Whether a shared library whose file name holds `name` is mapped into this process.
bool isLoaded(const char *name)
{
    struct Search
    {
        const char *name;
        bool found;
    } search{name, false};
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            auto *search = static_cast<Search *>(data);
            if (info->dlpi_name && std::strstr(info->dlpi_name, search->name))
                search->found = true;
            return 0;
        },
        &search);
    return search.found;
}

} // namespace

// The real platform starts without Qt Multimedia and Qt Print Support and loads them, as the device
// module, when a sound, a film or the printer is first asked for.
class LazyDevicesTest : public QObject
{
    Q_OBJECT

private slots:
    void devicesLoadOnFirstUse();
};

void LazyDevicesTest::devicesLoadOnFirstUse()
{
    QTemporaryDir dir;
    QtPlatform platform(QStringLiteral("The Quelvarium"), dir.path());
    PlatformServices services = platform.services();
    // Idle devices answer without the module.
    QVERIFY(!services.audio.isPlaying());
    services.audio.stop();
    services.audio.close();
    QVERIFY(!isLoaded("libQt6Multimedia"));
    QVERIFY(!isLoaded("libQt6PrintSupport"));
    QVERIFY(!isLoaded("libquelvarium-devices"));

    QVERIFY(!services.audio.open(dir.filePath(QStringLiteral("missing.wav"))));
    QVERIFY(isLoaded("libquelvarium-devices"));
    QVERIFY(isLoaded("libQt6Multimedia"));
    QVERIFY(isLoaded("libQt6PrintSupport"));

    // The printer and the film player come from the module and work through the program's interfaces.
    QVERIFY(services.printers.setupTarget());
    QWidget window;
    std::unique_ptr<VideoPlayer> player = services.videos.create(&window);
    QVERIFY(player->widget());
    QCOMPARE(player->widget()->parentWidget(), &window);
    player->setTitle(QStringLiteral("1953 Introduction"));
    QCOMPARE(player->title(), QStringLiteral("1953 Introduction"));
    QCOMPARE(player->status(), VideoStatus::Idle);
}

QTEST_MAIN(LazyDevicesTest)
#include "tst_lazydevices.moc"
