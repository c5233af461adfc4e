#pragma once

namespace quelvarium {

// What the shell's routines do to the main window; Form1 implements it, tests record it.
class MainWindowAccess
{
public:
    virtual ~MainWindowAccess() = default;
    virtual void focusYearButton(int index) = 0;
    virtual void enableMainWindow() = 0;
    virtual void showBusyPointer() = 0;
    virtual void restoreDefaultPointer() = 0;
};

} // namespace quelvarium
