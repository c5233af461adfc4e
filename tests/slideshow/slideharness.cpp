/*
 * Builds the slide-show harness's content tree and moves the show along with a clock the test
 * controls. The constructor writes small solid-colour JPEG files for photos, clip art, graphics
 * and the insignia parts under the fixture root, adds one photo file through the fixture, then
 * loads the photo catalogue into the shared state. open places the main window on a photo, then
 * builds the SlideShow with the harness as its view and with hooks that count, record or replay
 * values; advance fires the show's play timers one millisecond at a time.
 */
#include "slideharness.h"

#include "catalog/catalogloader.h"
#include "platform/twips.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace quelvarium {

namespace {

void writePicture(const QString &path, QSize size)
{
    // Makes the parent folder first; the section keeps every path segment but the last, the file
    // name.
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.save(path, "JPG");
}

} // namespace

SlideHarness::SlideHarness()
{
    manifest = collectionManifest();
    manifest.insigniaTag = QStringLiteral("zrs");
    const QString root = fixture.root();
    for (const char *name : {"53001", "53002", "53003", "63001", "68001", "84001", "85001", "97001", "A5001",
                             "AC001", "AI001", "B0001", "ZZ001"})
        writePicture(root + QStringLiteral("/quelvanes/%1.jpg").arg(QLatin1String(name)), QSize(120, 73));
    fixture.addFiles(QStringLiteral("quelvanes"), {QStringLiteral("54001.jpg")});
    for (const char *name : {"1953", "1954", "SK1", "ZR1"})
        writePicture(root + QStringLiteral("/clipart/%1.jpg").arg(QLatin1String(name)), QSize(60, 40));
    writePicture(root + QStringLiteral("/graphics/slideopening.jpg"), QSize(64, 39));
    writePicture(root + QStringLiteral("/graphics/53tile.jpg"), QSize(100, 60));
    writePicture(root + QStringLiteral("/graphics/insignia.jpg"), QSize(100, 60));
    for (const char *nn : {"53", "82", "84", "91", "92", "zrs"}) {
        const QString n = QLatin1String(nn);
        writePicture(root + QStringLiteral("/embrear/emb%1r.jpg").arg(n), QSize(40, 20));
        // The 92 set gets no side emblem file of its own.
        if (n != QLatin1String("92"))
            writePicture(root + QStringLiteral("/embside/emb%1s.jpg").arg(n), QSize(30, 10));
        writePicture(root + QStringLiteral("/embfront/emb%1f.jpg").arg(n), QSize(20, 20));
        writePicture(root + QStringLiteral("/scripts/scri%1.jpg").arg(n), QSize(50, 12));
    }
    // Loaded only after every picture above exists on disk.
    LoadPhotoCatalog(state, files, reporter);
}

SlideHarness::~SlideHarness() = default;

void SlideHarness::showInMainWindow(int shownPhoto)
{
    // Zero leaves the main window as it is; otherwise the first year is selected and both the
    // shown and current photo indices are set to the photo.
    if (shownPhoto > 0) {
        browser.SelectYear(1);
        state.browser.ShownPhotoIndex = shownPhoto;
        state.browser.CurrentPhotoIndex = shownPhoto;
    }
}

SlideShowHooks SlideHarness::hooks()
{
    SlideShowHooks hooks;
    hooks.lowResMode = lowResMode;
    // Origin in pixels converted to twips, with width and height given directly in twips.
    hooks.mainWindow = QRect(100 * kTwipsPerPixel, 50 * kTwipsPerPixel, 18480, 13120);
    hooks.screen = QSize(1600 * kTwipsPerPixel, 1200 * kTwipsPerPixel);
    hooks.handBack = [this](int position) { return handBack.handBack(position); };
    hooks.setMainTitle = [this](const QString &title) { handBack.setMainTitle(title); };
    hooks.refreshMainWindow = [this] { selection.RefreshViewButtons(); };
    hooks.resetMainFileNames = [this] { ++fileNameResets; };
    // Queued draws are used in order; once the list is empty every draw is 0.
    hooks.random = [this] { return randoms.isEmpty() ? 0.0f : randoms.takeFirst(); };
    hooks.now = [this] { return now; };
    return hooks;
}

SlideShow &SlideHarness::open(int shownPhoto)
{
    showInMainWindow(shownPhoto);
    // The harness itself is the show's view, so refresh and closeWindow calls are counted.
    m_show = std::make_unique<SlideShow>(context(), hooks(), *this);
    m_show->open();
    return *m_show;
}

QString SlideHarness::onScreen() const
{
    // Only the file name, the part after the last slash.
    return screen().image1.path.section(QLatin1Char('/'), -1);
}

void SlideHarness::advance(int milliseconds)
{
    // The clock jumps to the end first, so every tick below sees the final time through hooks.now.
    now = now.addMSecs(milliseconds);
    // Each timer counts its own milliseconds and fires when its count reaches its interval; an
    // interval of 0 means off and clears the count. With an interval of 250, advance(1000) fires
    // four ticks. The interval is read again every millisecond, so a tick that changes a timer
    // takes effect at once.
    for (int step = 0; step < milliseconds; ++step) {
        for (int t = 0; t < PlayTimerCount; ++t) {
            const int interval = screen().timerInterval(PlayTimer(t));
            if (interval == 0) {
                m_elapsed[t] = 0;
                continue;
            }
            if (++m_elapsed[t] >= interval) {
                m_elapsed[t] = 0;
                m_show->tick(PlayTimer(t));
            }
        }
    }
}

} // namespace quelvarium
