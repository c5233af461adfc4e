#pragma once

namespace quelvarium {

// The hourglass over the whole program while a long step runs. It goes when the object does, or earlier by
// restore(): a message box that follows the step must show the ordinary pointer.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

    // Puts the pointer back now; the object's end then leaves it alone.
    void restore();

private:
    bool m_shown = true;
};

} // namespace quelvarium
