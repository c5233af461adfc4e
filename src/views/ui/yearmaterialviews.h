#pragma once

class QWidget;

namespace quelvarium {

class ContentFiles;
class DocumentViewer;
class ErrorReporter;
class ScrollingPictureWindow;
class ScrollingPictureOwner;
class MessageBoxes;
class YearPictureHost;
struct CatalogState;

// The Brochure Cover and Nostalgia buttons below the photo.
class YearMaterialViews
{
public:
    // The brochure opens in the picture window over the main window, in its place; the nostalgia page
    // opens in the viewer passed to ShowNostalgiaPage.
    YearMaterialViews(ScrollingPictureOwner &pictureWindow, CatalogState &state, const ContentFiles &files,
                      MessageBoxes &messages, ErrorReporter &reporter);

    void ShowBrochureCover(YearPictureHost &host);
    void ShowNostalgiaPage(YearPictureHost &host, DocumentViewer &viewer);

    ScrollingPictureWindow *brochureWindow() const;

private:
    ScrollingPictureOwner &m_pictureWindow;
    QWidget *m_mainWindow;
    CatalogState &m_state;
    const ContentFiles &m_files;
    MessageBoxes &m_messages;
    ErrorReporter &m_reporter;
};

} // namespace quelvarium
