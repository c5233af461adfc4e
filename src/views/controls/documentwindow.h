#pragma once

#include "views/controls/viewercontext.h"

#include <QDialog>
#include <memory>

namespace quelvarium {

class ColorButton;

// What the document windows have in common: a rich-text area on black with a close button "OK" and a
// print button. Print asks first and says how the job went. However the window is closed (its button, the
// window's close box, a double-click in the text, losing the focus), its end runs once: it leaves the
// always-on-top layer, goes away once control is back in the event loop, and the main window is enabled
// and gets the focus back.
class DocumentWindow : public QDialog
{
    Q_OBJECT

public:
    ~DocumentWindow() override;

    ColorButton *closeButton() const { return m_close; }
    ColorButton *printButton() const { return m_print; }
    RichTextArea &textArea() const { return *m_area; }

    void done(int result) override;
    // Closed: the window only waits to be deleted, and no opening may use it again.
    bool isFinished() const { return m_finished; }

protected:
    DocumentWindow(ViewerContext &context, QWidget *parent, Qt::WindowFlags flags);

    // Asks question (Yes / No) under boxTitle; on Yes prints the whole text with one-inch margins under the
    // hourglass and says how it went. The window may be gone when this returns.
    void printText(const QString &boxTitle, const QString &question);
    // The question or the printing is under way, so the window has lent the focus to a message box.
    bool isPrinting() const { return m_printing; }

    ViewerContext &context() const { return m_context; }

private:
    ViewerContext &m_context;
    std::unique_ptr<RichTextArea> m_area;
    ColorButton *m_close;
    ColorButton *m_print;
    bool m_printing = false;
    bool m_finished = false;
};

} // namespace quelvarium
