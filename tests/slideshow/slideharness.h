#pragma once

#include "../catalog/catalogfixture.h"
#include "../catalog/recordingbrowserview.h"
#include "../catalog/scriptederrorreporter.h"
#include "catalog/catalogstate.h"
#include "catalog/selection.h"
#include "catalog/yearbrowser.h"
#include "content/manifest.h"
#include "platform/contentfiles.h"
#include "recordingdesktop.h"
#include "scriptedmessageboxes.h"
#include "slideshow/slidehandback.h"
#include "slideshow/slideshow.h"

#include <QDateTime>
#include <QList>
#include <array>
#include <memory>

namespace quelvarium {

// The slide show on a small content tree, with a recording main window and a clock the test moves.
//
// Photos, in catalogue order: 1-3 of 1953, 4 of 1954 (a file that cannot be read), 5 1963, 6 1968,
// 7 1984, 8 1985, 9 1997, 10 2005, 11 2012, 12 collection AI, 13 collection B0, 14 collection ZZ.
// There is no photo of 2014, so Q7 finds nothing. Clip art: 1953.jpg, 1954.jpg, SK1.jpg, ZR1.jpg.
// Insignias: 1953, 1982, 1984, 1991 (side emblem), 1992 (no side emblem file of its own), the special set.
struct SlideHarness : SlideView
{
    SlideHarness();
    ~SlideHarness() override;

    // Opens the show with the main window showing photo p (0: none shown yet).
    SlideShow &open(int shownPhoto);
    // The main window showing photo p (0: none shown yet), as the opening finds it.
    void showInMainWindow(int shownPhoto);
    SlideShowContext context() { return {state, manifest, files, reporter, messages, desktop}; }
    SlideShowHooks hooks();
    SlideShow &show() { return *m_show; }
    const SlideScreen &screen() const { return m_show->screen(); }
    // File name of the picture in Image1 ("" for the built-in picture).
    QString onScreen() const;
    // Moves the clock on; every play timer fires as often as its interval has passed.
    void advance(int milliseconds);

    void refresh() override { ++refreshes; }
    void closeWindow() override { ++closes; }

    static constexpr int PhotoCount = 14;

    CatalogFixture fixture;
    CatalogState &state = fixture.state;
    Manifest manifest;
    ContentFiles files;
    ScriptedErrorReporter reporter{fixture.state.browser};
    ScriptedMessageBoxes messages;
    RecordingDesktop desktop;
    RecordingBrowserView main;
    RecordingBrowserWindows mainWindows;
    RecordingPhotoSource mainPhotos;
    BrowserOutputs mainOutputs{main, mainWindows, mainPhotos};
    Selection selection{fixture.state, manifest, mainOutputs, reporter};
    YearBrowser browser{fixture.state, selection, mainOutputs, reporter, files};
    SlideHandBack handBack{fixture.state, manifest, selection, mainOutputs};

    QList<float> randoms; // drawn in order; 0 once empty
    QDateTime now{QDate(2026, 12, 13), QTime(15, 4, 5)};
    bool lowResMode = false;
    int fileNameResets = 0;
    int refreshes = 0;
    int closes = 0;

private:
    std::unique_ptr<SlideShow> m_show;
    std::array<int, PlayTimerCount> m_elapsed{};
};

} // namespace quelvarium
