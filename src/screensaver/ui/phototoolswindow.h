#pragma once

#include "harddrive/copyfilewithgauge.h"

#include <QWidget>
#include <functional>

class QLabel;

namespace quelvarium {

struct CatalogState;
class ColorButton;
class ContentFiles;
class ErrorReporter;
class MessageBoxes;
class Panel3D;
class SettingsStore;

// What the photo tools window reads and calls.
struct PhotoToolsContext
{
    CatalogState &state; // folders, the main window's title and current photo, PendingErrorCode
    ContentFiles &files;
    MessageBoxes &messages;
    SettingsStore &settings;
    ErrorReporter &reporter;
    // Enables the main window again; runs whenever the window closes.
    std::function<void()> enableMainWindow;
};

// The photo tools window frmSSPhoto: the main window's current photo in a preview, the screen saver's
// Add / Remove / Remove all, and the three photo buttons (clipboard, disk, print) whose commands belong to
// the printing side and arrive through the signals. One window is one opening: it deletes itself on close.
class PhotoToolsWindow : public QWidget
{
    Q_OBJECT

public:
    explicit PhotoToolsWindow(PhotoToolsContext context, QWidget *parent = nullptr);
    ~PhotoToolsWindow() override;

    // Loads a picture (a content path, any letter case) into the preview; an empty path empties it.
    void loadPreview(const QString &path);
    void resetGauge();
    // Add and Remove from whether the candidate is in the selected-photos folder (refreshSaverButtons).
    void refreshSaverButtons();

    void AddPhotoToSaver();
    void RemovePhotoFromSaver();
    void RemoveAllSaverPhotos();
    // "Exit": out of the always-on-top layer, then closed.
    void CloseSaverPhotoWindow();

    // CopyFileWithGauge on this window's gauge, repainting after every chunk: Failed when it failed (ER060
    // reported), Stopped when this window went meanwhile (then nothing of the window may be touched).
    GaugeCopy copyOnGauge(const QString &source, const QString &target);

    QLabel *preview() const { return m_preview; }
    Panel3D *gauge() const { return m_gauge; }
    ColorButton *addButton() const { return m_add; }
    ColorButton *removeButton() const { return m_remove; }
    ColorButton *removeAllButton() const { return m_removeAll; }
    ColorButton *clipboardButton() const { return m_clipboard; }
    ColorButton *diskButton() const { return m_disk; }
    ColorButton *printButton() const { return m_print; }
    ColorButton *helpButton() const { return m_help; }
    ColorButton *exitButton() const { return m_exit; }

signals:
    void copyToClipboardRequested(); // "Copy this photo to Clipboard"
    void copyToDiskRequested();      // "Copy this photo to disk"
    void printRequested();           // "Print this photo"
    void helpRequested();            // "Help"
    // The window is closing, by any way.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    ColorButton *addCommand(const QString &name, const QString &caption, const QRect &twips);
    void setSaverButtons(bool inFolder);

    PhotoToolsContext m_context;
    QLabel *m_heading;
    QLabel *m_preview;
    Panel3D *m_gauge;
    ColorButton *m_add;
    ColorButton *m_remove;
    ColorButton *m_removeAll;
    ColorButton *m_clipboard;
    ColorButton *m_disk;
    ColorButton *m_print;
    ColorButton *m_help;
    ColorButton *m_exit;
    bool m_closed = false;
};

} // namespace quelvarium
