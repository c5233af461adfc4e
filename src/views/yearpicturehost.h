#pragma once

#include "views/picturefiles.h"

namespace quelvarium {

// What the picture views ask of the main window. MainWindow's side implements it; tests record the calls.
class YearPictureHost
{
public:
    virtual ~YearPictureHost() = default;

    // The photo tools window, closed before a picture opens; nothing when it is not open.
    virtual void closePhotoTools() = 0;
    virtual void focusYearButton(int index) = 0;
    virtual void ReturnToMainWindow() = 0;
    // The controls the pictures are placed against, as they are now.
    virtual PictureLayoutGeometry pictureGeometry() const = 0;
};

} // namespace quelvarium
