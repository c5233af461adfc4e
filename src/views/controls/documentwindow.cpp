/*
 * Base of the document windows: it sets up the black dialog with its text area and its OK and
 * print buttons, and prints the text after a yes/no question. It tears the window down only once,
 * however often done is called.
 */
#include "views/controls/documentwindow.h"

#include "platform/controls/colorbutton.h"
#include "platform/controls/viewerbuttons.h"
#include "platform/messageboxes.h"
#include "platform/printers.h"
#include "platform/qt/placewindow.h"
#include "platform/waitcursor.h"
#include "views/printrichtext.h"

#include <QPointer>

namespace quelvarium {

namespace {

// 1440 twips make an inch, so each of the four print margins is one inch.
constexpr int kOneInch = 1440;

} // namespace

DocumentWindow::DocumentWindow(ViewerContext &context, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_context(context), m_area(context.makeTextArea(this)),
      m_close(makeCommandButton(QStringLiteral("OK"), this)), m_print(makePrintButton(this))
{
    setFont(viewerFont());
    // Without auto-fill, the black Window colour of the palette is not painted.
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::black);
    setPalette(background);

    // As the default button, OK takes Return in the dialog.
    m_close->setDefault(true);
    connect(m_close, &ColorButton::clicked, this, &QDialog::close);
}

DocumentWindow::~DocumentWindow() = default;

void DocumentWindow::printText(const QString &boxTitle, const QString &question)
{
    // done schedules deletion with deleteLater, which can run inside a message box's own loop; the
    // pointer turns null then.
    const QPointer<DocumentWindow> self(this);
    m_printing = true;
    const MessageAnswer answer =
        m_context.messages.show({boxTitle, question, MessageIcon::Question, MessageButtons::YesNo});
    // The question waited in an event loop of its own; the window may have been closed meanwhile.
    if (!self)
        return;
    if (answer == MessageAnswer::Yes) {
        WaitCursor hourglass;
        const PrintOutcome outcome =
            PrintRichText(*m_area, m_context.printers, kOneInch, kOneInch, kOneInch, kOneInch);
        // The normal cursor comes back before the outcome message appears.
        hourglass.restore();
        m_context.messages.show(
            {boxTitle, printOutcomeMessage(outcome),
             outcome == PrintOutcome::Printed ? MessageIcon::Exclamation : MessageIcon::Critical,
             MessageButtons::Ok});
        if (!self)
            return;
    }
    // Reached only while the window still exists, after either answer.
    m_printing = false;
}

void DocumentWindow::done(int result)
{
    QDialog::done(result);
    // QDialog::done runs on every call, the teardown only on the first.
    if (m_finished)
        return;
    m_finished = true;
    PlaceWindow(this, false);
    // Deletion is deferred because done can run inside this window's own event handling.
    deleteLater();
    if (m_context.returnToMainWindow)
        m_context.returnToMainWindow();
}

} // namespace quelvarium
