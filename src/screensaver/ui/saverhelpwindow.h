#pragma once

#include "views/ui/viewercontext.h"

#include <QDialog>
#include <memory>

namespace quelvarium {

class ColorButton;

// The help window txtSSHelp of the photo tools window: the instructions "Text\txtSSHelp.rtf" with OK and a
// print button. It closes when it loses the focus, by OK or by a double-click in the text, and then hands
// the focus back to the main window.
class SaverHelpWindow : public QDialog
{
    Q_OBJECT

public:
    // mainWindow: the window it is placed against (top + 1100, left + 400 twips).
    SaverHelpWindow(ViewerContext &context, QWidget *mainWindow);
    ~SaverHelpWindow() override;

    // ShowSaverHelp: visible and in the always-on-top layer.
    void ShowSaverHelp();
    // The print button: asks, prints the instructions with one-inch margins, says so.
    void printInstructions();

    ColorButton *okButton() const { return m_ok; }
    ColorButton *printButton() const { return m_print; }
    RichTextArea &textArea() const { return *m_area; }

    void done(int result) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    ViewerContext &m_context;
    std::unique_ptr<RichTextArea> m_area;
    ColorButton *m_ok;
    ColorButton *m_print;
    // A question or the printing is under way: the window losing the focus to its message box stays.
    bool m_busy = false;
    bool m_finished = false;
};

} // namespace quelvarium
