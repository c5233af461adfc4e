#pragma once

#include <QString>

namespace quelvarium {

// Positions are 1-based within a list of n pictures; insignia years are numbers 53 (1953) to 114 (2014),
// 115 being the special set.
inline constexpr int FirstInsigniaYear = 53;
inline constexpr int LastInsigniaYear = 114;
inline constexpr int SpecialInsigniaSet = 115;
// The switch to Insignias leaves the year before the first, so that the first forward step shows 1953.
inline constexpr int InsigniaYearBeforeFirst = 52;

int stepForwardOnePosition(int position, int n);
int stepBackOnePosition(int position, int n);
// Also back to 1 when the step lands exactly on n: the original show never lands on the last picture.
int stepForwardTwentyPosition(int position, int n);
int stepBackTwentyPosition(int position, int n);

int insigniaForwardOne(int year);
int insigniaBackOne(int year);
// "+20" moves twenty years forward (1978 to 1999 in one go), "-20" five years back.
int insigniaForwardTwenty(int year);
int insigniaBackTwenty(int year);

// The position a quarter jump lands on: n times quarters/4, a half going to the even neighbour, kept
// within 1..n (a one-photo list would otherwise round to 0). 0 for an empty list.
int fractionPosition(int n, int quarters);

// A random position for r in [0, 1): each of 1..n equally likely.
int randomPosition(int n, float r);
// A random insignia year: draws until one lands on 1953..2006 other than 1983. draw gives r in [0, 1).
template <typename Draw> int randomInsigniaYear(Draw draw)
{
    for (;;) {
        const int year = int(106 * draw()) + 1;
        if (year >= FirstInsigniaYear && year != 83)
            return year;
    }
}

// The sixteen delays in milliseconds: 1, 2, 3, 4, 5 seconds, then every five seconds up to a minute.
inline constexpr int OpeningSlideDelay = 1000;
int shorterSlideDelay(int delay);
int longerSlideDelay(int delay);
// Caption of panInterval after an arrow: "2 seconds", "1 seconds".
QString slideDelayCaption(int delay);
// Caption at every opening.
inline QString openingSlideDelayCaption()
{
    return QStringLiteral(" 1 second");
}

// Car generations of the eight buttons cmdGeneration(0..7): caption, tool tip and the code whose first
// photo the button jumps to.
inline constexpr int GenerationCount = 8;
QString generationCaption(int g);
QString generationToolTip(int g);
QString generationCode(int g);

// Position of the photo on show when the show is left: while playing the position has already moved
// one past it; when stopped it is the photo on show, at least 1.
int handBackPosition(int position, bool stopped);

} // namespace quelvarium
