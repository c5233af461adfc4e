#pragma once

#include "platform/messageboxes.h"

#include <QWidget>
#include <functional>

class QLabel;
class QRadioButton;

namespace quelvarium {

struct CatalogState;
class ColorButton;
class ContentFiles;
class ErrorReporter;
class MessageBoxes;
class Panel3D;
class SettingsStore;
class SpinButton;

// What the installation window reads and calls.
struct SaverInstallerContext
{
    CatalogState &state; // folders, PendingErrorCode
    ContentFiles &files;
    MessageBoxes &messages;
    SettingsStore &settings;
    ErrorReporter &reporter;
    // Offers the photo copy panel and waits for it; true when the photos were copied to the hard drive.
    std::function<bool()> copyPhotosFirst;
    // "Help": the installation help in the document window.
    std::function<void()> showInstallHelp;
    // Focus back to the main window's current year button.
    std::function<void()> returnToMainWindow;
};

// The installation window frmSSaver: the picture source, the delay and Install, which writes the two values
// the screen-saver program reads. Not modal; one window is one opening and it deletes itself on close.
class SaverInstallWindow : public QWidget
{
    Q_OBJECT

public:
    explicit SaverInstallWindow(SaverInstallerContext context, QWidget *parent = nullptr);
    ~SaverInstallWindow() override;

    // Every opening from the menu: the delay back to 1 second, "Cancel" with its caption and the focus, and
    // "Selected Photos" enabled only when the selected-photos folder holds a .jpg.
    void prepare();

    void InstallScreenSaver();
    // Cancel / Exit: out of the always-on-top layer, closed, focus back to the main window.
    void CloseSaverInstaller();
    void delayDown();
    void delayUp();

    int ScreenSaverDelay() const { return m_delay; }
    QRadioButton *allPhotosOption() const { return m_allPhotos; }
    QRadioButton *selectedPhotosOption() const { return m_selectedPhotos; }
    SpinButton *spinInterval() const { return m_spin; }
    Panel3D *intervalPanel() const { return m_interval; }
    ColorButton *installButton() const { return m_install; }
    ColorButton *cancelButton() const { return m_cancel; }
    ColorButton *helpButton() const { return m_help; }

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The picture folder of this installation, ending with a separator; empty when the installation stops
    // (the photo copy did not take place, or this window was closed while it waited for the copy).
    QString chooseFolder();
    MessageAnswer showMessage(const MessageRequest &request);
    QLabel *addLabel(const QString &name, const QString &text, const QRect &twips, int points, bool bold);

    SaverInstallerContext m_context;
    QRadioButton *m_allPhotos;
    QRadioButton *m_selectedPhotos;
    SpinButton *m_spin;
    Panel3D *m_interval;
    ColorButton *m_install;
    ColorButton *m_cancel;
    ColorButton *m_help;
    int m_delay;
    bool m_closed = false;
};

} // namespace quelvarium
