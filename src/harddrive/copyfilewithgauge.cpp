/*
 * Wraps copyFileChunked for a window with a progress gauge. It shows 0 before starting, turns each
 * chunk callback into a percentage and maps the chunk copy's outcome onto GaugeCopy. Only a real
 * failure is reported.
 */
#include "harddrive/copyfilewithgauge.h"

#include "catalog/browserstate.h"
#include "catalog/errorreporter.h"
#include "harddrive/chunkedcopy.h"

namespace quelvarium {

namespace {
constexpr qint64 kGaugeChunk = 1000;
} // namespace

GaugeCopy CopyFileWithGauge(const QString &source, const QString &target,
                            const std::function<void(double)> &gauge, BrowserState &state,
                            ErrorReporter &reporter, const std::function<bool()> &carryOn)
{
    if (gauge)
        gauge(0);
    // Asked once before anything is opened, so a window that is already gone copies nothing.
    if (carryOn && !carryOn())
        return GaugeCopy::Stopped;
    const CopyOutcome outcome = copyFileChunked(
        source, target, kGaugeChunk,
        [&](qint64 chunk, qint64 length) {
            if (gauge)
                gauge(double(kGaugeChunk * chunk) / double(length) * 100.0);
        },
        carryOn);
    if (outcome.stopped)
        return GaugeCopy::Stopped;
    if (!outcome.ok) {
        state.PendingErrorCode = QStringLiteral("ER060");
        reporter.report(true);
        return GaugeCopy::Failed;
    }
    if (gauge)
        gauge(100);
    return GaugeCopy::Copied;
}

} // namespace quelvarium
