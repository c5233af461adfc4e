#pragma once

#include "views/chartmode.h"

#include <QString>

namespace quelvarium {

// One opening of the document viewer: the caption, the rich-text file (a folder and a path below it, matched
// without regard to letter case) and the chart toggle.
struct DocumentRequest
{
    QString title;
    QString folder;   // the start folder
    QString document; // below folder, e.g. "Text/57desc.rtf"
    ChartMode chart = ChartMode::Absent;
    // The collection code whose colour chart the toggle shows.
    QString chartCode;
    // The Options view lets its Close button end 2 pixels before Print instead of 4.
    bool optionsView = false;

    bool operator==(const DocumentRequest &) const = default;
};

// The document viewer and the advertising list, as the views and menus open them. Both show their window
// modally and return when it has been closed; false when the document could not be loaded, in which case
// nothing was shown and the caller reports its own error code.
class DocumentViewer
{
public:
    virtual ~DocumentViewer() = default;
    virtual bool ShowDocument(const DocumentRequest &request) = 0;
    virtual bool ShowAdvertisingList() = 0;
};

} // namespace quelvarium
