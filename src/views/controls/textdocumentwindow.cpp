/*
 * Builds the txtForm document window on DocumentWindow at fixed geometry, then fills it per
 * opening through prepare, which loads the rich text, sizes Close and sets up the chart toggle,
 * find bar and reading controls. ToggleColorChart flips the ColorChartToggle state, shows or hides
 * the chart panel, and loads the chart picture of the chart code that prepare stored, retrying
 * through the error reporter. The chart picture's event filter and the toggle button both lead to
 * ToggleColorChart. done tells the reading controls the document is being left before the base
 * class ends the window.
 */
#include "views/controls/textdocumentwindow.h"

#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "platform/contentfiles.h"
#include "platform/controls/colorbutton.h"
#include "platform/controls/panel3d.h"
#include "platform/controls/viewerbuttons.h"
#include "views/controls/findbar.h"
#include "views/controls/readingcontrols.h"
#include "views/picturefiles.h"
#include "views/yeartextdocuments.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTextEdit>

namespace quelvarium {

namespace {

constexpr QSize kWindowSize(600, 457);
constexpr QRect kTextArea(8, 8, 585, 409);
constexpr QRect kCloseButton(8, 424, 449, 25);
constexpr QRect kPrintButton(568, 424, 25, 25);
// Ends at x = 566 (429 + 137), 2 pixels before Print at 568.
constexpr QRect kChartToggle(429, 424, 137, 25);
constexpr QRect kChartPanel(44, 4, 505, 417);
// Over the foot of the text, clear of the scroll bar.
constexpr QRect kFindBar(9, 381, 566, 35);

} // namespace

TextDocumentWindow::TextDocumentWindow(ViewerContext &context, QWidget *parent)
    : DocumentWindow(context, parent,
                     Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_chartToggle(makeCommandButton(QStringLiteral("Show Color Chart"), this)),
      m_chartPanel(makeCaptionPanel(QStringLiteral("Quelvane Color Charts"), this)),
      m_chartPicture(new QLabel(m_chartPanel))
{
    setObjectName(QStringLiteral("txtForm"));
    setFixedSize(kWindowSize);

    // The text area comes from the shared DocumentWindow; a double click on it closes the window.
    textArea().widget()->setGeometry(kTextArea);
    textArea().setDoubleClickHandler([this] { close(); });

    closeButton()->setObjectName(QStringLiteral("cmdClose"));
    closeButton()->setGeometry(kCloseButton);

    printButton()->setObjectName(QStringLiteral("cmdPrint"));
    printButton()->setGeometry(kPrintButton);
    connect(printButton(), &ColorButton::clicked, this, &TextDocumentWindow::printDocument);

    m_chartToggle->setObjectName(QStringLiteral("cmdChart"));
    m_chartToggle->setGeometry(kChartToggle);
    m_chartToggle->hide();
    connect(m_chartToggle, &ColorButton::clicked, this, &TextDocumentWindow::ToggleColorChart);

    // The caption panel; the chart picture covers its caption from the top-left corner.
    m_chartPanel->setObjectName(QStringLiteral("panChart"));
    m_chartPanel->setGeometry(kChartPanel);
    m_chartPicture->move(8, 8);
    m_chartPicture->installEventFilter(this);
    m_chartPanel->hide();

    // Tab order: the focus starts on Close.
    setTabOrder(closeButton(), printButton());

    // The find bar and the reading controls need a QTextEdit, so with any other text widget both
    // stay nullptr and every later use checks for that.
    if (auto *text = qobject_cast<QTextEdit *>(textArea().widget())) {
        m_findBar = new FindBar(text, this);
        m_findBar->setGeometry(kFindBar);
        if (context.reading)
            m_reading = new ReadingControls(*context.reading, text, this);
    }
}

void TextDocumentWindow::highlightWords(const QStringList &words)
{
    if (m_findBar)
        m_findBar->highlightWords(words);
}

TextDocumentWindow::~TextDocumentWindow() = default;

bool TextDocumentWindow::prepare(const DocumentRequest &request)
{
    setWindowTitle(request.title);
    const QString path = context().files.resolve(request.folder, request.document);
    // An empty resolved path or a failed load returns here, before the chart code, Close, the
    // toggle, the find bar or the reading controls change.
    if (path.isEmpty() || !textArea().load(path))
        return false;

    m_chartCode = request.chartCode;
    QRect close = kCloseButton;
    close.setWidth(closeButtonWidth(request.chart, request.optionsView));
    closeButton()->setGeometry(close);
    // Absent hides the toggle; any other mode shows it, and only Enabled lets it be clicked.
    m_chartToggle->setVisible(request.chart != ChartMode::Absent);
    m_chartToggle->setEnabled(request.chart == ChartMode::Enabled);
    if (m_findBar) {
        // Each opening starts with the find bar hidden and no words marked.
        m_findBar->hide();
        m_findBar->highlightWords({});
    }
    if (m_reading)
        m_reading->documentLoaded(path);
    return true;
}

void TextDocumentWindow::done(int result)
{
    // The reading controls hear of leaving only while the window is not yet finished, and before
    // the base class ends it.
    if (m_reading && !isFinished())
        m_reading->leaveDocument();
    DocumentWindow::done(result);
}

void TextDocumentWindow::showEvent(QShowEvent *event)
{
    DocumentWindow::showEvent(event);
    // The base show runs first, then the focus is put on Close.
    closeButton()->setFocus();
    if (m_findBar)
        m_findBar->showCurrent();
}

bool TextDocumentWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only a left release on the chart picture toggles, and the event is consumed; everything else
    // goes to the base filter.
    if (watched == m_chartPicture && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        ToggleColorChart();
        return true;
    }
    return DocumentWindow::eventFilter(watched, event);
}

void TextDocumentWindow::ToggleColorChart()
{
    // The pending error code is set before any load that can fail in this step.
    context().state.browser.PendingErrorCode = QStringLiteral("ER001");
    // The old picture goes first, so a load given up on leaves the shown panel empty.
    m_chartPicture->clear();
    m_chart.toggle();
    m_chartPanel->setVisible(m_chart.chartShown());
    m_chartToggle->setText(m_chart.caption());
    // The width comes from the toggle state; the height stays that of kChartToggle.
    m_chartToggle->resize(m_chart.width(), kChartToggle.height());
    m_chartToggle->raise();
    printButton()->setEnabled(m_chart.printEnabled());
    // A hidden chart needs no picture, so hiding it never asks for the disc.
    if (!m_chart.chartShown())
        return;
    // Loads until it works or the reporter answers anything but Retry; then the chart stays shown
    // without a picture.
    while (!loadChartPicture()) {
        if (context().reporter.report(false) != ErrorChoice::Retry)
            return;
    }
}

bool TextDocumentWindow::loadChartPicture()
{
    // The chart picture is looked up under the start folder by the code stored in prepare.
    const QString path =
        context().files.resolve(context().state.paths.StartFolder, colorChartPicture(m_chartCode));
    if (path.isEmpty())
        return false;
    const QImage picture = readPicture(path);
    if (picture.isNull())
        return false;
    m_chartPicture->setPixmap(QPixmap::fromImage(picture));
    m_chartPicture->setAccessibleName(QStringLiteral("Colour chart of ") + context().state.browser.Title);
    // The label takes the picture's own size and is raised above the panel caption it covers.
    m_chartPicture->resize(picture.size());
    m_chartPicture->raise();
    return true;
}

void TextDocumentWindow::printDocument()
{
    printText(QStringLiteral("The Quelvarium"), printQuestion(windowTitle()));
}

} // namespace quelvarium
