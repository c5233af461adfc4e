#pragma once

#include "catalog/browseroutputs.h"

namespace quelvarium {

struct CatalogState;
class ErrorReporter;
struct Manifest;

// Turns the title in panYear into the collection code, the view buttons and the first photo of the
// selection, and runs the menu commands that select a collection.
class Selection
{
public:
    // The manifest supplies the collection titles and web captions.
    Selection(CatalogState &state, const Manifest &manifest, const BrowserOutputs &out,
              ErrorReporter &reporter);

    // Resolves BrowserState::Title: code, captions, view buttons and the first photo of the code
    // (ER023 with the photo hidden when the code has none).
    void ResolveSelection();
    // Enables the view buttons and hides the picture panels that the title's table row says.
    void RefreshViewButtons();
    // After a selection: the counter reads "1 of" the code's photo count and the next step searches from the
    // start of the catalogue, whatever steps came before.
    void backToFirstPhoto();
    // Selection for collections whose command only sets the title first (stamps, four tour stops).
    void SelectFromMenu();

    // Menu commands.
    void selectSpecialty(int entry); // mnuSpecialty(0..21); hidden entries do nothing
    void selectTopTen();             // mnuTopTen
    void selectEmblems();            // mnuEmblems
    void selectMiscellany();         // mnuMiscellany
    void selectMuseum(int entry);    // mnuMus(1) and mnuMus(3)
    void selectStamps();             // mnuStamps

    const Manifest &manifest() const { return m_manifest; }

private:
    void selectMiscellaneous(const char *code, const char *errorCode);
    void finishMenuSelection();

    CatalogState &m_state;
    const Manifest &m_manifest;
    BrowserOutputs m_out;
    BrowserView &m_view;
    BrowserWindows &m_windows;
    ErrorReporter &m_reporter;
};

} // namespace quelvarium
