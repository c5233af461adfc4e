#pragma once

#include "harddrive/copyfailure.h"
#include "harddrive/copystate.h"

#include <QObject>
#include <functional>

class QWidget;

namespace quelvarium {

struct CatalogState;
struct CopyItem;
class ContentFiles;
class CopyPanel;
class ErrorReporter;
class MessageBoxes;
class SystemInfo;

// What the copy to the hard drive reads and calls.
struct HardDriveCopyContext
{
    CatalogState &state; // folders, the photo catalogue, PendingErrorCode
    ContentFiles &files;
    MessageBoxes &messages;
    SystemInfo &system; // free space of the hard-drive folder's volume, and whether it can be written
    ErrorReporter &reporter;
    // Enables or disables the main window for the length of a copy.
    std::function<void(bool)> enableMainWindow;
    // Closes the main window, which ends the program (after the photos have been removed).
    std::function<void()> closeMainWindow;
};

// Copies the photos or the videos of the content into the hard-drive folder through the progress panel on
// the main window, and removes such copies again. The copies go to the per-user hard-drive folder, never
// into the content, so a copy can never overwrite its own source.
class HardDriveCopy : public QObject
{
    Q_OBJECT

public:
    // The panel becomes a child of host, placed over its middle.
    HardDriveCopy(HardDriveCopyContext context, QWidget *host);
    ~HardDriveCopy() override;

    // Labels the panel for the kind and checks the space; with enough space free the panel shows with both
    // gauges at 0 and the focus on Cancel. Otherwise says what is missing and leaves the panel hidden.
    void ShowCopyPanel(CopyKind kind);
    // The hidden File entries: the file text blanked, then the panel for the kind.
    void openFromMenu(CopyKind kind);
    // The screen-saver installation's way in: the panel for photos, then waiting while it is in use. True
    // when a photo copy completed meanwhile; false when the space check failed, the panel was cancelled,
    // the copy refused or a file of it not copied. While a copy runs already, waits for that one.
    bool copyPhotosAndWait();

    // cmdCopy: prepares the target folder, copies every file of the kind, rebuilds the catalogue after
    // photos, hides the panel and clears CopyPending.
    void copyPressed();
    // cmdCancel: hides the panel.
    void cancelPressed();

    // The hidden remove entries; removing the photos ends the program.
    void removePhotos();
    void removeVideos();

    // Creates the target folder, or asks whether to copy again when it cannot (it exists already); sets
    // CopyRefused on any answer but OK. A photo folder left by a copy that did not complete is copied over
    // without the question: those files were never "already copied".
    void PrepareTargetFolder(const QString &folder);

    CopyState &copyState() { return m_copy; }
    CopyPanel *panel() const { return m_panel; }
    // The hard-drive folder the kind is copied into, with its trailing separator.
    QString targetFolder(CopyKind kind) const;

signals:
    // The panel was hidden, whether a copy completed or not.
    void panelClosed();

private:
    // How copying the files of a kind ended.
    struct FilesCopied
    {
        bool complete = true;
        // The failure every file left would have met as well, which stopped the copy there.
        LastingCopyFailure stoppedBy = LastingCopyFailure::None;
        QString stoppedIn; // the folder it met there
        // This object or its panel went during a wait between chunks or behind a message: the copy ends
        // without touching either, nor anything it reaches through them.
        bool abandoned = false;
    };
    enum class CopyRun
    {
        Complete,    // every file copied (after photos: and marked so)
        NotComplete, // a file failed, the copy stopped at a lasting failure, or the videos were not listed
        Abandoned,   // as FilesCopied::abandoned: the caller returns at once
    };

    FilesCopied copyFiles(const QList<CopyItem> &items);
    CopyRun CopyPhotosToHardDrive();
    CopyRun CopyVideosToHardDrive();
    // The success message, or what kept the copy from completing; false when this object or its panel
    // went while the message waited.
    bool sayHowTheCopyEnded(CopyKind kind, const FilesCopied &copied);
    void hidePanel();
    void placePanel();

    HardDriveCopyContext m_context;
    QWidget *m_host;
    CopyPanel *m_panel;
    CopyState m_copy;
    // A copy is running: the panel's commands, the menu entries and the removals wait for its end, since
    // the events processed between its chunks could start them inside it.
    bool m_copying = false;
    int m_completedPhotoCopies = 0;
};

} // namespace quelvarium
