#include "views/ui/textads.h"

#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "platform/contentfiles.h"
#include "platform/controls/colorbutton.h"
#include "platform/controls/viewerbuttons.h"
#include "platform/qt/placewindow.h"
#include "views/printrichtext.h"

namespace quelvarium {

namespace {

constexpr QSize kWindowSize(545, 451);
constexpr QRect kTextArea(8, 8, 529, 401);
constexpr std::array<QRect, kAdvertisingTabCount> kTabs = {
    QRect(8, 416, 105, 25), QRect(112, 416, 97, 25), QRect(208, 416, 105, 25), QRect(312, 416, 105, 25)};
constexpr QRect kCloseButton(424, 416, 81, 25);
constexpr QRect kPrintButton(512, 416, 25, 25);

} // namespace

TextAds::TextAds(ViewerContext &context, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_context(context), m_area(context.makeTextArea(this)),
      m_close(makeCommandButton(QStringLiteral("OK"), this)), m_print(makePrintButton(this))
{
    setObjectName(QStringLiteral("TextAds"));
    setFixedSize(kWindowSize);
    setFont(viewerFont());
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::black);
    setPalette(background);

    m_area->widget()->setGeometry(kTextArea);

    QFont tabFont(QStringLiteral("Arial"));
    tabFont.setPointSizeF(9.75);
    tabFont.setBold(true);
    for (int i = 0; i < kAdvertisingTabCount; ++i) {
        ColorButton *button = makeCommandButton(advertisingTabCaption(i, context.manifest), this);
        button->setObjectName(QStringLiteral("cmdTab%1").arg(i));
        button->setFont(tabFont);
        button->setGeometry(kTabs.at(std::size_t(i)));
        connect(button, &ColorButton::clicked, this, [this, i] { SelectAdvertisingTab(i); });
        m_tabs.at(std::size_t(i)) = button;
    }

    m_close->setObjectName(QStringLiteral("cmdClose"));
    m_close->setGeometry(kCloseButton);
    m_close->setDefault(true);
    connect(m_close, &ColorButton::clicked, this, &QDialog::close);

    m_print->setObjectName(QStringLiteral("cmdPrint"));
    m_print->setGeometry(kPrintButton);
    connect(m_print, &ColorButton::clicked, this, &TextAds::printDocument);
}

TextAds::~TextAds() = default;

bool TextAds::prepare()
{
    setWindowTitle(advertisingListTitle());
    const QString path = m_context.files.resolve(m_context.state.paths.StartFolder,
                                                 advertisingTabDocument(0, m_context.manifest));
    return !path.isEmpty() && m_area->load(path);
}

void TextAds::SelectAdvertisingTab(int index)
{
    m_area->clear();
    for (int i = 0; i < kAdvertisingTabCount; ++i)
        tab(i)->setForeColor(advertisingTabColour(i, index));
    const QString document = advertisingTabDocument(index, m_context.manifest);
    const QString path =
        document.isEmpty() ? QString() : m_context.files.resolve(m_context.state.paths.DiscRoot, document);
    if (path.isEmpty() || !m_area->load(path)) {
        // An empty list with no word would look like a checklist without entries.
        m_context.state.browser.PendingErrorCode = QStringLiteral("ER004");
        m_context.reporter.report(false);
    }
}

void TextAds::printDocument()
{
    printAfterQuestion(m_context.messages, m_context.printers, *m_area, advertisingPrintQuestion());
}

void TextAds::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_close->setFocus();
}

void TextAds::done(int result)
{
    QDialog::done(result);
    if (m_finished)
        return;
    m_finished = true;
    PlaceWindow(this, false);
    deleteLater();
    if (m_context.returnToMainWindow)
        m_context.returnToMainWindow();
}

} // namespace quelvarium
