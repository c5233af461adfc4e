#pragma once

#include "views/yeartexthost.h"

#include <functional>

namespace quelvarium {

class Form1;

// The main window as the year text views see it: its year buttons, its details box, and the shell's way
// back to the main window.
class Form1TextHost : public YearTextHost
{
public:
    Form1TextHost(Form1 &form, std::function<void()> returnToMainWindow);

    void closePhotoTools() override;
    void focusYearButton(int index) override;
    void ReturnToMainWindow() override { m_returnToMainWindow(); }

    bool isDetailsBoxVisible() const override;
    void hideDetailsBox() override;
    void placeDetailsBox() override;
    bool loadDetailsBox(const QString &folder, const QString &document) override;
    void showDetailsBox() override;

private:
    Form1 &m_form;
    std::function<void()> m_returnToMainWindow;
};

} // namespace quelvarium
