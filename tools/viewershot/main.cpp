// Opens the document viewer and the advertising list on a content tree and saves pictures of them, to look
// at the windows as a person would see them (run it under Xvfb for the window frames).
//
//   quelvarium-viewershot CONTENTDIR OUTDIR

#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "content/manifestreader.h"
#include "library/documentmenu.h"
#include "platform/contentfiles.h"
#include "platform/controls/colorbutton.h"
#include "platform/qt/qtplatform.h"
#include "views/controls/advertisinglistwindow.h"
#include "views/controls/richtextboxarea.h"
#include "views/controls/richtextviewer.h"
#include "views/controls/textdocumentwindow.h"
#include "views/yeartextdocuments.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <cstdio>

using namespace quelvarium;

namespace {

// Prints the pending error code to stderr and answers Ok, so the run goes on past content errors
// and still saves the remaining pictures.
class PrintingReporter : public ErrorReporter
{
public:
    explicit PrintingReporter(const BrowserState &browser) : m_browser(browser) {}
    ErrorChoice report(bool) override
    {
        std::fprintf(stderr, "error %s\n", qPrintable(m_browser.PendingErrorCode));
        return ErrorChoice::Ok;
    }

private:
    const BrowserState &m_browser;
};

// Waits 400 ms for layout and painting. It then saves the widget's own rendering as NAME.png, and
// a screen grab of the frame plus a 10-pixel margin as NAME-screen.png, which includes the window
// decorations. Each saved name is printed on stdout.
void save(QWidget *window, const QString &out, const QString &name)
{
    QTest::qWait(400);
    window->grab().save(out + QLatin1Char('/') + name + QStringLiteral(".png"));
    const QRect frame = window->frameGeometry().adjusted(-10, -10, 10, 10);
    window->screen()
        ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
        .save(out + QLatin1Char('/') + name + QStringLiteral("-screen.png"));
    std::printf("%s\n", qPrintable(name));
}

// Builds a request for one year's text. The document path goes under "Text/", and the last flag is
// true only for the Options view.
DocumentRequest yearRequest(YearTextView view, const QString &title, const QString &code,
                            const Manifest &manifest, const QString &start)
{
    const YearTextDocument document = *yearTextDocument(view, title, manifest);
    return DocumentRequest{document.title, start, QStringLiteral("Text/") + document.document,
                           document.chart, code,  view == YearTextView::Options};
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: quelvarium-viewershot CONTENTDIR OUTDIR\n");
        return 2;
    }
    const QString content = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString out = QString::fromLocal8Bit(argv[2]);
    // Creates the output folder and any missing parents.
    QDir().mkpath(out);

    const ManifestLoad load = loadManifest(content + QStringLiteral("/manifest.json"));
    CatalogState state;
    state.paths.StartFolder = content;
    state.paths.ProgramFolder = content;
    state.paths.DiscRoot = content;
    ContentFiles files;
    QtPlatform platform(QStringLiteral("The Quelvarium"));
    PlatformServices services = platform.services();
    PrintingReporter reporter(state.browser);
    // The viewer gets an empty callback for its last context member.
    RichTextViewer viewer(ViewerContext{services.messages, services.printers, files, state, load.manifest,
                                        reporter, RichTextBoxArea::factory(), [] {}});

    // Opens the document modelessly, toggles the colour chart when asked, then saves and closes
    // it. The 50 ms wait lets the close be processed before the next window opens. A document that
    // cannot open is reported and skipped.
    const auto shoot = [&](const DocumentRequest &request, const QString &name, bool chart = false) {
        TextDocumentWindow *form = viewer.openModelessDocument(request);
        if (!form) {
            std::fprintf(stderr, "cannot open %s\n", qPrintable(request.document));
            return;
        }
        if (chart)
            form->ToggleColorChart();
        save(form, out, name);
        form->close();
        QTest::qWait(50);
    };

    const Manifest &m = load.manifest;
    shoot(yearRequest(YearTextView::Description, QStringLiteral("1957"), QStringLiteral("57"), m, content),
          QStringLiteral("viewer-1957-description"));
    shoot(yearRequest(YearTextView::Options, QStringLiteral("2005"), QStringLiteral("A5"), m, content),
          QStringLiteral("viewer-2005-options"));
    shoot(yearRequest(YearTextView::Colors, QStringLiteral("1963"), QStringLiteral("63"), m, content),
          QStringLiteral("viewer-1963-colors"));
    // The same 1963 colours request as the line above, shot again with the chart toggled, so both
    // states can be compared.
    shoot(yearRequest(YearTextView::Colors, QStringLiteral("1963"), QStringLiteral("63"), m, content),
          QStringLiteral("viewer-1963-colors-chart"), true);
    // The glossary is shot only when the menu has that entry. It has no chart and an empty code.
    if (const auto glossary = documentMenuEntry(u"mnuGlossary", -1, m)) {
        shoot(DocumentRequest{glossary->windowTitle(), content, QStringLiteral("Text/") + glossary->file,
                              ChartMode::Absent, QString(), false},
              QStringLiteral("viewer-glossary"));
    }

    // Null when the list cannot open, and then no picture is taken. Otherwise the list is made
    // non-modal and switched to tab 1 before the shot.
    if (AdvertisingListWindow *ads = viewer.openAdvertisingList()) {
        ads->setModal(false);
        ads->SelectAdvertisingTab(1);
        save(ads, out, QStringLiteral("textads-tab1"));
        ads->close();
    }
    // Returns 0 even when some pictures were skipped; those only show as messages on stderr.
    return 0;
}
