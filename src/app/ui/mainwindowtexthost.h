#pragma once

#include "views/yeartexthost.h"

#include <functional>

namespace quelvarium {

class MainWindow;

// The main window as the year text views see it: its year buttons, its details box, and the shell's way
// back to the main window.
class MainWindowTextHost : public YearTextHost
{
public:
    MainWindowTextHost(MainWindow &form, std::function<void()> closePhotoTools,
                       std::function<void()> returnToMainWindow);

    void closePhotoTools() override { m_closePhotoTools(); }
    void focusYearButton(int index) override;
    void ReturnToMainWindow() override { m_returnToMainWindow(); }

    bool isDetailsBoxVisible() const override;
    void hideDetailsBox() override;
    void placeDetailsBox() override;
    bool loadDetailsBox(const QString &folder, const QString &document) override;
    void showDetailsBox() override;

private:
    MainWindow &m_form;
    std::function<void()> m_closePhotoTools;
    std::function<void()> m_returnToMainWindow;
};

} // namespace quelvarium
