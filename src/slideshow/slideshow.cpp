/*
 * Keeps a SlideScreen model of everything the slide-show window shows and changes it in answer to
 * the window's buttons, mouse, keys and timers; the SlideView draws it and closes the window.
 * m_position is a 1-based place in the photo or clip-art list, 0 for none, and m_insigniaYear
 * plays the same part in insignia mode. Play works through timer intervals: PlaySlideShow gives
 * the current mode's timer the delay, and each tick shows a picture until PauseSlideShow sets all
 * three intervals to 0. Failures go through report, which stores a code in the browser state and
 * shows it through the reporter. ExitSlideShow passes the final position to the main window
 * through the handBack hook.
 */
#include "slideshow/slideshow.h"

#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "content/manifest.h"
#include "platform/contentfiles.h"
#include "platform/desktop.h"
#include "platform/messageboxes.h"
#include "platform/twips.h"
#include "slideshow/slidesteps.h"
#include "slideshow/slidetitles.h"
#include "slideshow/statusclock.h"
#include "views/picturefiles.h"

#include <QLocale>
#include <QtGlobal>
#include <algorithm>

namespace quelvarium {

namespace {

// Folder markers found anywhere in a full path, matched without regard to letter case, by
// nameAfter and pictureLeftPressed.
const QString kPhotoFolder = QStringLiteral("/quelvanes/");
const QString kClipArtFolder = QStringLiteral("/clipart/");

// For example position 3 of 40 gives "Photo 3 of 40".
QString photoNumberText(int position, int count)
{
    return QStringLiteral("Photo %1 of %2").arg(position).arg(count);
}

// The file name of a list entry: the text after its folder marker.
QString nameAfter(const QString &path, const QString &marker)
{
    const qsizetype at = path.indexOf(marker, 0, Qt::CaseInsensitive);
    // Without the marker the last path section is used instead: "a/b/c.jpg" gives "c.jpg"; with
    // it, "/x/QUELVANES/A.JPG" and "/quelvanes/" give "A.JPG".
    return at < 0 ? path.section(QLatin1Char('/'), -1) : path.mid(at + marker.size());
}

// The buttons setPlayControls turns off while playing; Play is among them, so it cannot be pressed
// twice.
constexpr SlideControl kStepButtons[] = {SlideControl::StepBackOne, SlideControl::StepForwardOne,
                                         SlideControl::Play, SlideControl::StepBackTwenty,
                                         SlideControl::StepForwardTwenty};
constexpr SlideControl kModeButtons[] = {SlideControl::Photos, SlideControl::ClipArt,
                                         SlideControl::Insignias};
constexpr SlideControl kJumpButtons[] = {SlideControl::Beginning, SlideControl::Quarter, SlideControl::Middle,
                                         SlideControl::ThreeQuarters};

} // namespace

// Sizes are in twips. A stretched picture, or one with no image, has the control's size; otherwise
// a 100 x 50 pixel image is 100 and 50 times kTwipsPerPixel.
QSize SlidePicture::size() const
{
    if (stretch || image.isNull())
        return controlSize;
    return image.size() * kTwipsPerPixel;
}

// The full-screen state lives only in the button caption, so ToggleFullScreen must change the
// caption before anything that asks this.
bool SlideScreen::isFullScreen() const
{
    return fullScreenCaption == kExitFullScreen;
}

SlideShow::SlideShow(const SlideShowContext &context, SlideShowHooks hooks, SlideView &view)
    : m_context(context), m_hooks(std::move(hooks)), m_view(view)
{
    // The design state of a new window.
    m_screen.enabled.fill(true);
    // Nothing plays in a new window, so Pause starts disabled while every other control starts
    // enabled.
    m_screen.setEnabled(SlideControl::Pause, false);
    m_screen.fullScreenCaption = kEnterFullScreen;
    m_screen.image1.pos = slidelayout::kImage1.topLeft();
    m_screen.image1.controlSize = slidelayout::kImage1.size();
    for (SlidePicture *small : {&m_screen.picture2, &m_screen.picture3, &m_screen.picture4})
        small->visible = false;
    m_screen.panelPos = slidelayout::kPanel.topLeft();
    m_screen.titlePos = slidelayout::kTitle.topLeft();
    m_screen.window = QRect(QPoint(0, 0), slidelayout::kDesignSize);
}

void SlideShow::open()
{
    // Until a successful hand-back, closing the window asks nothing and only puts back the main
    // title saved on the next line.
    m_closeSilently = true;
    m_mainTitleAtOpening = m_context.state.browser.Title;
    m_screen.setEnabled(SlideControl::Spin, true);
    m_delay = OpeningSlideDelay;
    m_screen.interval = openingSlideDelayCaption();
    // An interval of 0 makes tick ignore this timer, so the show starts paused.
    setTimer(PlayTimer::Photos, 0);
    m_screen.window = m_hooks.mainWindow;
    m_screen.mode = SlideMode::Photos;
    statusClockTick();
    // The built-in opening picture, until a photo replaces it.
    m_screen.image1.image = loadContent(QStringLiteral("/graphics/slideopening.jpg"));

    // The photo on show in the main window; with none, the built-in picture stays and play starts at 1.
    const PhotoCatalog &catalog = m_context.state.catalog;
    int p = m_context.state.browser.ShownPhotoIndex;
    // An index past the end of the catalogue counts as no photo shown.
    if (p > catalog.PhotoCount())
        p = 0;
    if (p <= 0) {
        m_position = 1;
        LayoutSlidePicture();
    } else {
        m_position = p;
        const QImage photo = loadPhoto(catalog.photo(p));
        if (!photo.isNull()) {
            m_screen.image1.path = catalog.photo(p);
            m_screen.image1.image = photo;
        }
        LayoutSlidePicture();
        m_screen.titleVisible = true;
        m_screen.photoNumber = photoNumberText(p, catalog.PhotoCount());
    }
    if (catalog.PhotoCount() > 0)
        m_screen.title = SlideTitleForPhoto(catalog.photo(m_position), m_context.manifest);
    // With no photo shown p is 0, so m_position was 1 only for the title lookup above. For
    // example, with index 0 and 10 photos, the title is photo 1's and the position ends at 0.
    m_position = std::max(p, 0);
    m_view.refresh();
}

// --- loading

QImage SlideShow::loadContent(const QString &path) const
{
    // Built-in content is looked up below the program folder; photos and clip art go through
    // loadPhoto with full paths.
    return readPicture(m_context.files.resolve(m_context.state.paths.ProgramFolder, path));
}

QImage SlideShow::loadPhoto(const QString &path) const
{
    // Full paths, kept upper-cased by the catalogue; the resolver finds the file's own letter case.
    return readPicture(m_context.files.resolve(QStringLiteral("/"), path));
}

// Insignia mode has no list of its own and gets the photo count here.
int SlideShow::listCount() const
{
    return m_screen.mode == SlideMode::ClipArt ? m_context.state.clipArt.ClipArtCount()
                                               : m_context.state.catalog.PhotoCount();
}

// A photo that is out of range or cannot be read changes nothing on screen and returns false, so
// the caller decides whether to report it.
bool SlideShow::showPhoto(int position)
{
    const PhotoCatalog &catalog = m_context.state.catalog;
    if (position < 1 || position > catalog.PhotoCount())
        return false;
    const QString &path = catalog.photo(position);
    const QImage photo = loadPhoto(path);
    if (photo.isNull())
        return false;
    m_screen.image1.path = path;
    m_screen.image1.image = photo;
    LayoutSlidePicture();
    m_screen.title = SlideTitleForPhoto(path, m_context.manifest);
    m_screen.photoNumber = photoNumberText(position, catalog.PhotoCount());
    m_screen.photoNumberVisible = true;
    return true;
}

bool SlideShow::showClipArt(int position)
{
    const ClipArtList &clipArt = m_context.state.clipArt;
    SlidePicture &image = m_screen.image1;
    // Stretching is turned off before the range check, so even a failed call leaves the picture at
    // its own size.
    image.stretch = false;
    if (position < 1 || position > clipArt.ClipArtCount())
        return false;
    const QString &path = clipArt.path(position);
    const QImage picture = loadPhoto(path);
    if (picture.isNull())
        return false;
    image.path = path;
    image.image = picture;
    // Centred across the window at a fixed top: a window 18420 wide and a picture 6000 wide give x
    // = 6210.
    image.pos = QPoint((m_screen.window.width() - image.size().width()) / 2, slidelayout::kClipArtTop);
    m_screen.title = ClipArtCaption(nameAfter(path, kClipArtFolder), m_context.manifest);
    return true;
}

// On failure only the error is reported; image1 keeps what it held, and the callers have already
// cleared it.
void SlideShow::loadFullPicture(const char *path)
{
    const QImage picture = loadContent(QLatin1String(path));
    if (picture.isNull()) {
        report("ER039");
        return;
    }
    m_screen.image1.path = QLatin1String(path);
    m_screen.image1.image = picture;
}

// Stores the code, then shows it through the reporter unless a report is already showing.
// m_reporting also makes tick drop timer events while the box is open.
void SlideShow::report(const char *code)
{
    m_context.state.browser.PendingErrorCode = QLatin1String(code);
    m_screen.setFocus(SlideControl::Beginning);
    // A nested report only replaces the pending code and the focus; no second box opens.
    if (m_reporting)
        return;
    // The screen is drawn first, so the box appears over the picture state that led to it.
    m_view.refresh();
    m_reporting = true;
    m_context.reporter.report(true);
    m_reporting = false;
    m_screen.setFocus(SlideControl::Beginning);
}

// --- steps and jumps

void SlideShow::step(Step step)
{
    // Insignia steps move the year instead of the list position, and they report nothing.
    if (m_screen.mode == SlideMode::Insignias) {
        switch (step) {
        case Step::ForwardOne:
            m_insigniaYear = insigniaForwardOne(m_insigniaYear);
            break;
        case Step::BackOne:
            m_insigniaYear = insigniaBackOne(m_insigniaYear);
            break;
        case Step::ForwardTwenty:
            m_insigniaYear = insigniaForwardTwenty(m_insigniaYear);
            break;
        case Step::BackTwenty:
            m_insigniaYear = insigniaBackTwenty(m_insigniaYear);
            break;
        }
        ShowInsigniaSet(m_insigniaYear);
        m_screen.titleVisible = true;
        m_screen.setFocus(SlideControl::Beginning);
        return;
    }

    // Indexed by the Step value, so these codes must stay in the order of the Step enumerators.
    static constexpr const char *Codes[] = {"ER014", "ER015", "ER018", "ER013"};
    // The code is pending before the move, whether or not the picture then fails.
    m_context.state.browser.PendingErrorCode = QLatin1String(Codes[int(step)]);
    const bool photos = m_screen.mode == SlideMode::Photos;
    const int n = listCount();
    if (photos && step == Step::ForwardTwenty)
        m_screen.photoNumberVisible = true;
    switch (step) {
    case Step::ForwardOne:
        m_position = stepForwardOnePosition(m_position, n);
        break;
    case Step::BackOne:
        m_position = stepBackOnePosition(m_position, n);
        break;
    case Step::ForwardTwenty:
        m_position = stepForwardTwentyPosition(m_position, n);
        break;
    case Step::BackTwenty:
        m_position = stepBackTwentyPosition(m_position, n);
        break;
    }
    // With an empty list the position becomes 0, so the show call below fails and the step is
    // reported.
    if (n == 0)
        m_position = 0;
    const bool shown = photos ? showPhoto(m_position) : showClipArt(m_position);
    if (!photos)
        m_screen.image1.visible = true;
    // Clip art's "+1" takes the title to the control panel's corner, wherever the switch to clip art left it.
    if (!photos && step == Step::ForwardOne)
        m_screen.titlePos = QPoint(0, 0);
    if (!shown)
        report(Codes[int(step)]);
    m_screen.titleVisible = true;
    m_screen.setFocus(SlideControl::Beginning);
}

void SlideShow::StepForwardOne()
{
    step(Step::ForwardOne);
}

void SlideShow::StepBackOne()
{
    step(Step::BackOne);
}

void SlideShow::StepForwardTwenty()
{
    step(Step::ForwardTwenty);
}

void SlideShow::StepBackTwenty()
{
    step(Step::BackTwenty);
}

void SlideShow::JumpToBeginning()
{
    // A photo that cannot be read leaves the earlier picture in place, but the layout, number and
    // position still change and nothing is reported.
    m_screen.image1.visible = true;
    m_screen.title = QStringLiteral("1953");
    m_screen.titleVisible = true;
    switch (m_screen.mode) {
    case SlideMode::Photos: {
        const PhotoCatalog &catalog = m_context.state.catalog;
        m_position = catalog.PhotoCount() > 0 ? 1 : 0;
        if (m_position == 1) {
            const QImage photo = loadPhoto(catalog.photo(1));
            if (!photo.isNull()) {
                m_screen.image1.path = catalog.photo(1);
                m_screen.image1.image = photo;
            }
        }
        LayoutSlidePicture();
        m_screen.photoNumber = photoNumberText(1, catalog.PhotoCount());
        m_screen.photoNumberVisible = true;
        break;
    }
    case SlideMode::ClipArt: {
        SlidePicture &image = m_screen.image1;
        image.stretch = false;
        // The first clip-art picture has a fixed name below the program folder; as a full path it
        // is loaded through loadPhoto.
        const QString path =
            m_context.state.paths.ProgramFolder + kClipArtFolder + QStringLiteral("1953.jpg");
        const QImage picture = loadPhoto(path);
        // The picture is cleared before the result is checked, so a failed load leaves an empty
        // picture sized by controlSize.
        image.clear();
        if (!picture.isNull()) {
            image.path = path;
            image.image = picture;
        }
        image.pos = QPoint((m_screen.window.width() - image.size().width()) / 2, slidelayout::kClipArtTop);
        m_position = 1;
        break;
    }
    case SlideMode::Insignias:
        m_insigniaYear = FirstInsigniaYear;
        ShowInsigniaSet(m_insigniaYear);
        // Insignia mode keeps no list position.
        m_position = 0;
        break;
    }
    m_screen.setFocus(SlideControl::Beginning);
}

// quarters must be 0 to 3, the size of the Years table. The show functions' results are ignored
// here, so a failed jump reports nothing.
void SlideShow::JumpToFraction(int quarters)
{
    m_screen.image1.visible = true;
    m_screen.titleVisible = true;
    if (m_screen.mode == SlideMode::Insignias) {
        static constexpr int Years[] = {0, 66, 85, 84};
        m_insigniaYear = Years[quarters];
        // fixedJump trims the caption and drops the script's 100-twip shift to the left.
        showInsignias(m_insigniaYear, true);
        m_position = 0;
    } else {
        const int n = listCount();
        m_position = fractionPosition(n, quarters);
        if (m_screen.mode == SlideMode::Photos)
            showPhoto(m_position);
        else
            showClipArt(m_position);
    }
    m_screen.setFocus(SlideControl::Beginning);
}

void SlideShow::JumpToGeneration(int g)
{
    if (m_screen.mode != SlideMode::Photos)
        return;
    m_screen.image1.visible = true;
    m_screen.titleVisible = true;
    const PhotoCatalog &catalog = m_context.state.catalog;
    // firstPhotoOfCode gives a value above 0 only when a photo of that generation exists.
    if (const int k = firstPhotoOfCode(catalog, generationCode(g)); k > 0) {
        m_position = k;
        showPhoto(k);
        // The main window's title follows the photo this jump shows.
        if (m_hooks.setMainTitle)
            m_hooks.setMainTitle(m_screen.title);
    }
    // A generation without photos leaves the show where it was.
    m_screen.setFocus(SlideControl::Beginning);
}

// --- insignias

void SlideShow::ShowInsigniaSet(int year)
{
    showInsignias(year, false);
}

// All four pictures are hidden and cleared first, so a missing file leaves a blank box and never
// the previous set's picture.
void SlideShow::showInsignias(int year, bool fixedJump)
{
    SlidePicture *const pictures[] = {&m_screen.image1, &m_screen.picture2, &m_screen.picture3,
                                      &m_screen.picture4};
    m_screen.image1.stretch = false;
    for (SlidePicture *picture : pictures) {
        picture->visible = false;
        picture->clear();
    }
    const bool special = year > LastInsigniaYear;
    // Any year past the last becomes the special set, and m_insigniaYear follows it so the next
    // step starts from there.
    if (special)
        m_insigniaYear = year = SpecialInsigniaSet;
    const InsigniaFiles files = insigniaFilesOf(year, m_context.manifest.insigniaTag);
    // In the same order as pictures: rear to image1, side to picture2, front to picture3, script
    // to picture4.
    const QString paths[] = {files.rear, files.side, files.front, files.script};
    for (int i = 0; i < 4; ++i) {
        // A missing picture leaves its box empty; nothing is reported.
        if (paths[i].isEmpty())
            continue;
        const QImage picture = loadContent(paths[i]);
        if (picture.isNull())
            continue;
        pictures[i]->path = paths[i];
        pictures[i]->image = picture;
        pictures[i]->visible = true;
    }
    if (special) {
        m_screen.title = m_context.manifest.titleForCode(u"AZ");
        for (SlidePicture *picture : pictures)
            picture->visible = true;
    } else {
        m_screen.title = insigniaCaption(year);
        if (fixedJump)
            m_screen.title = m_screen.title.trimmed();
    }

    m_screen.titlePos.setX(slidelayout::kCoStarLeft);
    const int w = m_screen.window.width();
    const auto sizeOf = [](const SlidePicture &p) { return p.size(); };
    // image1 is centred in the left half and picture3 in the right half, both 60 twips from the
    // top. With w = 18420 and pictures 5000 wide, x is 2105 and 11315.
    m_screen.image1.pos = QPoint(qRound((w * 0.5 - sizeOf(m_screen.image1).width()) * 0.5), 60);
    m_screen.picture3.pos = QPoint(qRound(w / 2.0 + (w * 0.5 - sizeOf(m_screen.picture3).width()) * 0.5), 60);
    const QSize script = sizeOf(m_screen.picture4);
    // The script sits 500 twips above the control panel and the side emblem 60 twips above the
    // script, so both follow panelPos.
    const int scriptTop = m_screen.panelPos.y() - script.height() - 500;
    m_screen.picture4.pos = QPoint(qRound((w - script.width()) * 0.5) - (fixedJump ? 0 : 100), scriptTop);
    const QSize side = sizeOf(m_screen.picture2);
    m_screen.picture2.pos = QPoint(qRound((w - side.width()) * 0.5), scriptTop - side.height() - 60);
}

// --- play

void SlideShow::setPlayControls(bool playing)
{
    // While playing, Pause is the only one of these buttons left on. Exit, ExitSlideShow and
    // FullScreen are not touched here.
    for (SlideControl control : kStepButtons)
        m_screen.setEnabled(control, !playing);
    for (SlideControl control : kJumpButtons)
        m_screen.setEnabled(control, !playing);
    for (int g = 0; g < GenerationCount; ++g)
        m_screen.setEnabled(generationControl(g), !playing);
    m_screen.setEnabled(SlideControl::Spin, !playing);
    m_screen.setEnabled(SlideControl::Pause, playing);
    m_screen.setEnabled(SlideControl::Photos, !playing);
    // In full screen the other two modes stay closed: from them there would be no way back to a window.
    const bool otherModes = !playing && !m_screen.isFullScreen();
    m_screen.setEnabled(SlideControl::ClipArt, otherModes);
    m_screen.setEnabled(SlideControl::Insignias, otherModes);
}

void SlideShow::PlaySlideShow()
{
    m_playing = true;
    // playTick shows the picture at m_position, so play begins with the one after the picture on
    // show. For example, while 5 is on show, Play sets 6.
    ++m_position;
    setPlayControls(true);
    m_screen.setFocus(SlideControl::Pause);
    switch (m_screen.mode) {
    case SlideMode::Photos:
        m_screen.photoNumberVisible = true;
        setTimer(PlayTimer::Photos, m_delay);
        break;
    case SlideMode::ClipArt:
        // Clip art stays hidden until the first clip-art tick makes it visible again.
        m_screen.image1.visible = false;
        m_screen.image1.stretch = false;
        setTimer(PlayTimer::ClipArt, m_delay);
        break;
    case SlideMode::Insignias:
        setTimer(PlayTimer::Insignias, m_delay);
        break;
    }
}

void SlideShow::PauseSlideShow()
{
    m_playing = false;
    // Stopping every timer, not only the current mode's, makes tick ignore any of them that still
    // fire.
    for (int t = 0; t < PlayTimerCount; ++t)
        setTimer(PlayTimer(t), 0);
    setPlayControls(false);
    // setPlayControls turned the generation buttons back on; they only work in photo mode.
    if (m_screen.mode != SlideMode::Photos) {
        for (int g = 0; g < GenerationCount; ++g)
            m_screen.setEnabled(generationControl(g), false);
    }
    // Steps back to the picture on show, since each tick has already advanced past it: after 6 is
    // shown the position is 7, and Pause gives 6. A position of 0 wraps to the list's last entry.
    m_position = m_position == 0 ? listCount() : m_position - 1;
    m_screen.setFocus(SlideControl::Beginning);
}

void SlideShow::tick(PlayTimer timer)
{
    // A message box runs its own event loop: a tick that comes meanwhile is dropped, not queued.
    if (m_reporting)
        return;
    // Clip art's tick shows the picture that PlaySlideShow hid, even when this timer has already
    // been stopped.
    if (timer == PlayTimer::ClipArt)
        m_screen.image1.visible = true;
    if (m_screen.timerInterval(timer) == 0)
        return;
    if (timer == PlayTimer::Insignias)
        InsigniaTick();
    else
        playTick(timer);
}

void SlideShow::playTick(PlayTimer timer)
{
    // The timer, not the current mode, chooses between photos and clip art.
    const bool photos = timer == PlayTimer::Photos;
    const int n = photos ? m_context.state.catalog.PhotoCount() : m_context.state.clipArt.ClipArtCount();
    if (m_position == 0)
        m_position = 1;
    // With 3 entries the ticks show 1, 2 and 3. The next tick, at 4, only resets to 1, and the
    // tick after that shows 1 again.
    if (m_position <= n) {
        if (m_screen.order == PlayOrder::Random)
            m_position = randomPosition(n, m_hooks.random());
        const bool shown = photos ? showPhoto(m_position) : showClipArt(m_position);
        if (!shown) {
            // The position stays: the next tick tries the same picture again.
            report(photos ? "ER016" : "ER019");
            // Focus returns to Pause, the only control still enabled in play.
            m_screen.setFocus(SlideControl::Pause);
            return;
        }
        ++m_position;
    } else {
        // One delay passes on the last picture before the first comes again.
        m_position = 1;
    }
    m_screen.titleVisible = true;
}

void SlideShow::InsigniaTick()
{
    if (m_screen.order == PlayOrder::Random)
        m_insigniaYear = randomInsigniaYear(m_hooks.random);
    else
        m_insigniaYear = insigniaForwardOne(m_insigniaYear);
    ShowInsigniaSet(m_insigniaYear);
    m_screen.titleVisible = true;
}

void SlideShow::statusClockTick()
{
    // The texts use the clock hook's time and the default locale.
    const StatusClockTexts texts = statusClockText(m_hooks.now(), QLocale());
    m_screen.statusDay = texts.day;
    m_screen.statusDate = texts.date;
    m_screen.statusTime = texts.time;
}

// --- order, mode, delay

void SlideShow::SetPlayOrder(PlayOrder order)
{
    // setFocus ignores disabled buttons, so this takes the first of Beginning, Play and Pause that
    // is enabled: Beginning when stopped, Pause when playing.
    if (m_screen.isEnabled(SlideControl::Beginning))
        m_screen.setFocus(SlideControl::Beginning);
    else if (m_screen.isEnabled(SlideControl::Play))
        m_screen.setFocus(SlideControl::Play);
    else
        m_screen.setFocus(SlideControl::Pause);
    m_screen.order = order;
}

void SlideShow::SetSlideMode(SlideMode mode)
{
    // Each mode starts with no position; Photos then moves to 1 through JumpToBeginning.
    m_position = 0;
    m_screen.mode = mode;
    m_screen.picture2.visible = m_screen.picture3.visible = m_screen.picture4.visible = false;
    m_screen.photoNumberVisible = false;
    // Only photo mode turns full screen back on.
    m_screen.setEnabled(SlideControl::FullScreen, false);
    m_screen.image1InFront = false;
    SlidePicture &image = m_screen.image1;
    switch (mode) {
    case SlideMode::Photos:
        m_screen.setEnabled(SlideControl::FullScreen, true);
        for (int g = 0; g < GenerationCount; ++g)
            m_screen.setEnabled(generationControl(g), true);
        image.clear();
        image.visible = true;
        image.stretch = true;
        m_screen.titlePos = QPoint(slidelayout::kCoStarLeft, slidelayout::kGenerationTop);
        m_screen.titleVisible = false;
        image.controlSize = slidelayout::kImage1.size();
        // Loads photo 1 into the stretched picture and sets the position and number for it.
        JumpToBeginning();
        break;
    case SlideMode::ClipArt:
        if (m_hooks.resetMainFileNames)
            m_hooks.resetMainFileNames();
        for (int g = 0; g < GenerationCount; ++g)
            m_screen.setEnabled(generationControl(g), false);
        m_screen.title = QStringLiteral("1953");
        m_screen.titleVisible = false;
        // The title goes to the left of the picture clip art replaces, as far as the room left of the
        // buttons goes: under them its caption would be hidden.
        m_screen.titlePos.setX(
            std::clamp(image.pos.x(), 0, slidelayout::kButtonsLeft - slidelayout::kTitle.width()));
        image.clear();
        image.visible = true;
        image.pos = slidelayout::kFullPicture.topLeft();
        image.controlSize = slidelayout::kFullPicture.size();
        loadFullPicture("/graphics/53tile.jpg");
        LayoutSlidePicture();
        // Stretching keeps the size the picture gave the control.
        image.controlSize = image.size();
        image.stretch = true;
        break;
    case SlideMode::Insignias:
        if (m_hooks.resetMainFileNames)
            m_hooks.resetMainFileNames();
        for (int g = 0; g < GenerationCount; ++g)
            m_screen.setEnabled(generationControl(g), false);
        image.clear();
        m_insigniaYear = InsigniaYearBeforeFirst;
        m_screen.titleVisible = false;
        image.pos = slidelayout::kFullPicture.topLeft();
        image.controlSize = slidelayout::kFullPicture.size();
        loadFullPicture("/graphics/insignia.jpg");
        LayoutSlidePicture();
        m_screen.title = QStringLiteral("1953");
        m_screen.titlePos = QPoint(slidelayout::kCoStarLeft, slidelayout::kGenerationTop);
        // Insignia mode is the only one that puts image1 in front of the other pictures.
        m_screen.image1InFront = true;
        break;
    }
    m_screen.setFocus(SlideControl::Beginning);
    m_playing = false;
}

void SlideShow::shortenDelay()
{
    // The running timer keeps its interval; the new delay takes effect at the next PlaySlideShow.
    m_delay = shorterSlideDelay(m_delay);
    m_screen.interval = slideDelayCaption(m_delay);
    m_screen.setFocus(SlideControl::Beginning);
}

void SlideShow::lengthenDelay()
{
    m_delay = longerSlideDelay(m_delay);
    m_screen.interval = slideDelayCaption(m_delay);
    m_screen.setFocus(SlideControl::Beginning);
}

// --- full screen and placement

void SlideShow::ToggleFullScreen()
{
    const QSize screen = m_hooks.screen;
    const QSize panel = slidelayout::kPanel.size();
    if (!m_screen.isFullScreen()) {
        m_screen.setEnabled(SlideControl::ClipArt, false);
        m_screen.setEnabled(SlideControl::Insignias, false);
        m_screen.fullScreenCaption = kExitFullScreen;
        // The window covers the whole screen. The picture is centred but raised by the panel's
        // height, and the panel sits 800 twips above the bottom: on a screen 20000 wide its x is
        // (20000 − 18015) / 2 = 992.
        m_screen.window = QRect(QPoint(0, 0), screen);
        const QSize picture = m_screen.image1.size();
        m_screen.image1.pos = QPoint((screen.width() - picture.width()) / 2,
                                     (screen.height() - picture.height()) / 2 - panel.height());
        m_screen.panelPos =
            QPoint((screen.width() - panel.width()) / 2, screen.height() - panel.height() - 800);
    } else {
        // While playing the modes stay closed until "Pause".
        m_screen.setEnabled(SlideControl::ClipArt, !m_playing);
        m_screen.setEnabled(SlideControl::Insignias, !m_playing);
        // The caption changes before LayoutSlidePicture, so the picture goes back to its windowed
        // place and not to the screen centre.
        m_screen.fullScreenCaption = kEnterFullScreen;
        LayoutSlidePicture();
        m_screen.window = m_hooks.mainWindow;
        m_screen.panelPos = slidelayout::kPanelBack;
    }
}

void SlideShow::LayoutSlidePicture()
{
    SlidePicture &image = m_screen.image1;
    const QSize screen = m_hooks.screen;
    // Low resolution disables full screen and fixes the picture's size, whatever the picture is.
    // On a screen 15000 wide the picture's x is −750 and the panel's x is −1507, and the panel's
    // top is 9810 + 2 + 6 = 9818.
    if (m_hooks.lowResMode) {
        m_screen.setEnabled(SlideControl::FullScreen, false);
        image.controlSize = QSize(16500, 9810);
        image.stretch = true;
        // A reduced screen is narrower than the picture and the panel: both are centred on it, so that
        // what is cut off is shared by the two edges and the step and exit buttons stay on the screen.
        image.pos = QPoint((screen.width() - 16500) / 2, 2);
        m_screen.panelPos = QPoint((screen.width() - slidelayout::kPanel.width()) / 2,
                                   image.controlSize.height() + image.pos.y() + 6);
        return;
    }
    const QSize picture = image.size();
    if (!m_screen.isFullScreen()) {
        // Centred in the design picture area, offset by its margins: a picture 12000 wide gets x =
        // (18000 − 12000) / 2 + 220 = 3220.
        image.pos = QPoint((slidelayout::kImage1.width() - picture.width()) / 2 + 220,
                           (slidelayout::kImage1.height() - picture.height()) / 2 + 300);
    } else {
        image.pos = QPoint((screen.width() - picture.width()) / 2,
                           (screen.height() - picture.height()) / 2 - slidelayout::kPanel.height());
    }
}

// --- mouse and keys

void SlideShow::pictureLeftPressed()
{
    // The file name appears only for a photo from the photo folder; the built-in opening picture
    // has no such path and shows nothing.
    if (m_screen.mode != SlideMode::Photos || m_position == 0)
        return;
    const QString &path = m_screen.image1.path;
    if (!path.contains(kPhotoFolder, Qt::CaseInsensitive))
        return;
    m_screen.fileName = nameAfter(path, kPhotoFolder);
    m_screen.fileNameVisible = true;
}

void SlideShow::pictureReleased()
{
    m_screen.fileNameVisible = false;
}

void SlideShow::pictureRightPressed(int picture)
{
    const SlidePicture *const pictures[] = {&m_screen.image1, &m_screen.picture2, &m_screen.picture3,
                                            &m_screen.picture4};
    // The index is clamped to 1–4, so any other value copies image1 or picture4.
    const QImage image = pictures[std::clamp(picture, 1, 4) - 1]->image;
    const MessageAnswer answer = m_context.messages.show(
        {QStringLiteral("The Quelvarium"),
         QStringLiteral("Would you like to copy this image to the Windows Clipboard?"), MessageIcon::Question,
         MessageButtons::YesNo});
    // The question is asked even for an empty picture, but then nothing is copied.
    if (answer == MessageAnswer::Yes && !image.isNull())
        m_context.desktop.setClipboardImage(image);
}

void SlideShow::pictureClicked()
{
    if (!m_playing)
        m_screen.setFocus(SlideControl::Beginning);
}

void SlideShow::panelClicked()
{
    m_screen.setFocus(m_playing ? SlideControl::Pause : SlideControl::Beginning);
}

// Comma steps back and period steps forward. False tells the caller that any other key was not
// handled.
bool SlideShow::keyPressed(int key)
{
    if (key == Qt::Key_Comma)
        StepBackOne();
    else if (key == Qt::Key_Period)
        StepForwardOne();
    else
        return false;
    return true;
}

// --- leaving

bool SlideShow::closeRequested()
{
    // Until a successful hand-back, closing puts back the main title from opening, which
    // JumpToGeneration may have changed, and asks nothing.
    if (m_closeSilently) {
        if (m_hooks.setMainTitle && m_context.state.browser.Title != m_mainTitleAtOpening)
            m_hooks.setMainTitle(m_mainTitleAtOpening);
        return true;
    }
    // After a successful hand-back, closing asks the question and goes ahead only on OK.
    const MessageAnswer answer =
        m_context.messages.show({QStringLiteral("The Quelvarium"), QStringLiteral("Exit the Quelvarium?"),
                                 MessageIcon::Question, MessageButtons::OkCancel});
    return answer == MessageAnswer::Ok;
}

void SlideShow::ExitSlideShow()
{
    // Leaving from clip art or insignias counts as leaving from photo 1.
    if (m_screen.mode != SlideMode::Photos) {
        m_screen.mode = SlideMode::Photos;
        m_screen.title = QStringLiteral("1953");
        m_position = 1;
    }
    // With that title and no position, the main window is only refreshed and nothing is handed
    // back.
    if (m_context.state.browser.Title == QLatin1String("panYear") && m_position == 0) {
        if (m_hooks.refreshMainWindow)
            m_hooks.refreshMainWindow();
        m_view.closeWindow();
        return;
    }
    // handBackPosition is also told whether play is stopped, which it reads from Pause being
    // disabled.
    m_position = handBackPosition(m_position, !m_screen.isEnabled(SlideControl::Pause));
    m_context.state.browser.PendingErrorCode = QStringLiteral("ER017");
    // A missing hook or a refused hand-back reports and keeps the slide show open.
    if (!m_hooks.handBack || !m_hooks.handBack(m_position)) {
        report("ER017");
        m_view.refresh();
        return;
    }
    m_view.closeWindow();
    m_closeSilently = false;
    --m_position;
}

} // namespace quelvarium
