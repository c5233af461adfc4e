/*
 * Builds and drives the advertising list window: a fixed-size dialog with a text area, four tab
 * buttons captioned from the manifest, and the close and print buttons of DocumentWindow placed at
 * fixed spots. prepare loads the first tab's checklist from the start folder. Each later tab press
 * loads that tab's checklist from the disc root and recolours the tabs.
 */
#include "views/controls/advertisinglistwindow.h"

#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "platform/contentfiles.h"
#include "platform/controls/colorbutton.h"
#include "platform/controls/viewerbuttons.h"

namespace quelvarium {

namespace {

constexpr QSize kWindowSize(545, 451);
constexpr QRect kTextArea(8, 8, 529, 401);
// One rectangle per tab, left to right; each tab starts one pixel inside the one before it, as 8 +
// 105 = 113 reaches past 112.
constexpr std::array<QRect, kAdvertisingTabCount> kTabs = {
    QRect(8, 416, 105, 25), QRect(112, 416, 97, 25), QRect(208, 416, 105, 25), QRect(312, 416, 105, 25)};
constexpr QRect kCloseButton(424, 416, 81, 25);
constexpr QRect kPrintButton(512, 416, 25, 25);

} // namespace

AdvertisingListWindow::AdvertisingListWindow(ViewerContext &context, QWidget *parent)
    : DocumentWindow(context, parent,
                     Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TextAds"));
    setFixedSize(kWindowSize);
    textArea().widget()->setGeometry(kTextArea);

    QFont tabFont(QStringLiteral("Arial"));
    tabFont.setPointSizeF(9.75);
    tabFont.setBold(true);
    for (int i = 0; i < kAdvertisingTabCount; ++i) {
        ColorButton *button = makeCommandButton(advertisingTabCaption(i, context.manifest), this);
        button->setObjectName(QStringLiteral("cmdTab%1").arg(i));
        button->setFont(tabFont);
        button->setGeometry(kTabs.at(std::size_t(i)));
        // i is captured by value, so each button selects its own tab.
        connect(button, &ColorButton::clicked, this, [this, i] { SelectAdvertisingTab(i); });
        m_tabs.at(std::size_t(i)) = button;
    }

    closeButton()->setObjectName(QStringLiteral("cmdClose"));
    closeButton()->setGeometry(kCloseButton);

    printButton()->setObjectName(QStringLiteral("cmdPrint"));
    printButton()->setGeometry(kPrintButton);
    connect(printButton(), &ColorButton::clicked, this, &AdvertisingListWindow::printDocument);
}

AdvertisingListWindow::~AdvertisingListWindow() = default;

bool AdvertisingListWindow::prepare()
{
    setWindowTitle(advertisingListTitle());
    // The first checklist comes from the start folder here, while SelectAdvertisingTab reads every
    // tab, tab 0 included, from the disc root.
    const QString path = context().files.resolve(context().state.paths.StartFolder,
                                                 advertisingTabDocument(0, context().manifest));
    // An empty path means no file was found, and load is skipped then.
    return !path.isEmpty() && textArea().load(path);
}

void AdvertisingListWindow::SelectAdvertisingTab(int index)
{
    // Cleared first, so a failed load leaves the area empty instead of showing the previous
    // checklist.
    textArea().clear();
    for (int i = 0; i < kAdvertisingTabCount; ++i)
        tab(i)->setForeColor(advertisingTabColour(i, index));
    const QString document = advertisingTabDocument(index, context().manifest);
    // A tab with no document name goes straight to the error below.
    const QString path =
        document.isEmpty() ? QString() : context().files.resolve(context().state.paths.DiscRoot, document);
    if (path.isEmpty() || !textArea().load(path)) {
        // An empty list with no word would look like a checklist without entries.
        context().state.browser.PendingErrorCode = QStringLiteral("ER004");
        context().reporter.report(false);
    }
}

void AdvertisingListWindow::printDocument()
{
    printText(QStringLiteral("The Quelvarium"), advertisingPrintQuestion());
}

void AdvertisingListWindow::showEvent(QShowEvent *event)
{
    DocumentWindow::showEvent(event);
    // Runs on every show, after the base class's handling.
    closeButton()->setFocus();
}

} // namespace quelvarium
