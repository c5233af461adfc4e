#include "printing/bookletprinter.h"

#include "catalog/catalogstate.h"
#include "catalog/errorreporter.h"
#include "platform/contentfiles.h"
#include "platform/messageboxes.h"
#include "platform/printers.h"
#include "printing/printercanvas.h"
#include "views/picturefiles.h"
#include "views/printrichtext.h"
#include "views/richtextarea.h"

#include <QCursor>
#include <QGuiApplication>

namespace quelvarium {

namespace {

class Hourglass
{
public:
    Hourglass() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~Hourglass() { restore(); }
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;
    void restore()
    {
        if (m_on)
            QGuiApplication::restoreOverrideCursor();
        m_on = false;
    }

private:
    bool m_on = true;
};

bool printCover(const BookletContext &context)
{
    std::array<QImage, 4> pictures;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const QString path =
            context.files.resolve(context.state.paths.ProgramFolder, QLatin1String(kCoverPictures[i].path));
        pictures[i] = path.isEmpty() ? QImage() : readPicture(path);
        if (pictures[i].isNull())
            return false;
    }
    QPagedPaintDevice *printer = context.printers.current();
    if (!printer)
        return false;
    PrinterCanvas canvas(*printer, context.printers);
    if (!canvas.begin())
        return false;
    printBookletCover(canvas, pictures);
    return canvas.end();
}

bool printDocument(const BookletContext &context, RichTextArea &box, const QString &document)
{
    const QString path = context.files.resolve(context.state.paths.ProgramFolder, document);
    if (path.isEmpty() || !box.load(path))
        return false;
    return PrintRichText(box, context.printers, 1440, 1440, 1440, 1440) == PrintOutcome::Printed;
}

} // namespace

void printBookletCover(PageCanvas &canvas, const std::array<QImage, 4> &pictures)
{
    for (std::size_t i = 0; i < pictures.size(); ++i)
        canvas.drawPicture(pictures[i], kCoverPictures[i].topLeft);
    canvas.newPage();
}

bool PrintBooklet(const BookletPlan &plan, RichTextArea &box, const BookletContext &context)
{
    BrowserState &browser = context.state.browser;
    Hourglass hourglass;
    browser.PendingErrorCode = QStringLiteral("ER040");
    for (const BookletJob &job : plan.jobs) {
        const bool printed = job.kind == BookletJob::Kind::Cover ? printCover(context)
                                                                 : printDocument(context, box, job.document);
        if (!printed) {
            hourglass.restore();
            context.reporter.report(true);
            return false;
        }
    }
    hourglass.restore();
    if (!plan.stopCode.isEmpty()) {
        browser.PendingErrorCode = plan.stopCode;
        context.reporter.report(true);
        return false;
    }
    context.messages.show({QStringLiteral("The Quelvarium"), QStringLiteral("Booklet printed!\r\n"),
                           MessageIcon::Exclamation, MessageButtons::Ok});
    return true;
}

} // namespace quelvarium
