#include "screensaver/ui/saverhelpwindow.h"

#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "platform/contentfiles.h"
#include "platform/controls/colorbutton.h"
#include "platform/qt/placewindow.h"
#include "platform/twips.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace quelvarium {

namespace {

const QString kBoxTitle = QStringLiteral("Screen Saver Instructions");
constexpr QRect kTextArea(8, 8, 329, 233);
constexpr QRect kPrintButton(312, 248, 25, 25);

} // namespace

SaverHelpWindow::SaverHelpWindow(ViewerContext &context, QWidget *mainWindow)
    : DocumentWindow(context, mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("txtSSHelp"));
    setWindowTitle(QStringLiteral("The Quelvarium"));
    setFixedSize(pixelsFromTwips(5190), pixelsFromTwips(4245));

    context.state.browser.PendingErrorCode = QStringLiteral("ER002");
    if (mainWindow) {
        const QRect main = mainWindow->frameGeometry();
        move(main.left() + pixelsFromTwips(400), main.top() + pixelsFromTwips(1100));
    }
    textArea().widget()->setGeometry(kTextArea);
    textArea().setDoubleClickHandler([this] { close(); });
    closeButton()->setObjectName(QStringLiteral("SSCommand1"));
    closeButton()->setGeometry(kTextArea.x(), 248, kTextArea.width() - kPrintButton.width() - 4, 25);
    printButton()->setObjectName(QStringLiteral("cmdPrint"));
    printButton()->setGeometry(kPrintButton);
    printButton()->setAccessibleName(QStringLiteral("Print these instructions"));
    connect(printButton(), &ColorButton::clicked, this, &SaverHelpWindow::printInstructions);

    const QString &start = context.state.paths.StartFolder;
    const QString path = context.files.resolve(start.isEmpty() ? QStringLiteral("/") : start,
                                               QStringLiteral("Text/txtSSHelp.rtf"));
    if (path.isEmpty())
        context.reporter.report(false);
    else if (!textArea().load(path))
        context.reporter.report(true);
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
    const QPointer<SaverHelpWindow> self(this);
    printText(kBoxTitle, QStringLiteral("Would you like to print these instructions?"));
    if (self)
        activateWindow();
}

void SaverHelpWindow::changeEvent(QEvent *event)
{
    DocumentWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow()) {
        closeButton()->setFocus();
    } else if (isVisible() && !isPrinting()) {
        // Closed after the event has been handled, not inside the window system's activation change.
        QTimer::singleShot(0, this, [this] {
            if (!isActiveWindow() && !isPrinting())
                close();
        });
    }
}

} // namespace quelvarium
