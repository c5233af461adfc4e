#pragma once

#include <QPointer>

class QWidget;

namespace quelvarium {

class BrochureWindow;
class ContentFiles;
class DocumentViewer;
class ErrorReporter;
class MessageBoxes;
class YearPictureHost;
struct CatalogState;

// The Brochure Cover and Nostalgia buttons below the photo.
class YearMaterialViews
{
public:
    // The brochure window takes the main window's place; the nostalgia page opens in viewer.
    YearMaterialViews(QWidget *mainWindow, CatalogState &state, const ContentFiles &files,
                      MessageBoxes &messages, ErrorReporter &reporter);

    void ShowBrochureCover(YearPictureHost &host);
    void ShowNostalgiaPage(YearPictureHost &host, DocumentViewer &viewer);

    BrochureWindow *brochureWindow() const;

private:
    QWidget *m_mainWindow;
    CatalogState &m_state;
    const ContentFiles &m_files;
    MessageBoxes &m_messages;
    ErrorReporter &m_reporter;
    QPointer<BrochureWindow> m_brochure;
};

} // namespace quelvarium
