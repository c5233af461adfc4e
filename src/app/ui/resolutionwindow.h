#pragma once

#include <QDialog>

class QLabel;
class QAbstractButton;

namespace quelvarium {

class Desktop;
class SystemInfo;

// "Screen Resolution and Operating System" (frmResolution): the operating system's name, the screen
// resolution at the moment it opens and the recommended minimum, with a button that opens the maker's
// instructions on changing the resolution. Created for each opening and shown modally.
class ResolutionWindow : public QDialog
{
    Q_OBJECT

public:
    // Outer size, frame included.
    static constexpr QSize OuterSize{574, 380};

    ResolutionWindow(const SystemInfo &system, Desktop &desktop, const QString &makerSite,
                     QWidget *mainWindow = nullptr);

    QLabel *systemLabel() const { return m_system; }
    QLabel *resolutionLabel() const { return m_resolution; }
    QAbstractButton *instructionsButton() const { return m_instructions; }
    QAbstractButton *closeButton() const { return m_close; }

    // Top-left of the window's frame centred on the main window's frame.
    static QPoint placement(const QRect &mainFrame);

private:
    void openInstructions();

    Desktop &m_desktop;
    QString m_makerSite;
    QLabel *m_system = nullptr;
    QLabel *m_resolution = nullptr;
    QAbstractButton *m_instructions = nullptr;
    QAbstractButton *m_close = nullptr;
};

} // namespace quelvarium
