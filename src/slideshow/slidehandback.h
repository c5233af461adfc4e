#pragma once

#include "catalog/browseroutputs.h"

#include <QString>

namespace quelvarium {

struct CatalogState;
struct Manifest;
class Selection;

// Makes the photo the slide show stops on the main window's current photo, leaving the main window as it
// would be after showing that photo itself: photo, counter, title, file name, view buttons, year-button
// mark and focus, and the browser's step position.
class SlideHandBack
{
public:
    SlideHandBack(CatalogState &state, const Manifest &manifest, Selection &selection,
                  const BrowserOutputs &mainWindow);

    // Photo position (1-based) to the main window. False when there is no such photo or it cannot be
    // shown; what was changed before stays.
    bool handBack(int position);
    // The main window's title, as the browser keeps it and as its title panel shows it.
    void setMainTitle(const QString &title);

private:
    void bringYearStateToPhoto();

    CatalogState &m_state;
    const Manifest &m_manifest;
    Selection &m_selection;
    BrowserOutputs m_out;
    BrowserView &m_view;
    BrowserWindows &m_windows;
};

} // namespace quelvarium
