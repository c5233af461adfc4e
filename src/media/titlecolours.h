#pragma once

#include <QColor>
#include <QList>

namespace quelvarium {

// What a title button's text colour says about its film, for one opening of the video window.
enum class TitleState
{
    NotPlayed, // white
    Played,    // green
    Playing    // red
};

QColor titleColour(TitleState state);

// The colours after a title was pressed: every title that is not white turns green (the one playing
// until now, and the pressed one when it was pressed before), then the pressed one turns red. So the
// same title pressed twice goes green for a moment and red again, and white titles stay white.
void markPressedTitle(QList<TitleState> &states, int pressed);

} // namespace quelvarium
