#include "platform/dialogs.h"
#include "platform/printers.h"
#include "platform/qt/qtplatform.h"
#include "platform/videoplayer.h"
#include "platform/videoplayers.h"
#include "platform/waveaudio.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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

// A click as the window system delivers it, to the button's window: Qt's modality holds it back where a
// modal window blocks, unlike a click sent straight to the widget.
void clickThroughWindowSystem(QWidget *button)
{
    QWidget *window = button->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      button->mapTo(window, button->rect().center()));
}

} // namespace

// The real platform starts without Qt Multimedia and Qt Print Support and loads them, as the device
// module, when a sound, a film or the printer is first asked for.
class LazyDevicesTest : public QObject
{
    Q_OBJECT

private slots:
    void devicesLoadOnFirstUse();
    void printSetupKeepsItsWindowOut();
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

// The print-setup dialog waits in its own loop over the window that asked for it. That window must not
// close under it: the dialog is modal, so a click on the window's close button meanwhile does not get
// through, and the dialog, cancelled, says so.
void LazyDevicesTest::printSetupKeepsItsWindowOut()
{
    QTemporaryDir dir;
    QtPlatform platform(QStringLiteral("The Quelvarium"), dir.path());
    QPrinter *target = platform.services().printers.setupTarget();
    QVERIFY(target);
    QWidget window;
    auto *closeButton = new QPushButton(QStringLiteral("Close"), &window);
    bool closed = false;
    QObject::connect(closeButton, &QPushButton::clicked, &window, [&] {
        closed = true;
        window.close();
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bool waited = false;
    QTimer::singleShot(0, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        waited = dialog != nullptr;
        clickThroughWindowSystem(closeButton);
        if (dialog)
            dialog->close();
    });
    const bool accepted = platform.services().dialogs.printSetup(*target);

    QVERIFY(waited);
    QVERIFY(!closed);
    QVERIFY(window.isVisible());
    QVERIFY(!accepted);
    // The same kind of click reaches the window once the dialog has gone.
    clickThroughWindowSystem(closeButton);
    QVERIFY(closed);
}

QTEST_MAIN(LazyDevicesTest)
#include "tst_lazydevices.moc"
