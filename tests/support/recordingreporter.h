#pragma once

#include "catalog/browserstate.h"
#include "catalog/errorreporter.h"

#include <QStringList>

namespace quelvarium {

// Records the codes reported; every code gets OK.
class RecordingReporter : public ErrorReporter
{
public:
    explicit RecordingReporter(const BrowserState &state) : m_state(state) {}
    ErrorChoice report(bool) override
    {
        codes << m_state.PendingErrorCode;
        return ErrorChoice::Ok;
    }
    QStringList codes;

private:
    const BrowserState &m_state;
};

} // namespace quelvarium
