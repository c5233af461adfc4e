/*
 * Pure arithmetic behind the slide show's controls: wrapping 1-based list positions, insignia
 * years that never land on 83, quarter and random jumps, the delay cycle with its caption, the
 * generation button table and the position handed back on leaving. Nothing here keeps state; the
 * show passes in its current position, year or delay and stores what comes back.
 */
#include "slideshow/slidesteps.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quelvarium {

namespace {

constexpr int LastDelay = 60000;
constexpr int FiveSeconds = 5000;

struct Generation
{
    const char *caption;
    const char *code;
};

constexpr std::array<Generation, GenerationCount> Generations{{
    {"Q1", "53"},
    {"Q2", "63"},
    {"Q3", "68"},
    {"Q4", "84"},
    {"Q5", "97"},
    {"Q6", "A5"},
    {"Q7", "AE"},
    {"Other", "AI"},
}};

} // namespace

int stepForwardOnePosition(int position, int n)
{
    // Wraps past the end: with n = 10, position 10 gives 1, and so does any position above n.
    return position >= n ? 1 : position + 1;
}

int stepBackOnePosition(int position, int n)
{
    return position > 1 ? position - 1 : n;
}

int stepForwardTwentyPosition(int position, int n)
{
    const int next = position + 20;
    // With n = 100: 79 gives 99, but 80 gives 100, which is past n - 1, so 1.
    return next > n - 1 ? 1 : next;
}

int stepBackTwentyPosition(int position, int n)
{
    const int next = position - 20;
    return next < 1 ? n : next;
}

int insigniaForwardOne(int year)
{
    // From 114 the next step is the special set 115, and from 115 it wraps to 53; 82 goes straight
    // to 84.
    if (year > LastInsigniaYear)
        return FirstInsigniaYear;
    return year == 82 ? 84 : year + 1;
}

int insigniaBackOne(int year)
{
    // 53 wraps back to the special set 115, and 84 goes straight to 82, so 83 is skipped both
    // ways.
    if (year < FirstInsigniaYear + 1)
        return SpecialInsigniaSet;
    return year == 84 ? 82 : year - 1;
}

int insigniaForwardTwenty(int year)
{
    if (year > 99)
        return FirstInsigniaYear;
    return year == 78 ? 99 : year + 20;
}

int insigniaBackTwenty(int year)
{
    if (year < 63)
        return SpecialInsigniaSet;
    // 88 gives 82, stepping over 83; any year below 63, such as 60, gives the special set.
    return year == 88 ? 82 : year - 5;
}

int fractionPosition(int n, int quarters)
{
    if (n <= 0)
        return 0;
    // Computed as the original did (n / 4 * 3 for three quarters), then rounded half to even.
    const double exact = quarters == 2 ? n / 2.0 : n / 4.0 * quarters;
    // nearbyint follows the current rounding mode: with n = 10, three quarters gives 7.5 and so 8,
    // while one quarter gives 2.5 and so 2.
    const int rounded = int(std::nearbyint(exact));
    return std::clamp(rounded, 1, n);
}

int randomPosition(int n, float r)
{
    // The min keeps a product that float rounding pushes up to n inside the list: n = 10, r = 0.95
    // gives 9 + 1 = 10.
    return std::min(int(float(n) * r), n - 1) + 1;
}

int shorterSlideDelay(int delay)
{
    // The cycle wraps both ways: one second shortens to a minute, and a minute lengthens to one
    // second.
    if (delay == OpeningSlideDelay)
        return LastDelay;
    if (delay <= FiveSeconds)
        return delay - 1000;
    return delay - FiveSeconds;
}

int longerSlideDelay(int delay)
{
    if (delay >= LastDelay)
        return OpeningSlideDelay;
    if (delay < FiveSeconds)
        return delay + 1000;
    return delay + FiveSeconds;
}

QString slideDelayCaption(int delay)
{
    return QString::number(delay / 1000.0, 'g', 6) + QStringLiteral(" seconds");
}

QString generationCaption(int g)
{
    return QLatin1String(Generations.at(g).caption);
}

QString generationToolTip(int g)
{
    return g == GenerationCount - 1 ? QStringLiteral("Jump to Other")
                                    : QStringLiteral("Jump to %1 Generation").arg(generationCaption(g));
}

QString generationCode(int g)
{
    return QLatin1String(Generations.at(g).code);
}

int handBackPosition(int position, bool stopped)
{
    if (stopped)
        ++position;
    // Playing, 5 gives 4; stopped, 5 gives 5; stopped at 0 gives 1.
    return std::max(position, 2) - 1;
}

} // namespace quelvarium
