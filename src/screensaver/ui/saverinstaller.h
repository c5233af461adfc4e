#pragma once

#include "screensaver/ui/saverinstallwindow.h"

#include <QObject>
#include <QPointer>

namespace quelvarium {

// Opens the installation window over the main window and keeps track of it.
class SaverInstaller : public QObject
{
    Q_OBJECT

public:
    // mainWindow: the window the installation window centres itself over when it is made.
    SaverInstaller(SaverInstallerContext context, QWidget *mainWindow, QObject *parent = nullptr);
    ~SaverInstaller() override;

    // "&Install Screen saver": makes the window when none is open, then sets it up for this opening (delay
    // 1 second, "Cancel", "Selected Photos" by the selected-photos folder) and brings it to the front.
    void open();
    // Closes the window when it is open, leaving the focus alone (the slide show does so when it opens).
    void close();

    SaverInstallWindow *window() const { return m_window; }

signals:
    void windowOpened(quelvarium::SaverInstallWindow *window);

private:
    SaverInstallerContext m_context;
    QWidget *m_mainWindow;
    QPointer<SaverInstallWindow> m_window;
};

} // namespace quelvarium
