/*
 * Runs the steps before the main window in a fixed order against the shared AppContext.
 * confirmAndReadManifest sets the maintenance flag and the folders, asks about a second instance,
 * and then reads the manifest. loadCatalogue later fills the catalogue and the booklet year lists.
 * When the caller passed a ContentReadAhead, the manifest and folder listings are taken from it;
 * otherwise they are read here. The person hears of problems only through the platform's message
 * boxes.
 */
#include "startup.h"

#include "appcontext.h"
#include "catalog/catalogloader.h"
#include "content/manifestreader.h"
#include "contentreadahead.h"
#include "platform/desktop.h"
#include "platform/messageboxes.h"
#include "platform/systeminfo.h"
#include "shellservices.h"

namespace quelvarium {

namespace {

const QString kApplicationTitle = QStringLiteral("The Quelvarium");

} // namespace

Startup::Startup(const PlatformServices &services, AppContext &context)
    : m_services(services), m_context(context)
{
}

bool Startup::confirmAndReadManifest(const StartOptions &options)
{
    m_context.catalog.browser.MaintenanceMode = isMaintenanceCommandLine(options.arguments);
    setUpFolders(options);
    if (!confirmSecondInstance())
        return false;
    // Kept only after the second-instance question has passed, so a refused start never touches
    // the read-ahead.
    m_readAhead = options.readAhead;
    loadManifest();
    return true;
}

bool Startup::loadCatalogue(ErrorReporter &errors)
{
    ListedAhead listedAhead;
    // Without a read-ahead the listing callback stays empty and the loader lists the folders
    // itself.
    if (m_readAhead)
        listedAhead = [this](const QString &folder) { return m_readAhead->takeListing(folder); };
    if (!LoadPhotoCatalog(m_context.catalog, m_context.files, errors, listedAhead))
        return false;
    const QStringList years = bookletYearList(m_context.manifest.booklet.caption);
    // Both year lists start from the same 62 entries.
    m_context.BookletFromYears = years;
    m_context.BookletToYears = years;
    return true;
}

void Startup::setUpFolders(const StartOptions &options)
{
    ContentPaths &paths = m_context.catalog.paths;
    paths.StartFolder = options.startFolder;
    paths.ProgramFolder = ContentPaths::programFolderOf(options.startFolder);
    paths.UserFolder = options.userFolder;
}

bool Startup::confirmSecondInstance()
{
    if (m_services.system.acquireSingleInstance())
        return true;
    const MessageAnswer answer = m_services.messages.show(
        {kApplicationTitle,
         QStringLiteral(
             "The Quelvarium is already running!\r\n\r\nAre you sure you want to run another copy?"),
         MessageIcon::None, MessageButtons::YesNo});
    // Only Yes continues; any other answer ends the process here and returns false.
    if (answer == MessageAnswer::Yes)
        return true;
    m_services.desktop.endProcessNow();
    return false;
}

void Startup::loadManifest()
{
    const QString &root = m_context.catalog.paths.ProgramFolder;
    // An empty ProgramFolder is resolved from "/" instead.
    QString path = m_context.files.resolve(root.isEmpty() ? QStringLiteral("/") : root,
                                           QStringLiteral("/manifest.json"));
    if (path.isEmpty()) // missing: the reader says so, naming the file
        path = root + QStringLiteral("/manifest.json");
    // The read-ahead is asked for this exact path; when it has nothing for it, the file is read
    // now.
    std::optional<ManifestLoad> readAhead = m_readAhead ? m_readAhead->takeManifest(path) : std::nullopt;
    ManifestLoad load = readAhead ? std::move(*readAhead) : ManifestReader::fromFile(path);
    m_context.manifest = std::move(load.manifest);
    if (load.problems.isEmpty())
        return;
    // The program runs on without what the manifest could not give; say once what is missing and why.
    constexpr int kShownProblems = 10;
    QStringList lines;
    for (const ManifestProblem &problem : load.problems.mid(0, kShownProblems))
        lines << problem.text();
    // With 14 problems there are 10 lines, followed by "... and 4 more.".
    if (load.problems.size() > kShownProblems)
        lines << QStringLiteral("... and %1 more.").arg(load.problems.size() - kShownProblems);
    // usable only chooses the heading; the manifest that was read has already been stored either
    // way.
    const QString heading = load.usable ? QStringLiteral("Parts of the content manifest could not be read:")
                                        : QStringLiteral("The content manifest could not be read:");
    m_services.messages.show(
        {kApplicationTitle,
         heading + QStringLiteral("\r\n\r\n") + lines.join(QStringLiteral("\r\n")) +
             QStringLiteral("\r\n\r\nThe Quelvarium runs on without what is missing there."),
         MessageIcon::Exclamation, MessageButtons::Ok});
}

} // namespace quelvarium
