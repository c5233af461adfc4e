#pragma once

#include <QStringView>

namespace quelvarium {

struct CatalogState;
struct Manifest;
struct MenuDocument;
class DocumentViewer;
class ErrorReporter;

// Runs the document entries of the Literature, Miscellaneous, File and Help menus: each opens its document
// from the start folder's "Text/" in the viewer, or reports the entry's own error code.
class DocumentMenus
{
public:
    DocumentMenus(CatalogState &state, const Manifest &manifest, DocumentViewer &viewer,
                  ErrorReporter &reporter);

    // The entry of a control (with its index, for the control arrays); an unknown one does nothing.
    void choose(QStringView control, int index = -1);
    void open(const MenuDocument &entry);

private:
    CatalogState &m_state;
    const Manifest &m_manifest;
    DocumentViewer &m_viewer;
    ErrorReporter &m_reporter;
};

} // namespace quelvarium
