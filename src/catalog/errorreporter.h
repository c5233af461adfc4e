#pragma once

namespace quelvarium {

// What became of a reported error.
enum class ErrorChoice
{
    Ok,    // an OK-only message was shown; the caller goes on as its rule says (as a rule it gives up)
    Retry, // Retry on a Retry/Cancel message: repeat the failed step
    Ended // Cancel on a Retry/Cancel message: the process was ended; return at once without touching anything
};

// Reports BrowserState::PendingErrorCode to the user (ShowErrorByCode). Rules store the code before the
// work that can fail and call report() when it fails.
class ErrorReporter
{
public:
    virtual ~ErrorReporter() = default;
    // failureInProgress: the failure interrupted an operation (true) rather than an ordinary check
    // finding something missing (false).
    virtual ErrorChoice report(bool failureInProgress) = 0;
};

} // namespace quelvarium
