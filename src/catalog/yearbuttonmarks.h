#pragma once

namespace quelvarium {

struct BrowserState;
class BrowserView;

// The colours and the mark of the year buttons.
class YearButtonMarks
{
public:
    YearButtonMarks(BrowserState &state, BrowserView &view) : m_state(state), m_view(view) {}

    // Gives every year button its generation colour, then MarkYearButton(index). With index 0 it only
    // removes the mark.
    void HighlightYearButton(int index);
    // Removes the mark (the button that had it becomes CurrentYearButton), then marks index on the
    // run's first marking, or when index and CurrentYearButton are not 0 and the title is a number.
    void MarkYearButton(int index);

private:
    BrowserState &m_state;
    BrowserView &m_view;
};

} // namespace quelvarium
