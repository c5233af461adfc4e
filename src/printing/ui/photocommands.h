#pragma once

#include "harddrive/copyfilewithgauge.h"
#include "platform/platformservices.h"

#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace quelvarium {

struct CatalogState;
class ContentFiles;
class ErrorReporter;

// The main window's photo as the photo commands use it.
struct MainPhoto
{
    // The picture on show.
    std::function<QImage()> picture;
    // Loads a picture (a content path) into the main photo; false when it cannot be read.
    std::function<bool(const QString &path)> show;
};

// The photo tools window, whose buttons run these commands. The screen saver's folder owns the window; the
// shell lends it through this, so printing stands beside the screen saver instead of above it.
class PhotoToolsAccess
{
public:
    virtual ~PhotoToolsAccess() = default;

    // The window while it is open, else nullptr: the dialogs of its commands must not open behind it.
    virtual QWidget *openWindow() const = 0;
    // Copies on the open window's gauge; nothing while the window is closed.
    virtual std::optional<GaugeCopy> copyOnGauge(const QString &source, const QString &target) = 0;
    // Closes the window when it is open.
    virtual void close() = 0;
};

// The three photo buttons of the photo tools window: to the clipboard, to a file, to the printer.
class PhotoCommands
{
public:
    PhotoCommands(CatalogState &state, ContentFiles &files, const PlatformServices &services,
                  ErrorReporter &reporter, std::unique_ptr<PhotoToolsAccess> tools, MainPhoto mainPhoto);

    // "Copy this photo to Clipboard": the main photo's picture, no question, no message.
    void CopyPhotoToClipboard();
    // "Copy this photo to disk": the save dialog until the person cancels or picks an allowed target,
    // then the copy with the window's gauge. A copy given up because the window closed is said to be so.
    void CopyPhotoToDisk();
    // "Print this photo": closes the photo tools window, asks, prints the page; ER666 on any failure.
    void PrintPhoto();

private:
    bool printCurrentPhotoPage();

    CatalogState &m_state;
    ContentFiles &m_files;
    PlatformServices m_services;
    ErrorReporter &m_reporter;
    std::unique_ptr<PhotoToolsAccess> m_tools;
    MainPhoto m_mainPhoto;
};

} // namespace quelvarium
