#pragma once

namespace quelvarium {

struct CatalogState;
class BrowserView;
class CollectionTitles;
class ErrorReporter;

// Turns the title in panYear into the collection code, the view buttons and the first photo of the
// selection, and runs the menu commands that select a collection.
class Selection
{
public:
    Selection(CatalogState &state, const CollectionTitles &titles, BrowserView &view,
              ErrorReporter &reporter);

    // Resolves BrowserState::Title: code, captions, view buttons and the first photo of the code
    // (ER023 with the photo hidden when the code has none).
    void ResolveSelection();
    // Enables the view buttons and hides the picture panels that the title's table row says.
    void RefreshViewButtons();
    // Selection for collections whose command only sets the title first (stamps, four tour stops).
    void SelectFromMenu();

    // Menu commands.
    void SelectSpecialty(int entry); // mnuSpecialty(0..21); hidden entries do nothing
    void SelectTopTen();             // mnuTopTen
    void SelectEmblems();            // mnuEmblems
    void SelectMiscellany();         // mnuMiscellany
    void SelectMuseum(int entry);    // mnuMus(1) and mnuMus(3)
    void SelectStamps();             // mnuStamps

    const CollectionTitles &titles() const { return m_titles; }

private:
    void selectMiscellaneous(const char *code, const char *errorCode);
    void finishMenuSelection();

    CatalogState &m_state;
    const CollectionTitles &m_titles;
    BrowserView &m_view;
    ErrorReporter &m_reporter;
};

} // namespace quelvarium
