#pragma once

#include <QString>
#include <functional>

namespace quelvarium {

struct BrowserState;
class ErrorReporter;

// How a copy with a gauge ended.
enum class GaugeCopy
{
    Copied,
    Failed,  // reported as ER060
    Stopped, // carryOn said no after a chunk: given up without a report, the target as it was
};

// CopyFileWithGauge: copies source to target (full paths) in chunks of 1000 bytes, handing the gauge its
// fill percentage (0 first, after each full chunk, 100 at the end). A failure sets PendingErrorCode to
// "ER060" and reports it; the code is never cleared here, so a caller that blanks it first can tell
// afterwards. The target is replaced only by a complete copy.
GaugeCopy CopyFileWithGauge(const QString &source, const QString &target,
                            const std::function<void(double)> &gauge, BrowserState &state,
                            ErrorReporter &reporter, const std::function<bool()> &carryOn = {});

} // namespace quelvarium
