#pragma once

#include "catalog/browserview.h"
#include "catalog/browserwindows.h"
#include "catalog/photosource.h"

#include <utility>

namespace quelvarium {

// Everything the browser rules act on besides their state.
struct BrowserOutputs
{
    BrowserView &view;
    BrowserWindows &windows;
    PhotoSource &photos;

    // Reads the photo and has the view draw it; false, with the previous photo left on show, when it
    // cannot be read.
    bool showPhoto(const QString &path) const
    {
        QImage photo = photos.read(path);
        if (photo.isNull())
            return false;
        view.drawPhoto(std::move(photo));
        return true;
    }
};

} // namespace quelvarium
