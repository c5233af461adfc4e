#pragma once

#include "catalog/browseroutputs.h"

#include <QString>

namespace quelvarium {

struct CatalogState;
class ContentFiles;
class ErrorReporter;
class Selection;
struct Manifest;

// The photo a press on year button index shows first: the first of its collection in the catalogue; empty
// when the collection has none.
QString firstPhotoOfYear(const CatalogState &state, const Manifest &manifest, int index);

// The year buttons, the photo steps, the advance tour and the keys of the main window's photo browser.
class YearBrowser
{
public:
    YearBrowser(CatalogState &state, Selection &selection, const BrowserOutputs &out, ErrorReporter &reporter,
                const ContentFiles &files);

    // Press of year button index (1..61).
    void SelectYear(int index);
    // One photo step in the current code, wrapping at both ends. A step in a code without photos
    // changes nothing.
    void NextPhoto();
    void PreviousPhoto();
    // Shows photo index (1-based) of the current code exactly as a forward step that lands on it: counter,
    // file-name box, details box and the step position, so the next steps go on from it. False, with
    // nothing changed, for an index that is no photo of the code; false after ER012 when the photo cannot
    // be shown.
    bool stepToPhoto(int index);
    // "Advance Year": the next year, after 2014 the tour of collections, after its end 1953.
    void AdvanceSelection();

    // A key on the focused year button index; key is a Qt::Key. Space, comma and full stop act.
    void yearButtonKeyPressed(int index, int key);
    // Click on panPhoto: rebuilds the catalogue and shows photo 1 of the code.
    void showFirstPhoto();
    // Click on panYear: ten forward steps.
    void advanceTenPhotos();
    // Mouse button on Image4: the right one opens the photo tools, the others advance.
    void photoClicked(bool rightButton);

private:
    bool showPhoto(int index);
    bool stepForwardOnto(int found, bool atFirstPhoto);
    void finishStep(int index);
    int nextPhotoOfCollection(int from, int to, int step) const;

    CatalogState &m_state;
    Selection &m_selection;
    BrowserOutputs m_out;
    BrowserView &m_view;
    BrowserWindows &m_windows;
    ErrorReporter &m_reporter;
    const ContentFiles &m_files;
};

} // namespace quelvarium
