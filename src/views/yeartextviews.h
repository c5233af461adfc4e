#pragma once

#include "views/yeartextdocuments.h"

namespace quelvarium {

struct CatalogState;
struct Manifest;
class DocumentViewer;
class ErrorReporter;
class YearTextHost;

// The Description, Options, Statistics and Colors buttons below the photo and the details box of the
// Statistics button: each press opens the document of the title in panYear in the document viewer.
class YearTextViews
{
public:
    YearTextViews(CatalogState &state, const Manifest &manifest, DocumentViewer &viewer, YearTextHost &host,
                  ErrorReporter &reporter);

    void pressDescription(); // cmdDesc
    void pressOptions();     // cmdOptions
    void pressStatistics();  // cmdStats: a document, or the details box of the details collections
    void pressColors();      // cmdColors
    void clickDetails();     // a click on rtbDetails

private:
    // Opens the view's document of the current title; false when there was none to open or it failed.
    bool open(YearTextView view);
    void reportFailure();

    CatalogState &m_state;
    const Manifest &m_manifest;
    DocumentViewer &m_viewer;
    YearTextHost &m_host;
    ErrorReporter &m_reporter;
};

} // namespace quelvarium
