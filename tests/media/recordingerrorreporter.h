#pragma once

#include "catalog/browserstate.h"
#include "catalog/errorreporter.h"

#include <QStringList>
#include <functional>

namespace quelvarium {

// Records the pending error code of each report, with "!" after it for a failure in progress.
class RecordingErrorReporter : public ErrorReporter
{
public:
    explicit RecordingErrorReporter(const BrowserState &state) : m_state(state) {}

    ErrorChoice report(bool failureInProgress) override
    {
        m_reports.append(m_state.PendingErrorCode + (failureInProgress ? QStringLiteral("!") : QString()));
        if (m_onReport)
            m_onReport();
        return ErrorChoice::Ok;
    }

    // Runs while the message would be on screen.
    void setOnReport(std::function<void()> onReport) { m_onReport = std::move(onReport); }
    const QStringList &reports() const { return m_reports; }
    void clear() { m_reports.clear(); }

private:
    const BrowserState &m_state;
    QStringList m_reports;
    std::function<void()> m_onReport;
};

} // namespace quelvarium
