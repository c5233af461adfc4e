#pragma once

#include "catalog/browserview.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace quelvarium {

struct Manifest;

// The picture file a panel shows for the title in panYear, relative to the start folder in the content's
// own form ("\embrear\emb56r.jpg"). Collection rows come first, then the model-year rule. Empty when the
// title's collection names no picture in the manifest (reported like a missing file).
QString pictureFile(PicturePanel panel, const QString &title, const Manifest &manifest);

// The error a panel's loader reports when its picture cannot be loaded; the clip art has its own code
// while it is being refreshed for a new selection.
QString pictureErrorCode(PicturePanel panel, bool clipArtRefresh = false);

// Where the controls are that a picture is placed against, in the main window's pixels.
struct PictureLayoutGeometry
{
    QRect descButton;      // cmdDesc
    QRect firstMenuButton; // the first button of the button bar
    QRect nostalgiaButton; // cmdNostalgia
    QRect advanceButton;   // Button22 "Advance Year"
    QRect rearButton;      // cmdEmbRear
    QRect firstYearButton; // cmdYR(1)
    QRect photo;           // Image4
    int windowWidth = 0;   // outer width of the main window
    bool lowResMode = false;
};

// Top-left corner of a shown picture of the given size.
QPoint picturePosition(PicturePanel panel, QSize picture, const PictureLayoutGeometry &geometry);

// Reads a picture for a panel from its real path. Null for a missing, unreadable, oversized or cut-off
// file: a truncated JPEG otherwise decodes as a picture greyed out from the cut on.
QImage readPicture(const QString &realPath);

// Whether readPicture would give a picture, decoded at a fraction of the size to be quick: empty when
// it would, else why not ("missing", "cut off: ...", ...).
QString pictureProblem(const QString &realPath);

} // namespace quelvarium
