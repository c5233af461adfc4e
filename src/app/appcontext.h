#pragma once

#include "catalog/catalogstate.h"
#include "content/manifest.h"
#include "platform/contentfiles.h"

#include <QStringList>

namespace quelvarium {

// The process-wide state of one run, owned by main and handed by reference to whoever needs it.
struct AppContext
{
    // Folders, photo catalogue, clip-art list and the browser state (with PendingErrorCode, the maintenance
    // flag, ShowFileNames and SlideShowOpen).
    CatalogState catalog;
    Manifest manifest;
    // Opens content files whatever the letter case of their names.
    ContentFiles files;

    // Reduced main-window layout, decided once while the main window loads.
    bool LowResMode = false;
    // The sound file a sound button last tried to play, for the ER032 message.
    QString PendingSoundPath;
    // The booklet panel's year lists List1(0) and List1(1), filled once at start-up.
    QStringList BookletFromYears;
    QStringList BookletToYears;
};

} // namespace quelvarium
