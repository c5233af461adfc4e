#pragma once

#include "library/seriesrules.h"

#include <QObject>
#include <array>
#include <functional>

class QWidget;

namespace quelvarium {

class ContentFiles;
class Desktop;
class DocumentViewer;
class ErrorReporter;
class ScrollingPictureOwner;
class SeriesPage;
class SystemInfo;
struct CatalogState;
struct Manifest;

// What the series reads, reports through and opens its documents, links and pictures with.
struct SeriesContext
{
    CatalogState &state; // the start folder and PendingErrorCode
    const Manifest &manifest;
    const ContentFiles &files;
    ErrorReporter &reporter;
    Desktop &desktop;
    const SystemInfo &system; // the screen the drawings fill
};

// What the main window lends the series.
struct SeriesHooks
{
    std::function<void()> closePhotoTools;
    std::function<void()> returnToMainWindow;
};

// The illustrated series: its pages as panels over the main window, the biography, the web links, and
// the drawings in the scrolling picture window.
class SeriesBrowser : public QObject
{
    Q_OBJECT

public:
    SeriesBrowser(QWidget *mainWindow, const SeriesContext &context, ScrollingPictureOwner &pictureWindow,
                  DocumentViewer &viewer, SeriesHooks hooks);
    ~SeriesBrowser() override;

    // mnuMarrick: page 1, with its drawings' marks fresh.
    void OpenSeries();
    void ShowSeriesPage(int page);
    // Every page's Close: the picture window and all pages go.
    void CloseSeries();
    void ShowSeriesCredits();
    void OpenSeriesPicture(int index);
    void openSeriesWebSite(int linkIndex);

    // The picture window's unload: the focus goes to page 1's Close when page 1 is up. False otherwise,
    // for the main window to take it.
    bool focusPage1();

    SeriesPage *page(int page) const { return m_pages.at(page - 1); }
    const DrawingMarks &marks() const { return m_marks; }

private:
    void showMarks();

    QWidget *m_mainWindow;
    SeriesContext m_context;
    ScrollingPictureOwner &m_pictureWindow;
    DocumentViewer &m_viewer;
    SeriesHooks m_hooks;
    std::array<SeriesPage *, kSeriesPageCount> m_pages{};
    DrawingMarks m_marks;
};

} // namespace quelvarium
