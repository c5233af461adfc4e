#include "media/titlecolours.h"

namespace quelvarium {

// Maps each title state to its button text colour, and advances the states when a title is
// pressed.
QColor titleColour(TitleState state)
{
    switch (state) {
    case TitleState::Played:
        return QColor(0x00, 0xFF, 0x00);
    case TitleState::Playing:
        return QColor(0xFF, 0x00, 0x00);
    case TitleState::NotPlayed:
        break;
    }
    // NotPlayed, and any value outside the enum, falls through to white.
    return QColor(0xFF, 0xFF, 0xFF);
}

void markPressedTitle(QList<TitleState> &states, int pressed)
{
    for (TitleState &state : states) {
        if (state != TitleState::NotPlayed)
            state = TitleState::Played;
    }
    // An out-of-range index only turns the current red title green.
    if (pressed >= 0 && pressed < states.size())
        states[pressed] = TitleState::Playing;
}

} // namespace quelvarium
