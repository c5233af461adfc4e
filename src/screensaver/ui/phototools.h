#pragma once

#include "screensaver/ui/phototoolswindow.h"

#include <QObject>
#include <QPointer>

namespace quelvarium {

// Opens, follows and closes the photo tools window for the main window. The window is made on each
// opening and gone after it closes; the signals below pass its photo buttons on, whichever window is open.
class PhotoTools : public QObject
{
    Q_OBJECT

public:
    explicit PhotoTools(PhotoToolsContext context, QObject *parent = nullptr);
    ~PhotoTools() override;

    // The "OpenPhotoTools" command (the File entry and the bar button): creates the selected-photos folder,
    // loads the current photo into the preview (empties it without one), places the window from
    // "SSLeft"/"SSTop" and shows it. Failures are ignored.
    void open();
    // The right click on the main photo: the same, but the preview is loaded after showing and only when
    // there is a current photo.
    void openFromPhoto();
    // Takes the window out of the always-on-top layer and closes it, when it is open.
    void close();

    PhotoToolsWindow *window() const { return m_window; }
    bool isOpen() const { return !m_window.isNull(); }

    // The main window's photo or title changed: the open window follows (nothing while it is closed).
    void loadPreview(const QString &path);
    void resetGauge();
    void refreshSaverButtons();

signals:
    void copyToClipboardRequested();
    void copyToDiskRequested();
    void printRequested();
    void helpRequested();
    // A window was made; its controls are ready to be looked at or connected.
    void windowOpened(quelvarium::PhotoToolsWindow *window);

private:
    PhotoToolsWindow *prepare();
    void show();

    PhotoToolsContext m_context;
    QPointer<PhotoToolsWindow> m_window;
};

} // namespace quelvarium
