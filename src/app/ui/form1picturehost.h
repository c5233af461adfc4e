#pragma once

#include "views/yearpicturehost.h"

#include <functional>

namespace quelvarium {

class Form1;

// The main window as the picture views see it: its controls to place the pictures against, its year
// buttons, and the shell's way back to the main window.
class Form1PictureHost : public YearPictureHost
{
public:
    Form1PictureHost(Form1 &form, const bool &lowResMode, std::function<void()> returnToMainWindow);

    void closePhotoTools() override;
    void focusYearButton(int index) override;
    void ReturnToMainWindow() override { m_returnToMainWindow(); }
    PictureLayoutGeometry pictureGeometry() const override;

private:
    Form1 &m_form;
    const bool &m_lowResMode;
    std::function<void()> m_returnToMainWindow;
};

} // namespace quelvarium
