#pragma once

#include "catalog/catalogloader.h"
#include "catalog/selection.h"
#include "catalog/yearbrowser.h"
#include "catalogfixture.h"
#include "platform/contentfiles.h"
#include "recordingbrowserview.h"
#include "scriptederrorreporter.h"

namespace quelvarium {

// The browser rules on a small catalogue, with a recording main window:
// 1953 (five photos), 1954 (three), 1955 (one), 1984 (two), 2013 and 2014 (two and five), and two
// photos each of the tour's collections. 1960 has none.
struct BrowserHarness
{
    BrowserHarness();

    BrowserState &state() { return fixture.state.browser; }
    // The photo on show and the counter, "53002.JPG 2 of 05".
    QString onShow() const;
    // Runs steps: '+' forward, '-' backward, '1' photo #1, 'T' title click; returns onShow() after each.
    QStringList run(const QString &steps);

    CatalogFixture fixture;
    Manifest manifest = collectionManifest();
    RecordingBrowserView view;
    RecordingBrowserWindows windows;
    RecordingPhotoSource photos;
    BrowserOutputs outputs{view, windows, photos};
    ScriptedErrorReporter reporter{fixture.state.browser};
    ContentFiles files;
    Selection selection{fixture.state, manifest, outputs, reporter};
    YearBrowser browser{fixture.state, selection, outputs, reporter, files};
};

} // namespace quelvarium
