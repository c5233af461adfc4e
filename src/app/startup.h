#pragma once

#include "platform/platformservices.h"

#include <QString>
#include <QStringList>

namespace quelvarium {

class ErrorReporter;
class ContentReadAhead;
struct AppContext;

// Where the run takes its folders and switches from.
struct StartOptions
{
    QString startFolder; // folder of the running program, or QUELVARIUM_HOME
    QString userFolder;  // per-user hard-drive folder for what the program writes
    QStringList arguments;
    // The per-user cache, where the search index lives; empty: no index is kept (and Search finds nothing).
    QString cacheFolder;
    // The manifest and photo listing read ahead, when main began reading them; the start reads what it
    // needs itself otherwise.
    ContentReadAhead *readAhead = nullptr;
};

// What a run does before its main window exists: the folders and switches, the second-instance question,
// the content manifest and the photo catalogue. It speaks to the person only through the platform's
// message boxes, so a test sees every question and can answer it.
class Startup
{
public:
    Startup(const PlatformServices &services, AppContext &context);

    // The folders and the maintenance switch, the second-instance question and the manifest. False when
    // the person answered No to that question: the process is being ended.
    bool confirmAndReadManifest(const StartOptions &options);
    // The photo catalogue from ContentRoot and the booklet's year lists. False on Cancel while the
    // catalogue was listed: the process is being ended, nothing is saved.
    bool loadCatalogue(ErrorReporter &errors);

private:
    void setUpFolders(const StartOptions &options);
    bool confirmSecondInstance();
    void loadManifest();

    PlatformServices m_services;
    AppContext &m_context;
    ContentReadAhead *m_readAhead = nullptr;
};

} // namespace quelvarium
