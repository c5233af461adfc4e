#pragma once

#include "views/yearpicturehost.h"

#include <functional>

namespace quelvarium {

class MainWindow;

// The main window as the picture views see it: its controls to place the pictures against, its year
// buttons, and the shell's way back to the main window.
class MainWindowPictureHost : public YearPictureHost
{
public:
    MainWindowPictureHost(MainWindow &form, const bool &lowResMode, std::function<void()> closePhotoTools,
                          std::function<void()> returnToMainWindow);

    void closePhotoTools() override { m_closePhotoTools(); }
    void focusYearButton(int index) override;
    void ReturnToMainWindow() override { m_returnToMainWindow(); }
    PictureLayoutGeometry pictureGeometry() const override;

private:
    MainWindow &m_form;
    const bool &m_lowResMode;
    std::function<void()> m_closePhotoTools;
    std::function<void()> m_returnToMainWindow;
};

} // namespace quelvarium
