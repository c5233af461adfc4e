/*
 * Fakes for the year text views that record calls instead of showing anything: RecordingViewer
 * keeps each DocumentRequest, RecordingReporter keeps the pending error code at each report, and
 * RecordingHost keeps an ordered log of main window calls. Tests preset missing, missingDetails or
 * detailsVisible to steer the outcomes, then compare what was recorded.
 */
#pragma once

#include "catalog/browserstate.h"
#include "catalog/errorreporter.h"
#include "views/documentviewer.h"
#include "views/yeartexthost.h"

#include <QList>
#include <QStringList>

namespace quelvarium {

// Records every opening; loads succeed unless the document is listed as missing.
class RecordingViewer : public DocumentViewer
{
public:
    // The request is recorded even when it then fails, so a missing document still appears in
    // requests.
    bool ShowDocument(const DocumentRequest &request) override
    {
        requests.append(request);
        return !missing.contains(request.document);
    }
    bool ShowAdvertisingList() override
    {
        ++advertisingOpenings;
        return advertisingLoads;
    }

    QList<DocumentRequest> requests;
    QStringList missing;
    int advertisingOpenings = 0;
    bool advertisingLoads = true;
};

// Records the pending code of every report.
class RecordingReporter : public ErrorReporter
{
public:
    explicit RecordingReporter(const BrowserState &browser) : m_browser(browser) {}
    // Reads PendingErrorCode at the moment of the call, so the views must set the code before
    // reporting; the answer is always Ok.
    ErrorChoice report(bool failureInProgress) override
    {
        codes.append(m_browser.PendingErrorCode);
        inProgress.append(failureInProgress);
        return ErrorChoice::Ok;
    }

    QStringList codes;
    QList<bool> inProgress;

private:
    // Refers to the test's BrowserState, which must outlive this reporter.
    const BrowserState &m_browser;
};

// The main window as the year text views see it; every call is logged in order.
class RecordingHost : public YearTextHost
{
public:
    void closePhotoTools() override { log.append(QStringLiteral("closePhotoTools")); }
    void focusYearButton(int index) override { log.append(QStringLiteral("focus %1").arg(index)); }
    void ReturnToMainWindow() override { log.append(QStringLiteral("ReturnToMainWindow")); }
    // Only hideDetailsBox and showDetailsBox change detailsVisible; placing and loading leave it
    // unchanged.
    bool isDetailsBoxVisible() const override { return detailsVisible; }
    void hideDetailsBox() override
    {
        detailsVisible = false;
        log.append(QStringLiteral("hideDetails"));
    }
    void placeDetailsBox() override { log.append(QStringLiteral("placeDetails")); }
    // Logs the folder and document joined by a slash, such as /opt/q.2014/Text/MS003.rtf, and
    // fails whenever missingDetails is set.
    bool loadDetailsBox(const QString &folder, const QString &document) override
    {
        log.append(QStringLiteral("loadDetails ") + folder + QLatin1Char('/') + document);
        return !missingDetails;
    }
    void showDetailsBox() override
    {
        detailsVisible = true;
        log.append(QStringLiteral("showDetails"));
    }

    QStringList log;
    bool detailsVisible = false;
    bool missingDetails = false;
};

} // namespace quelvarium
