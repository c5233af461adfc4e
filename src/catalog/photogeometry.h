#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace quelvarium {

// The photo area of Image4 in the main window.
inline constexpr QRect PhotoArea{8, 26, 1200, 730};

// Top-left of a photo of this size centred in the photo area (CentrePhoto). A photo larger than the
// area gets a smaller offset and overlaps its edges.
inline QPoint CentrePhoto(QSize photoSize)
{
    return {(PhotoArea.width() - photoSize.width()) / 2 + PhotoArea.left(),
            (PhotoArea.height() - photoSize.height()) / 2 + PhotoArea.top()};
}

} // namespace quelvarium
