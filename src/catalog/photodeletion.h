#pragma once

namespace quelvarium {

struct CatalogState;
class BrowserView;
class BrowserWindows;
class ContentFiles;
class MessageBoxes;
class YearBrowser;

// The maintenance-mode buttons KillPhoto(0) "Kill photo && Reload" and KillPhoto(1) "Kill photo".
class PhotoDeletion
{
public:
    PhotoDeletion(CatalogState &state, YearBrowser &browser, BrowserView &view, BrowserWindows &windows,
                  ContentFiles &files, MessageBoxes &messages);

    // Deletes the photo on show after asking, ignoring every failure, then shows photo 1 of the code
    // with a rebuilt catalogue (k = 0), or steps forward leaving the catalogue as it is (k = 1).
    // Does nothing outside maintenance mode.
    void KillPhoto(int k);

private:
    CatalogState &m_state;
    YearBrowser &m_browser;
    BrowserView &m_view;
    BrowserWindows &m_windows;
    ContentFiles &m_files;
    MessageBoxes &m_messages;
};

} // namespace quelvarium
