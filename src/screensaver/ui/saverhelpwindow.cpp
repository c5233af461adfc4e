/*
 * Builds the instructions window at fixed pixel positions, loads the help text from the start
 * folder, and prints from its print button. The window closes itself when it loses activation,
 * except while printInstructions has set m_busy, so its own message boxes do not close it. done
 * hands control back to the main window once, through returnToMainWindow, however the dialog ends.
 */
#include "screensaver/ui/saverhelpwindow.h"

#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "platform/contentfiles.h"
#include "platform/controls/colorbutton.h"
#include "platform/controls/viewerbuttons.h"
#include "platform/messageboxes.h"
#include "platform/printers.h"
#include "platform/qt/placewindow.h"
#include "platform/twips.h"
#include "views/printrichtext.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

namespace quelvarium {

namespace {

const QString kBoxTitle = QStringLiteral("Screen Saver Instructions");
// These are pixels, not twips. OK is sized from these two rectangles: it is 329 − 25 − 4 = 300
// pixels wide from x 8, so it ends at 308, 4 pixels before the print button at 312.
constexpr QRect kTextArea(8, 8, 329, 233);
constexpr QRect kPrintButton(312, 248, 25, 25);

} // namespace

SaverHelpWindow::SaverHelpWindow(ViewerContext &context, QWidget *mainWindow)
    : QDialog(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_context(context),
      m_area(context.makeTextArea(this)), m_ok(makeCommandButton(QStringLiteral("OK"), this)),
      m_print(makePrintButton(this))
{
    setObjectName(QStringLiteral("txtSSHelp"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("The Quelvarium"));
    setFixedSize(pixelsFromTwips(5190), pixelsFromTwips(4245));
    setFont(viewerFont());
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::black);
    setPalette(background);

    // ER002 is set before loading, so either report at the end of the constructor carries it.
    m_context.state.browser.PendingErrorCode = QStringLiteral("ER002");
    if (mainWindow) {
        const QRect main = mainWindow->frameGeometry();
        // The window is placed 400 twips right and 1100 twips down from the main window's frame;
        // without a main window its position is left to Qt.
        move(main.left() + pixelsFromTwips(400), main.top() + pixelsFromTwips(1100));
    }
    m_area->widget()->setGeometry(kTextArea);
    // A double-click in the text closes the window, just as OK does.
    m_area->setDoubleClickHandler([this] { close(); });
    m_ok->setObjectName(QStringLiteral("SSCommand1"));
    m_ok->setGeometry(kTextArea.x(), 248, kTextArea.width() - kPrintButton.width() - 4, 25);
    m_ok->setDefault(true);
    connect(m_ok, &ColorButton::clicked, this, &QDialog::close);
    m_print->setObjectName(QStringLiteral("cmdPrint"));
    m_print->setGeometry(kPrintButton);
    m_print->setAccessibleName(QStringLiteral("Print these instructions"));
    connect(m_print, &ColorButton::clicked, this, &SaverHelpWindow::printInstructions);

    const QString &start = m_context.state.paths.StartFolder;
    const QString path = m_context.files.resolve(start.isEmpty() ? QStringLiteral("/") : start,
                                                 QStringLiteral("Text/txtSSHelp.rtf"));
    // An unresolved path is reported one way, and a file that resolves but fails to load is
    // reported the other way.
    if (path.isEmpty())
        m_context.reporter.report(false);
    else if (!m_area->load(path))
        m_context.reporter.report(true);
}

SaverHelpWindow::~SaverHelpWindow() = default;

void SaverHelpWindow::ShowSaverHelp()
{
    show();
    PlaceWindow(this, true);
    raise();
    activateWindow();
}

void SaverHelpWindow::printInstructions()
{
    // m_busy stops changeEvent from closing the window while the question box and the printing
    // take the activation away.
    m_busy = true;
    if (m_context.messages.show({kBoxTitle, QStringLiteral("Would you like to print these instructions?"),
                                 MessageIcon::Question, MessageButtons::YesNo}) == MessageAnswer::Yes) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // 1440 twips make one inch, so all four margins are one inch.
        const PrintOutcome outcome = PrintRichText(*m_area, m_context.printers, 1440, 1440, 1440, 1440);
        QGuiApplication::restoreOverrideCursor();
        // Only pages that went to the printer are "complete"; anything else says what went wrong.
        m_context.messages.show(
            {kBoxTitle, printOutcomeMessage(outcome),
             outcome == PrintOutcome::Printed ? MessageIcon::Exclamation : MessageIcon::Critical,
             MessageButtons::Ok});
    }
    m_busy = false;
    // Takes the activation back after the message boxes; changeEvent answers this by giving OK the
    // focus.
    activateWindow();
}

void SaverHelpWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow()) {
        // Active again: OK, the default button, gets the focus.
        m_ok->setFocus();
    } else if (isVisible() && !m_busy) {
        // Closed after the event has been handled, not inside the window system's activation change.
        QTimer::singleShot(0, this, [this] {
            // Checked again when the timer fires, because the window may have been activated
            // again, or printing may have started, in between.
            if (!isActiveWindow() && !m_busy)
                close();
        });
    }
}

void SaverHelpWindow::done(int result)
{
    QDialog::done(result);
    // m_finished limits returnToMainWindow to a single call, even if done runs again.
    if (!m_finished) {
        m_finished = true;
        if (m_context.returnToMainWindow)
            m_context.returnToMainWindow();
    }
}

} // namespace quelvarium
