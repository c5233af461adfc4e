#pragma once

#include "catalog/browserstate.h"
#include "catalog/clipartlist.h"
#include "catalog/contentpaths.h"
#include "catalog/photocatalog.h"

namespace quelvarium {

// Everything the catalogue and the year browser keep for the whole run, in one piece for the
// application context to own.
struct CatalogState
{
    ContentPaths paths;
    PhotoCatalog catalog;
    ClipArtList clipArt;
    BrowserState browser;
};

} // namespace quelvarium
