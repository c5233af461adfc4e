#pragma once

#include "views/controls/documentwindow.h"

namespace quelvarium {

// The help window txtSSHelp of the photo tools window: the instructions "Text\txtSSHelp.rtf" with OK and a
// print button. It closes when it loses the focus, by OK or by a double-click in the text.
class SaverHelpWindow : public DocumentWindow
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

protected:
    void changeEvent(QEvent *event) override;
};

} // namespace quelvarium
