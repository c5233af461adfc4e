// Prints through the program's own print paths on the default printer, for the end-to-end check against a
// real print spooler (scripts/check-print.sh): a year's text as the viewers print it, a photo as "Print this
// photo" prints it, and a booklet of a cover and two years as the booklet panel prints it. Says on standard
// output how many jobs and pages it sent, so the check can count what arrives.
//
// Usage: quelvarium-printcheck CONTENT_ROOT
// Exit status: 0 printed, 1 a job failed or the content is missing, 2 there is no default printer.

#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "platform/contentfiles.h"
#include "platform/messageboxes.h"
#include "platform/qt/devices/qtprinters.h"
#include "platform/qt/qtplatform.h"
#include "printing/bookletrules.h"
#include "printing/ui/bookletpanel.h"
#include "printing/ui/photocommands.h"
#include "views/controls/richtextboxarea.h"
#include "views/picturefiles.h"
#include "views/printrichtext.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

using namespace quelvarium;

namespace {

// The photo is printed from the main photo with the photo tools window closed, as its Print button leaves it.
class ClosedPhotoTools : public PhotoToolsAccess
{
public:
    QWidget *openWindow() const override { return nullptr; }
    std::optional<GaugeCopy> copyOnGauge(const QString &, const QString &) override { return std::nullopt; }
    void close() override {}
};

// The program's text box, counting the pages a job puts out: each page renders once from the character
// where the last one stopped.
class CountingArea : public RichTextArea
{
public:
    explicit CountingArea(QWidget *parent, int &pages) : m_inner(parent), m_pages(pages) {}
    QWidget *widget() override { return m_inner.widget(); }
    bool load(const QString &path) override { return m_inner.load(path); }
    void clear() override { m_inner.clear(); }
    void setDoubleClickHandler(std::function<void()> handler) override
    {
        m_inner.setDoubleClickHandler(std::move(handler));
    }
    int length() const override { return m_inner.length(); }
    int renderRange(QPainter &painter, const QRect &drawRect, const QRect &pageRect, int first,
                    int last) override
    {
        ++m_pages;
        return m_inner.renderRange(painter, drawRect, pageRect, first, last);
    }
    void releaseRendering() override { m_inner.releaseRendering(); }

private:
    RichTextBoxArea m_inner;
    int &m_pages;
};

// Answers the print question and the booklet's closing message with OK; any other message is a failure.
class AnsweringMessages : public MessageBoxes
{
public:
    MessageAnswer show(const MessageRequest &request) override
    {
        if (request.text == QLatin1String("Would you like to print this photograph?") ||
            request.text.startsWith(QLatin1String("Booklet printed!")))
            return MessageAnswer::Ok;
        std::fprintf(stderr, "Unexpected message: %s\n", qPrintable(request.text));
        failed = true;
        return MessageAnswer::Ok;
    }
    bool failed = false;
};

class PrintingReporter : public ErrorReporter
{
public:
    explicit PrintingReporter(const BrowserState &browser) : m_browser(browser) {}
    ErrorChoice report(bool) override
    {
        std::fprintf(stderr, "Error %s\n", qPrintable(m_browser.PendingErrorCode));
        failed = true;
        return ErrorChoice::Ok;
    }
    bool failed = false;

private:
    const BrowserState &m_browser;
};

int fail(const char *message)
{
    std::fprintf(stderr, "%s\n", message);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2)
        return fail("Usage: quelvarium-printcheck CONTENT_ROOT");
    if (!QtPrinters::hasDefaultPrinter()) {
        std::fprintf(stderr, "No default printer\n");
        return 2;
    }
    const QTemporaryDir scratch; // settings and the selected-photos folder of this run
    QtPlatform platform(QStringLiteral("The Quelvarium"), scratch.path());
    AnsweringMessages messages;
    const PlatformServices base = platform.services();
    const PlatformServices services{messages,      base.dialogs, base.printers, base.desktop, base.system,
                                    base.settings, base.audio,   base.videos,   base.speech};
    ContentFiles files;
    CatalogState state;
    const QString root = QString::fromLocal8Bit(argv[1]);
    state.paths.StartFolder = root;
    state.paths.ProgramFolder = ContentPaths::programFolderOf(root);
    state.paths.ContentRoot = state.paths.ProgramFolder;
    state.paths.UserFolder = scratch.path();
    PrintingReporter reporter(state.browser);
    QWidget window;
    int jobs = 0;
    int totalPages = 0;

    // A year's description, as the viewer's Print button prints it: one-inch margins.
    {
        int pages = 0;
        CountingArea box(&window, pages);
        const QString text = files.resolve(root, QStringLiteral("/Text/63desc.rtf"));
        if (text.isEmpty() || !box.load(text))
            return fail("Cannot read the year text /Text/63desc.rtf");
        if (PrintRichText(box, services.printers, 1440, 1440, 1440, 1440) != PrintOutcome::Printed)
            return fail("The year text did not print");
        std::printf("year text: 1 jobs, %d pages\n", pages);
        jobs += 1;
        totalPages += pages;
    }

    // The first photo of the catalogue, named as the catalogue keeps it (upper case).
    {
        const QStringList photos = files.list(root, QStringLiteral("/quelvanes"), QStringLiteral("*.jpg"));
        if (photos.isEmpty())
            return fail("No photo in /quelvanes");
        state.browser.Title = QStringLiteral("Print check");
        state.browser.CurrentPhotoPath = state.paths.photoFolder() + photos.first().toUpper();
        const QImage picture =
            readPicture(files.resolve(QStringLiteral("/"), state.browser.CurrentPhotoPath));
        if (picture.isNull())
            return fail("Cannot read the photo");
        PhotoCommands commands(
            state, files, services, reporter, std::make_unique<ClosedPhotoTools>(),
            MainPhoto{[&picture] { return picture; }, [](const QString &) { return false; }});
        commands.PrintPhoto();
        if (reporter.failed || messages.failed)
            return fail("The photo did not print");
        std::printf("photo: 1 jobs, 1 pages\n");
        jobs += 1;
        totalPages += 1;
    }

    // A booklet: the cover, and the description and details of 1960 and 1961.
    {
        int pages = 0;
        QStringList years;
        for (int row = 0; row < kBookletYearRows; ++row)
            years << QString::number(row);
        BookletPanel panel(
            BookletPanelContext{state, files, services.printers, messages, reporter}, years,
            QStringLiteral("ZR"),
            [&pages](QWidget *parent) { return std::make_unique<CountingArea>(parent, pages); }, &window);
        panel.open(0);
        for (QCheckBox *box : {panel.coverBox(), panel.descriptionBox(), panel.detailsBox()})
            box->click();
        panel.fromList()->item(1960 - 1953)->setSelected(true);
        panel.toList()->item(1961 - 1953)->setSelected(true);
        panel.printChosen();
        if (reporter.failed || messages.failed)
            return fail("The booklet did not print");
        std::printf("booklet: 5 jobs, %d pages\n", pages + 1);
        jobs += 5;
        totalPages += pages + 1;
    }
    std::printf("total: %d jobs, %d pages\n", jobs, totalPages);
    return 0;
}
